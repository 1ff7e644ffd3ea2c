#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/navigation/NavigationGraph.h"
#include "platform/navigation/internal/TileBaker.h"

namespace Corvantis {

/// A Detour mesh that keeps up with the colliders, tile by tile, and knows which of its polygons are connected.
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

    /// Looks at the next tile in turn, and bakes it again if its colliders have changed. True when they had.
    bool RefreshNext();
    void RefreshAll();

    Spot FindNearest(Vector3 position) const;
    bool FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const;

private:
    bool Refresh(size_t index);
    void NumberAreas();

    TileBaker _baker;
    int32_t _columns = 0;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<uint64_t> _fingerprints;        ///< Of each tile's colliders, when it was baked.
    std::vector<std::vector<uint32_t>> _areas;  ///< By Detour's numbers of the tile and the polygon.
    size_t _nextTile = 0;
    std::vector<const Shape*> _shapes;
};

}
