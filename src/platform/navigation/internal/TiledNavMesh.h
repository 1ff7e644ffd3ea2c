#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/core/Worker.h"
#include "platform/navigation/NavigationGraph.h"
#include "platform/navigation/internal/TileBaker.h"
#include "platform/physics/internal/Shape.h"

namespace Corvantis {

/// A Detour mesh that keeps up with the colliders, tile by tile, and knows which of its polygons are connected. A tile
/// that has to be baked again is baked on a thread of its own, from copies of its shapes, and takes the old one's place
/// at the next `FinishBake`, so the graph changes only between frames.
class TiledNavMesh {
public:
    struct Spot {
        NavigationNode Node;
        dtPolyRef Polygon = 0;
    };

    /// Bakes every tile. Throws std::invalid_argument for settings that make no sense, or too large a region.
    TiledNavMesh(const NavigationSettings& settings, const Bounds& region);

    const Bounds& Region() const { return _baker.Region(); }
    size_t TileCount() const { return _fingerprints.size(); }

    ~TiledNavMesh();

    /// Looks at the next tile in turn, and starts to bake it again if its colliders have changed. True when they had.
    /// One bake runs at a time: it waits for the last to finish.
    bool RefreshNext();
    /// Bakes every tile that has changed, at once.
    void RefreshAll();
    /// Puts in the tile that was last started, once it is baked.
    void FinishBake();

    Spot FindNearest(Vector3 position) const;
    bool FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const;

private:
    /// Whether its shapes have changed since it was last baked, and if so copies them to be baked.
    bool Gather(size_t index);
    TileBaker::TileData BakeGathered(Vector2Int tile);
    void PutIn(Vector2Int tile, TileBaker::TileData data);
    void NumberAreas();
    Vector2Int TileAt(size_t index) const { return {index % _columns, index / _columns}; }

    TileBaker _baker;
    int32_t _columns = 0;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<uint64_t> _fingerprints;        ///< Of each tile's colliders, when it was baked.
    std::vector<std::vector<uint32_t>> _areas;  ///< By Detour's numbers of the tile and the polygon.
    std::vector<dtPolyRef> _frontier;           ///< Of the numbering, kept for its memory.
    size_t _nextTile = 0;
    std::vector<const Shape*> _found;  ///< Of the tile being looked at.
    std::vector<Shape> _shapes;        ///< Of the tile being baked; the worker's while it is busy, with the next.
    std::vector<const Shape*> _shapePointers;
    Vector2Int _bakingTile;
    TileBaker::TileData _baked;
    Worker _worker;  ///< Last, so that its job ends before the rest.
};

}
