/*
 * Answers which liquid lies at a point by casting a ray straight down and reading the layer of the
 * first thing hit. Awake sizes a cache of cells and fills in empty masks; from then on the fast
 * lookup asks the precise one once for a cell and reuses that answer.
 */
#include "world/liquids/LiquidManager.h"

#include "world/environment/EnvironmentManager.h"
#include "world/ground/LayerConstants.h"
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Liquids {

void LiquidManager::Describe(TypeBuilder<LiquidManager>& type) {
    type.Field("GroundLayerMask", &LiquidManager::GroundLayerMask)
        .Field("WaterLayerMask", &LiquidManager::WaterLayerMask)
        .Field("LavaLayerMask", &LiquidManager::LavaLayerMask)
        .Field("RaycastElevation", &LiquidManager::RaycastElevation)
        .Field("RaycastMaxDistance", &LiquidManager::RaycastMaxDistance);
}

Vector3 LiquidManager::Size() {
    return Environment::EnvironmentManager::Size();
}

float LiquidManager::GetElevationAt(Vector3 position) {
    return Terrains::TerrainUtil::GetElevationAt(position);
}

Color LiquidManager::GetDebugColor(LiquidType type) {
    return type == LiquidType::Water ? Color{0, 0.25f, 1} : type == LiquidType::Lava ? Color{1, 0.5f, 0} : Color::White;
}

void LiquidManager::Awake() {
    SetInstance(this);
    const Vector3 size = Size();
    _offset = size * 0.5f;
    _cols = std::max(RoundToInt(size.x), 1);
    _rows = std::max(RoundToInt(size.z), 1);
    _cached = _water = _lava = std::vector<bool>(static_cast<size_t>(_cols) * _rows);
    EnsureLayerMasks();
}

void LiquidManager::EnsureLayerMasks() {
    if (GroundLayerMask.Bits == 0) GroundLayerMask = Layers::LayerConstants::GroundMask();
    if (WaterLayerMask.Bits == 0) WaterLayerMask = Layers::LayerConstants::WaterMask();
    if (LavaLayerMask.Bits == 0) LavaLayerMask = Layers::LayerConstants::LavaMask();
}

LiquidType LiquidManager::GetLiquidTypeAt(Vector3 position, bool fast) {
    return fast ? GetApproximateLiquidType(position) : GetPreciseLiquidType(position);
}

LiquidType LiquidManager::GetPreciseLiquidType(Vector3 position) const {
    if (IsAboveLiquidLevelAt(position)) return LiquidType::None;
    // Ground is in the mask so that a platform over a body is hit first and gives None.
    const std::optional<RaycastHit> hit = RaycastDown(position, GroundLayerMask | WaterLayerMask | LavaLayerMask);
    if (!hit) return LiquidType::None;
    // A layer that is in both masks counts as lava.
    if (LavaLayerMask.Contains(hit->Object->Layer())) return LiquidType::Lava;
    return WaterLayerMask.Contains(hit->Object->Layer()) ? LiquidType::Water : LiquidType::None;
}

LiquidType LiquidManager::GetApproximateLiquidType(Vector3 position) {
    if (IsAboveLiquidLevelAt(position)) return LiquidType::None;
    // Nothing is remembered before waking, nor of a point that is nowhere.
    if (_cached.empty() || !IsFinite(position)) return GetPreciseLiquidType(position);
    const int32_t cell = GetCellAddress(position);
    if (!_cached[cell]) {
        // The type is taken at the middle of the square unit, so a body's edge that crosses it is
        // rounded to one side or the other.
        const LiquidType type = GetPreciseLiquidType(GetCellCenter(position));
        _water[cell] = type == LiquidType::Water;
        _lava[cell] = type == LiquidType::Lava;
        _cached[cell] = true;
    }
    // Both bits clear means None, which is why _cached is needed to tell that from a cell not yet
    // asked.
    return _lava[cell] ? LiquidType::Lava : _water[cell] ? LiquidType::Water : LiquidType::None;
}

// The level is centred on the origin, so adding half its size counts cells from 0. With a size of
// 200 by 100, x 3.7 and z -2.2 fall in column 103 and row 47, at address 103 + 47 * 200 = 9503.
int32_t LiquidManager::GetCellAddress(Vector3 position) const {
    const int32_t column = Clamp(FloorToInt(position.x + _offset.x), 0, _cols - 1);
    const int32_t row = Clamp(FloorToInt(position.z + _offset.z), 0, _rows - 1);
    return column + row * _cols;
}

Vector3 LiquidManager::GetCellCenter(Vector3 position) {
    return {std::floor(position.x) + 0.5f, 0, std::floor(position.z) + 0.5f};
}

std::optional<RaycastHit> LiquidManager::RaycastDown(Vector3 position, LayerMask mask) const {
    // The point's own height is ignored: with the defaults the ray runs from 50 down to -50.
    // Triggers are included because a liquid's collider is one.
    return Physics::Raycast({position.x, RaycastElevation, position.z}, Direction::Down, RaycastMaxDistance, mask,
                            TriggerMode::Include);
}

}
