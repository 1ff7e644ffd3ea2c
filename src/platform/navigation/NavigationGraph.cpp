/*
 * Keeps a walkable mesh of the level and answers queries from it. Queries and Start go through
 * Baked, which creates the mesh on first use. Update then puts in the tile that was being baked
 * and inspects further tiles in turn, at a pace set by the time that has passed.
 */
#include "platform/navigation/NavigationGraph.h"

#include "platform/navigation/internal/TiledNavMesh.h"
#include "platform/terrain/Terrain.h"

namespace Corvantis {

namespace {

constexpr float SecondsPerInspection = 0.5f;

// The box around all active terrains that have data, or an empty one when there are none.
Bounds AroundTerrains() {
    constexpr float Headroom = 10;
    std::optional<Bounds> region;
    for (const Ref<Terrain> terrain : Terrain::ActiveTerrains()) {
        if (!terrain->Data) continue;
        Bounds bounds = terrain->Data->LocalBounds();
        bounds.Center += terrain->Host().Position();
        // Extents are half sizes, so this adds the headroom both above and below.
        bounds.Extents.y += Headroom;
        if (!region) region = bounds;
        region->Encapsulate(bounds);
    }
    return region.value_or(Bounds());
}

}

void NavigationGraph::Describe(TypeBuilder<NavigationGraph>& type) {
    type.Field("Region", &NavigationGraph::Region)
        .Field("Mask", &NavigationGraph::Mask)
        .Field("AgentRadius", &NavigationGraph::AgentRadius)
        .Field("AgentHeight", &NavigationGraph::AgentHeight)
        .Field("MaxSlope", &NavigationGraph::MaxSlope)
        .Field("MaxStep", &NavigationGraph::MaxStep)
        .Field("LowestGround", &NavigationGraph::LowestGround)
        .Field("CellSize", &NavigationGraph::CellSize);
}

NavigationGraph::NavigationGraph() = default;
// Defined here, where TiledNavMesh is a complete type, as the unique_ptr needs in order to delete
// it.
NavigationGraph::~NavigationGraph() = default;

Ref<NavigationGraph> NavigationGraph::Active() {
    const Ref<NavigationGraph> graph = FindComponent<NavigationGraph>();
    return graph && graph->IsEnabled() ? graph : nullptr;
}

NavigationNode NavigationGraph::NearestNode(Vector3 position) {
    return Baked().FindNearest(position).Node;
}

bool NavigationGraph::FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) {
    return Baked().FindPath(start, end, corners);
}

void NavigationGraph::Start() {
    // It may have been asked, and so baked, while the level's objects were still waking.
    if (_mesh && !Region && _mesh->Region().Extents != AroundTerrains().Extents) _mesh.reset();
    if (_mesh) _mesh->RefreshAll();
    Baked();
}

void NavigationGraph::Update() {
    if (!_mesh) return;
    _mesh->FinishBake();
    const auto tiles = static_cast<float>(_mesh->TileCount());
    // With 60 tiles and a frame of 1/60 second, 2 tiles fall due. The cap keeps a long frame from
    // asking for more than one full round.
    _tilesDue = std::min(_tilesDue + tiles * Time::Delta() / SecondsPerInspection, tiles);
    // One tile a frame, which is baked while the frame goes on.
    while (_tilesDue >= 1) {
        _tilesDue -= 1;
        // Tiles still due stay in `_tilesDue` for the next frame.
        if (_mesh->RefreshNext()) break;
    }
}

void NavigationGraph::OnDisable() {
    // Its shapes may be gone by the time it would otherwise be put in.
    if (_mesh) _mesh->FinishBake();
}

TiledNavMesh& NavigationGraph::Baked() {
    // Region is read only at this point, so a later change has no effect on an existing mesh.
    if (!_mesh) _mesh = std::make_unique<TiledNavMesh>(*this, Region.value_or(AroundTerrains()));
    return *_mesh;
}

}
