/*
 * Turns the collision shapes around one tile of a region into a Detour tile of walkable polygons.
 * Bake hands the shapes to a Voxelizer, which fills a Recast heightfield, and then derives open
 * space, regions, outlines and polygons from it until Pack writes Detour's format. Each stage
 * reads the results of earlier ones, so their order is fixed. A tile with nothing to walk on gives
 * empty data, while a failed stage throws. The Recast objects belong to locals of Bake, which free
 * them on either way out.
 */
#include "platform/navigation/internal/TileBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/physics/internal/Shape.h"

namespace Corvantis {

namespace {

constexpr float CellHeight = 0.1f;
constexpr int SmallestAreaInCells = 12;
constexpr float OutlineErrorInCells = 1.1f;
// This distance and the error below are in world units, unlike the two values above, which count
// cells.
constexpr float HeightSampleDistance = 2.5f;
constexpr float HeightError = 0.25f;

// Recast's allocators return null when memory runs out; this turns that into an exception and ties
// the object to its release function.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    if (!object) throw std::bad_alloc();
    return {object, release};
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation graph could not be baked");
}

/// Fills columns of cells with what is solid, and marks the tops that can be stood on.
class Voxelizer {
public:
    Voxelizer(rcContext& context, rcHeightfield& field, const NavigationSettings& settings, const Bounds& reach)
        : _context(context), _field(field), _settings(settings), _reach(reach) {}

    void Add(const Shape& shape) {
        if (shape.IsConvex()) return AddSolid(shape);
        shape.VisitTriangles(_reach, [this](const Triangle& triangle) {
            // The middle decides for the whole triangle, so one that crosses the lowest ground is
            // walkable entirely or not at all.
            const Vector3 middle = (triangle.A + triangle.B + triangle.C) / 3.0f;
            Require(rcRasterizeTriangle(&_context, &triangle.A.x, &triangle.B.x, &triangle.C.x,
                                        AreaOf(middle, triangle.Normal()), _field, 1));
        });
    }

private:
    unsigned char AreaOf(Vector3 point, Vector3 normal) const {
        // A slope limit of 45 degrees needs a normal with a y of at least 0.707. Ground that fails
        // is still entered as solid, so it goes on blocking the way.
        return normal.y >= _leastNormalY && point.y > _settings.LowestGround ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }

    /// Probed from above and below rather than drawn as triangles, which would leave a room inside it.
    void AddSolid(const Shape& shape) {
        const float cell = _settings.CellSize;
        const Bounds bounds = shape.WorldBounds();
        const Vector3 corner = _reach.Min(), low = (bounds.Min() - corner) / cell,
                      high = (bounds.Max() - corner) / cell;
        // Turns a world height into a level above the floor of the tile: 1.24 above it is level
        // 12. Heights outside the range of a span are clamped to its ends.
        const auto level = [&](float y) {
            return static_cast<unsigned short>(
                Clamp(RoundToInt((y - corner.y) / CellHeight), 0, RC_SPAN_MAX_HEIGHT - 1));
        };

        // Visits just the cells that are both under the shape's bounds and inside the field.
        for (int32_t z = std::max(FloorToInt(low.z), 0); z <= std::min(FloorToInt(high.z), _field.height - 1); ++z) {
            for (int32_t x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), _field.width - 1); ++x) {
                const auto probe = [&](float y, Vector3 direction) {
                    // Starts over the middle of the cell, one cell outside the bounds: with a top
                    // at 3 and cells of 0.35, the downward probe starts at 3.35.
                    const Vector3 start(corner.x + (x + 0.5f) * cell, y - direction.y * cell,
                                        corner.z + (z + 0.5f) * cell);
                    return shape.Cast({start, direction}, cell * 0.51f, Infinity);
                };
                const auto top = probe(bounds.Max().y, Direction::Down);
                const auto bottom = top ? probe(bounds.Min().y, Direction::Up) : std::nullopt;
                // The bounds are larger than most shapes, so columns at their corners may miss it.
                if (!bottom) continue;
                const unsigned short from = level(bottom->Point.y),
                                     to = std::max<unsigned short>(level(top->Point.y), from + 1);
                Require(rcAddSpan(&_context, _field, x, z, from, to, AreaOf(top->Point, top->Normal), 1));
            }
        }
    }

    rcContext& _context;
    rcHeightfield& _field;
    const NavigationSettings& _settings;
    Bounds _reach;
    // Initialized from `_settings`, so it must stay declared after it.
    float _leastNormalY = std::cos(_settings.MaxSlope * DegreesToRadians);
};

