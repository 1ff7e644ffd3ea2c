#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/physics/Physics.h"

namespace Corvantis::Liquids {

enum class LiquidType { None, Water, Lava };

/// Tells which liquid covers a point. Wherever the terrain is at or below the one level that all liquids share, that
/// is the topmost body there, unless a platform lies over it.
class LiquidManager : public Singleton::Singleton<LiquidManager> {
public:
    static constexpr float LiquidLevel = -0.5f;

    LayerMask GroundLayerMask, WaterLayerMask, LavaLayerMask;  ///< Empty: the layer of that name.
    float RaycastElevation = 50;
    float RaycastMaxDistance = 100;

    static void Describe(TypeBuilder<LiquidManager>& type);

    /// The level's.
    static Vector3 Size();
    static float GetElevationAt(Vector3 position);
    static bool IsAboveLiquidLevelAt(Vector3 position) { return GetElevationAt(position) > LiquidLevel; }
    static Color GetDebugColor(LiquidType type);

    LiquidType GetLiquidTypeAt(Vector3 position, bool fast);
    LiquidType GetPreciseLiquidType(Vector3 position) const;
    /// Remembers one answer for each square unit of the level, so bodies must not move.
    LiquidType GetApproximateLiquidType(Vector3 position);

    /// Points outside the level belong to the cells of its border.
    int32_t GetCellAddress(Vector3 position) const;
    static Vector3 GetCellCenter(Vector3 position);
    std::optional<RaycastHit> RaycastDown(Vector3 position, LayerMask mask) const;

private:
    void Awake() override;
    void EnsureLayerMasks();

    Vector3 _offset;
    int32_t _cols = 1, _rows = 1;
    std::vector<bool> _cached, _water, _lava;
};

}
