/*
 * Keeps a Detour mesh in step with the colliders in the physics tree and answers nearest-spot and
 * path queries on it. A changed tile goes through Gather, which copies its shapes, BakeGathered,
 * which turns them into Detour's bytes, and PutIn, which swaps those into the mesh. NumberAreas
 * must follow any swap, because the queries index _areas by the mesh's current tiles and polygons.
 * RefreshNext hands the baking to the worker, which then owns _shapes, _shapePointers and _baked
 * until FinishBake, while RefreshAll does it all on the calling thread.
 */
#include "platform/navigation/internal/TiledNavMesh.h"

#include "platform/physics/internal/PhysicsWorld.h"

namespace Corvantis {

namespace {

/// The two share the 22 bits that a polygon's reference has for them.
constexpr int32_t MostTiles = 4096;
// 4096 tiles take 12 bits and 1024 polygons take 10, so raising one means lowering the other.
constexpr int32_t MostPolygonsPerTile = 1024;

constexpr int MostSearchNodes = 4096;
constexpr size_t LongestPath = 512;  // Polygons.
constexpr float SnapDistance = 4;

/// Changes when the shape moves by enough to matter.
uint64_t Fingerprint(const Fixture& fixture) {
    // Values are compared in tenths of a unit: 1.23 and 1.21 both round to 12, while 1.27 gives
    // 13. The turned vector catches rotations that leave the bounds as they were.
    constexpr float Precision = 10;
    uint64_t hash = 1;
    for (const Vector3& values :
         {fixture.Bounds.Min(), fixture.Bounds.Max(), fixture.Shape.Rotation * Vector3(1, 2, 3)}) {
        for (int axis = 0; axis < 3; ++axis) {
            hash = (hash ^ static_cast<uint32_t>(RoundToInt(values[axis] * Precision))) * 0x9E3779B97F4A7C15u;
            hash ^= hash >> 32;
        }
    }
    return hash;
}

}

TiledNavMesh::TiledNavMesh(const NavigationSettings& settings, const Bounds& region) : _baker(settings, region) {
    // At least one tile each way, even for a flat region. With cells of 0.25 a tile is 10 units
    // wide, so a region of 95 by 42 gets 10 columns and 5 rows.
    const Vector3 tiles = glm::max(glm::ceil(region.Size() / _baker.TileSize()), 1.0f);
    // Written as a negation so that a NaN is turned away too, before anything is converted to an
    // integer.
    if (!(tiles.x * tiles.z <= MostTiles)) throw std::invalid_argument("The region is too large for the cell size");
    _columns = RoundToInt(tiles.x);
    // TileCount reads this size, so it has to be set before the lines below. The zeros equal the
    // fingerprint of a tile without colliders, so such tiles are not baked at first.
    _fingerprints.resize(RoundToInt(tiles.x * tiles.z));
    _areas.resize(TileCount());

    const Vector3 corner = region.Min();
    const dtNavMeshParams layout{{corner.x, corner.y, corner.z},
                                 _baker.TileSize(),
                                 _baker.TileSize(),
                                 static_cast<int>(TileCount()),
                                 MostPolygonsPerTile};
    if (dtStatusFailed(_mesh.init(&layout)) || dtStatusFailed(_query.init(&_mesh, MostSearchNodes)))
        throw std::bad_alloc();
    RefreshAll();
}

TiledNavMesh::~TiledNavMesh() {
    // The worker writes _baked, so it has to end before the bytes are freed. Bytes that reached
    // the mesh are the mesh's to free.
    _worker.Finish();
    dtFree(_baked.Bytes);
}

bool TiledNavMesh::RefreshNext() {
    // Gather overwrites the shapes that a running bake reads, so that bake has to end first.
    FinishBake();
    const size_t index = std::exchange(_nextTile, (_nextTile + 1) % TileCount());
    if (!Gather(index)) return false;
    _bakingTile = TileAt(index);
    _worker.Start([this] { _baked = BakeGathered(_bakingTile); });
    return true;
}

void TiledNavMesh::RefreshAll() {
    // What was started is looked at again below.
    FinishBake();
    for (size_t index = 0; index < TileCount(); ++index) {
        if (Gather(index)) PutIn(TileAt(index), BakeGathered(TileAt(index)));
    }
    NumberAreas();
}

void TiledNavMesh::FinishBake() {
    if (!_worker.IsBusy()) return;
    _worker.Finish();
    // Emptying _baked keeps the destructor from freeing bytes that the mesh now owns.
    PutIn(_bakingTile, std::exchange(_baked, {}));
    NumberAreas();
}

bool TiledNavMesh::Gather(size_t index) {
    const Bounds reach = _baker.Reach(TileAt(index));
    uint64_t fingerprint = 0;
    _found.clear();
    Service<PhysicsWorld>().Synchronized().Tree().SearchBox(reach.Min(), reach.Max(), [&](const Fixture& fixture) {
        const bool isLoose = fixture.Body && !fixture.Body->IsKinematic;
        if (fixture.IsTrigger || isLoose || !_baker.Settings().Mask.Contains(fixture.Layer)) return;
        _found.push_back(&fixture.Shape);
        // A sum does not depend on the order in which the tree reports the fixtures.
        fingerprint += Fingerprint(fixture);
    });
    // The new fingerprint is stored right away, so a change is reported once and the caller has to
    // bake the tile on true.
    if (std::exchange(_fingerprints[index], fingerprint) == fingerprint) return false;
    _shapes.clear();
    for (const Shape* shape : _found) _shapes.push_back(*shape);
    return true;
}

TileBaker::TileData TiledNavMesh::BakeGathered(Vector2Int tile) {
    _shapePointers.clear();
    // Pointers are taken only once _shapes is full, since its growth would move the elements.
    for (const Shape& shape : _shapes) _shapePointers.push_back(&shape);
    return _baker.Bake(tile, _shapePointers);
}

void TiledNavMesh::PutIn(Vector2Int tile, TileBaker::TileData data) {
    // Detour refuses a second tile in an occupied place, so the old one goes first. Null bytes
    // then leave the place empty.
    if (const dtTileRef old = _mesh.getTileRefAt(tile.x, tile.y, 0)) _mesh.removeTile(old, nullptr, nullptr);
    if (data.Bytes && dtStatusFailed(_mesh.addTile(data.Bytes, data.Size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.Bytes);
        Log::Error("The navigation graph has no room for its tile {0}, {1}", tile.x, tile.y);
    }
}

void TiledNavMesh::NumberAreas() {
    // Detour's getTile for a mutable mesh is private, so the mesh is read through a const
    // reference.
    const dtNavMesh& mesh = _mesh;
    for (size_t i = 0; i < _areas.size(); ++i) {
        const dtMeshHeader* header = mesh.getTile(static_cast<int>(i))->header;
        _areas[i].assign(header ? header->polyCount : 0, 0);
    }

    uint32_t area = 0;
    std::vector<dtPolyRef>& frontier = _frontier;
    frontier.clear();
    // A polygon is marked as it is pushed, so it enters the frontier once and links that lead back
    // end there.
    const auto claim = [&](dtPolyRef polygon) {
        uint32_t& owner = _areas[mesh.decodePolyIdTile(polygon)][mesh.decodePolyIdPoly(polygon)];
        if (owner != 0) return;
        owner = area;
        frontier.push_back(polygon);
    };
    for (size_t i = 0; i < _areas.size(); ++i) {
        const dtPolyRef base = mesh.getPolyRefBase(mesh.getTile(static_cast<int>(i)));
        for (uint32_t first = 0; first < _areas[i].size(); ++first) {
            // Counts up for each polygon, claimed or not, so numbers have gaps: if polygons 0 and
            // 1 are linked and 2 is apart, they get 1, 1 and 3. Zero stays free to mean unclaimed.
            ++area;
            claim(base | first);
            while (!frontier.empty()) {
                const dtMeshTile* tile = nullptr;
                const dtPoly* polygon = nullptr;
                mesh.getTileAndPolyByRefUnsafe(frontier.back(), &tile, &polygon);
                frontier.pop_back();
                for (uint32_t link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
                    claim(tile->links[link].ref);
            }
        }
    }
}

TiledNavMesh::Spot TiledNavMesh::FindNearest(Vector3 position) const {
    Spot nearest{{position}};
    if (!AcceptForPhysics(position, "place to walk") || Distance(position, Region().ClosestPoint(position)) > 1000)
        return nearest;

    // The box covers the region's whole height, so height only counts in the ranking below.
    const Vector3 center(position.x, Region().Center.y, position.z),
        extents(SnapDistance, Region().Extents.y + 1, SnapDistance);
    std::array<dtPolyRef, 128> polygons;
    int count = 0;
    _query.queryPolygons(&center.x, &extents.x, &_filter, polygons.data(), &count, polygons.size());

    // The mesh keeps an agent's radius from walls, so someone who leans on one is that far off it.
    const float armsLength = _baker.Settings().AgentRadius + _baker.Settings().CellSize;
    std::pair<bool, float> best(true, Infinity);
    for (const dtPolyRef polygon : std::span(polygons.data(), count)) {
        Vector3 point;
        _query.closestPointOnPoly(polygon, &position.x, &point.x, nullptr);
        const float aside = Length(Flattened(point - position));
        // Spots within arm's length beat all others, then sideways distance counts double. With an
        // arm's length of 0.75, a spot 0.7 aside and 10 below ranks (false, 11.4) and beats a
        // level one 1 aside at (true, 2).
        const std::pair rank(aside > armsLength, aside * 2 + std::abs(point.y - position.y));
        if (aside > SnapDistance || rank >= best) continue;
        best = rank;
        nearest = {{point, !rank.first, _areas[_mesh.decodePolyIdTile(polygon)][_mesh.decodePolyIdPoly(polygon)]},
                   polygon};
    }
    return nearest;
}

bool TiledNavMesh::FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const {
    corners.clear();
    const Spot from = FindNearest(start), to = FindNearest(end);
    // Settles hopeless requests by the area numbers, without a search. Corners stay empty whenever
    // false is returned.
    if (!NavigationGraph::IsPathPossible(from.Node, to.Node)) return false;

    std::array<dtPolyRef, LongestPath> polygons;
    std::array<Vector3, LongestPath> points;
    int polygonCount = 0, pointCount = 0;
    const float *first = &from.Node.Position.x, *last = &to.Node.Position.x;
    if (dtStatusFailed(_query.findPath(from.Polygon, to.Polygon, first, last, &_filter, polygons.data(), &polygonCount,
                                       LongestPath)) ||
        dtStatusFailed(_query.findStraightPath(first, last, polygons.data(), polygonCount, &points[0].x, nullptr,
                                               nullptr, &pointCount, LongestPath))) {
        return false;
    }
    corners.assign(points.begin(), points.begin() + pointCount);
    return true;
}

}