TileBaker::TileData Pack(Vector2Int tile, rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
                         const NavigationSettings& settings) {
    // Detour's default query filter passes over polygons that have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyFlags = polygons.flags;
    source.polyAreas = polygons.areas;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.detailMeshes = heights.meshes;
    source.detailVerts = heights.verts;
    source.detailVertsCount = heights.nverts;
    source.detailTris = heights.tris;
    source.detailTriCount = heights.ntris;
    source.tileX = tile.x;
    source.tileY = tile.y;
    rcVcopy(source.bmin, polygons.bmin);
    rcVcopy(source.bmax, polygons.bmax);
    source.walkableHeight = settings.AgentHeight;
    source.walkableRadius = settings.AgentRadius;
    // How far apart in height the edges of two tiles may be and still join: each is a straight line over rolling
    // ground.
    source.walkableClimb = std::max(settings.MaxStep, settings.AgentHeight / 2);
    source.cs = settings.CellSize;
    source.ch = CellHeight;

    TileBaker::TileData data;
    Require(dtCreateNavMeshData(&source, &data.Bytes, &data.Size));
    return data;
}

}

TileBaker::TileBaker(const NavigationSettings& settings, const Bounds& region) : _settings(settings), _region(region) {
    // Written as a negated whole so that NaN in a setting is refused too.
    if (!(settings.CellSize >= 0.05f && settings.AgentRadius >= 0 && RadiusInCells() <= TileCells &&
          settings.AgentHeight > 0)) {
        throw std::invalid_argument("The cell size must be at least 0.05, and the agent's size must suit it");
    }
}

Bounds TileBaker::Reach(Vector2Int tile) const {
    const Vector3 corner = _region.Min() + Vector3(tile.x, 0, tile.y) * TileSize();
    // The border widens the tile sideways only. It lets obstacles just beyond the edge count when
    // the walkable area is eroded, so that neighbouring tiles agree along their seam.
    const Vector3 border = Vector3(1, 0, 1) * (BorderCells() * _settings.CellSize);
    return Bounds::FromMinMax(corner - border, corner + Vector3(TileSize(), _region.Size().y, TileSize()) + border);
}

TileBaker::TileData TileBaker::Bake(Vector2Int tile, std::span<const Shape* const> shapes) const {
    if (shapes.empty()) return {};
    const Bounds reach = Reach(tile);
    const Vector3 min = reach.Min(), max = reach.Max();
    const int side = TileCells + 2 * BorderCells();
    // Height rounds up so that an agent never gets less headroom than it needs: 1.55 takes 16
    // levels. The step goes to the nearest level, so 0.4 is 4.
    const int height = CeilToInt(_settings.AgentHeight / CellHeight), step = RoundToInt(_settings.MaxStep / CellHeight);

    rcContext context(false);
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, side, side, &min.x, &max.x, _settings.CellSize, CellHeight));
    Voxelizer voxelizer(context, *solid, _settings, reach);
    for (const Shape* shape : shapes) voxelizer.Add(*shape);
    // Makes low obstacles such as kerbs walkable when they stand on walkable ground. It comes
    // before the headroom filter, which must also judge the tops that this one adds.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    // Counts walkable spans only, so a tile full of walls ends here as well.
    if (rcGetHeightFieldSpanCount(&context, *solid) == 0) return {};

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, step, *solid, *open));
    // Pulls the area back from walls by the agent's radius, after which the agent can be treated
    // as a point.
    Require(rcErodeWalkableArea(&context, RadiusInCells(), *open));
    // Layers keep floors that lie above one another in separate regions. The border gets no region
    // and so no polygons.
    Require(rcBuildLayerRegions(&context, *open, BorderCells(), SmallestAreaInCells));

    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, OutlineErrorInCells, 0, *outlines));
    if (outlines->nconts == 0) return {};
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    if (polygons->npolys == 0) return {};
    const auto heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Samples the ground's height inside the polygons, so that positions on them follow rolling
    // ground rather than a flat face.
    Require(rcBuildPolyMeshDetail(&context, *polygons, *open, HeightSampleDistance, HeightError, *heights));
    return Pack(tile, *polygons, *heights, _settings);
}

}
