#pragma once

#include <span>

#include "platform/math/Geometry.h"
#include "platform/navigation/NavigationSettings.h"

namespace Corvantis {

class Shape;

/// Turns shapes into the tiles of a Detour mesh.
class TileBaker {
public:
    static constexpr int32_t TileCells = 40;

    /// Allocated with dtAlloc; null when nothing in the tile is walkable.
    struct TileData {
        unsigned char* Bytes = nullptr;
        int Size = 0;
    };

    /// Throws std::invalid_argument for settings that make no sense.
    TileBaker(const NavigationSettings& settings, const Bounds& region);

    const NavigationSettings& Settings() const { return _settings; }
    const Bounds& Region() const { return _region; }
    float TileSize() const { return TileCells * _settings.CellSize; }

    /// The tile, and the margin around it within which a shape affects it.
    Bounds Reach(Vector2Int tile) const;
    TileData Bake(Vector2Int tile, std::span<const Shape* const> shapes) const;

private:
    int32_t RadiusInCells() const { return CeilToInt(_settings.AgentRadius / _settings.CellSize); }
    int32_t BorderCells() const { return RadiusInCells() + 3; }

    NavigationSettings _settings;
    Bounds _region;
};

}
