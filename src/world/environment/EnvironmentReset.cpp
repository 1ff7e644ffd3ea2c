/*
 * Each check in `Update` either stores the creature's place as a checkpoint or, where that place
 * is forbidden, may start a routine that sinks the creature and teleports it back.
 * `GetMovementRestrictionAt` judges the live position, the stored checkpoints and the samples
 * round them, so a checkpoint that was good when stored can be turned down later. The checkpoints
 * form a ring in which `_checkpointIndex` marks the newest. `Start` has to run first, since it
 * fills the references and gives the ring a usable size.
 */
#include "world/environment/EnvironmentReset.h"

#include "characters/quorvel/Quorvel.h"
#include "framework/pools/ObjectPool.h"
#include "world/environment/EnvironmentManager.h"
#include "world/ground/Groundable.h"
#include "world/liquids/LiquidInteractor.h"
#include "world/liquids/LiquidManager.h"

namespace Corvantis::Environment {

using Liquids::LiquidManager;
using Liquids::LiquidType;

namespace {

// In a scene without a liquid manager every place counts as dry.
LiquidType PreciseLiquidTypeAt(Vector3 position) {
    const Ref<LiquidManager> liquids = LiquidManager::Instance();
    return liquids ? liquids->GetPreciseLiquidType(position) : LiquidType::None;
}

}

void EnvironmentReset::Describe(TypeBuilder<EnvironmentReset>& type) {
    type.Field("Quorvel", &EnvironmentReset::Quorvel)
        .Field("Transform", &EnvironmentReset::Transform)
        .Field("Groundable", &EnvironmentReset::Groundable)
        .Field("LiquidInteractor", &EnvironmentReset::LiquidInteractor)
        .Field("CheckpointInterval", &EnvironmentReset::CheckpointInterval)
        .Field("MaxCheckpoints", &EnvironmentReset::MaxCheckpoints)
        .Field("DistanceBetweenCheckpoints", &EnvironmentReset::DistanceBetweenCheckpoints)
        .Field("AllowedInWater", &EnvironmentReset::AllowedInWater)
        .Field("ToleratedWaterDepth", &EnvironmentReset::ToleratedWaterDepth)
        .Field("AllowedInLava", &EnvironmentReset::AllowedInLava)
        .Field("ToleratedLavaDepth", &EnvironmentReset::ToleratedLavaDepth)
        .Field("AllowedInPollution", &EnvironmentReset::AllowedInPollution)
        .Field("AllowedPollutionLevel", &EnvironmentReset::AllowedPollutionLevel)
        .Field("MinResetSafeDistance", &EnvironmentReset::MinResetSafeDistance)
        .Field("ResetSafetySamples", &EnvironmentReset::ResetSafetySamples)
        .Field("ResetDangerInterval", &EnvironmentReset::ResetDangerInterval)
        .Field("ResetCooldown", &EnvironmentReset::ResetCooldown)
        .Field("WaterResetEffect", &EnvironmentReset::WaterResetEffect)
        .Field("LavaResetEffect", &EnvironmentReset::LavaResetEffect)
        .Field("PollutionResetEffect", &EnvironmentReset::PollutionResetEffect)
        .Operation("AddMovementCheckpoint", &EnvironmentReset::AddMovementCheckpoint)
        .Operation("TryMovementReset", &EnvironmentReset::TryMovementReset)
        .Operation("SpawnResetEffect", &EnvironmentReset::SpawnResetEffect)
        .Property("Resetting", &EnvironmentReset::Resetting)
        .Property("Checkpoints", &EnvironmentReset::Checkpoints)
        .Property("CheckpointIndex", &EnvironmentReset::CheckpointIndex);
}

Ref<EnvironmentManager> EnvironmentReset::Environment() {
    return EnvironmentManager::Instance();
}

void EnvironmentReset::Start() {
    // The creature is looked up before `Transform`, whose default is taken from it.
    if (!Quorvel) Quorvel = GetComponent<Creatures::Quorvel>();
    if (!Transform) Transform = Quorvel->Avatar;
    if (!Groundable) Groundable = GetComponent<Ground::Groundable>();
    if (!LiquidInteractor) LiquidInteractor = GetComponent<Liquids::LiquidInteractor>();
    // `AddMovementCheckpoint` divides by this number to wrap its index, so 0 must not get through.
    MaxCheckpoints = std::max(MaxCheckpoints, 1);
    // The starting place is only a reference for distance, not a checkpoint. The first one is
    // stored once the creature has moved far enough or its liquid state differs from
    // `_lastInLiquid`, and until then no reset can start.
    _last = Transform->Position();
    _checkpoints.clear();
    _checkpoints.reserve(MaxCheckpoints);
}

void EnvironmentReset::Update() {
    if (Time::Now() < _movementCheckTime) return;
    // Moved on before any of the returns below, so every outcome waits a full interval.
    _movementCheckTime = Time::Now() + CheckpointInterval;

    const Vector3 position = Transform->Position();
    // `_last` changes only when a checkpoint is stored. A creature that has strayed into a
    // forbidden place therefore stays far from it and is judged again at each check, while one
    // resting near its last checkpoint costs no lookup.
    if (Corvantis::Distance(position, _last) < DistanceBetweenCheckpoints && IsInLiquid() == _lastInLiquid) return;

    const Restriction restriction = GetMovementRestrictionAt(position);
    if (restriction == Restriction::None) return AddMovementCheckpoint(position);
    if (restriction == Restriction::Pollution && Groundable->Grounded()) {
        TryMovementReset(position);
        return;
    }
    // Wading at the shore, floating, or standing on a platform over it is left alone.
    if (!Groundable->IsOnTerrain()) return;
    const float depth = std::max(0.0f, -Groundable->AltitudeAboveLiquid());
    const float tolerated = restriction == Restriction::Water  ? ToleratedWaterDepth
                            : restriction == Restriction::Lava ? ToleratedLavaDepth
                                                               : 0;
    // With 0.25 tolerated, feet 0.3 below the level trigger a reset and feet 0.1 below do not.
    // Above the level the depth is held at 0.
    if (depth >= tolerated) TryMovementReset(position);
}

bool EnvironmentReset::IsInLiquid() const {
    return LiquidInteractor && LiquidInteractor->IsInLiquid();
}

EnvironmentReset::Restriction EnvironmentReset::GetMovementRestrictionAt(Vector3 position) {
    _state = EnvironmentManager::StateAt(position);
    // Pollution is tested first, so it is the answer where a forbidden liquid is polluted too. A
    // level exactly at the limit is still allowed.
    if (!AllowedInPollution && _state.Pollution > AllowedPollutionLevel) return Restriction::Pollution;
    switch (PreciseLiquidTypeAt(position)) {
        case LiquidType::Lava: return AllowedInLava ? Restriction::None : Restriction::Lava;
        case LiquidType::Water: return AllowedInWater ? Restriction::None : Restriction::Water;
        default: return Restriction::None;
    }
}

void EnvironmentReset::AddMovementCheckpoint(Vector3 position) {
    _last = position;
    _lastInLiquid = IsInLiquid();
    // While the ring fills, the new index equals the old size, so it points at the element pushed
    // below. With room for 3, the slots go 0, 1, 2, and the fourth checkpoint overwrites slot 0,
    // the oldest.
    _checkpointIndex = (_checkpointIndex + 1) % MaxCheckpoints;
    if (std::ssize(_checkpoints) < MaxCheckpoints) {
        _checkpoints.push_back(position);
    } else {
        _checkpoints[_checkpointIndex] = position;
    }
}

bool EnvironmentReset::TryMovementReset(Vector3 from) {
    Vector3 to;
    // `Resetting` also asks that the routine is running, so a flag left set by a routine that was
    // stopped does not block later resets.
    if (Resetting() || !TryGetResetLocation(from, to)) return false;
    _resetting = true;
    _reset = StartRoutine(MovementResetRoutine(from, to));
    return true;
}

bool EnvironmentReset::TryGetResetLocation([[maybe_unused]] Vector3 from, Vector3& location) {
    if (_checkpoints.empty()) return false;
    const auto count = std::ssize(_checkpoints);
    // The newest is the answer unless the search finds a suitable one.
    location = _checkpoints[_checkpointIndex];
    for (int32_t i = 0; i < count; ++i) {
        // Walks from the newest to the oldest. Adding `count` keeps the index from going negative:
        // with 4 stored and the newest in slot 1, the order is 1, 0, 3, 2.
        const Vector3 candidate = _checkpoints[(_checkpointIndex - i + count) % count];
        if (IsSuitableResetLocation(candidate)) {
            location = candidate;
            break;
        }
    }
    return true;
}

bool EnvironmentReset::IsSuitableResetLocation(Vector3 candidate) {
    if (!IsMovementAllowedAt(candidate)) return false;
    if (ResetSafetySamples <= 0) return true;
    // 8 samples stand 45 degrees apart on a level circle at the candidate's own height, and a
    // single forbidden one rejects the place.
    const float step = 360.0f / static_cast<float>(ResetSafetySamples);
    float angle = 0;
    for (int32_t i = 0; i < ResetSafetySamples; ++i, angle += step) {
        const float radians = angle * DegreesToRadians;
        const Vector3 sample = candidate + Vector3(std::cos(radians), 0, std::sin(radians)) * MinResetSafeDistance;
        if (!IsMovementAllowedAt(sample)) return false;
    }
    return true;
}

Routine EnvironmentReset::MovementResetRoutine(Vector3 from, Vector3 to) {
    _resetting = true;
    // Kept across the wait, because the same player must be given the creature back afterwards.
    const Ref<Players::Player> player = Quorvel->Player();
    if (player) player->SetControlled(nullptr);
    Quorvel->Sink(ResetDangerInterval * 0.5f);
    // Has to use the place being left, as the kind of effect is worked out from the restriction
    // there.
    SpawnResetEffect(from);
    if (ResetDangerInterval > 0) co_await Seconds(ResetDangerInterval);

    if (player) player->SetControlled(Quorvel);
    Quorvel->TeleportTo(to, Quorvel->Host().Rotation(), 0);
    if (ResetCooldown > 0) co_await Seconds(ResetCooldown);
    // Cleared only after the cooldown, so `TryMovementReset` refuses during that time as well.
    _resetting = false;
}

// Classifies the position afresh instead of being told why the reset began. An allowed place gives
// no effect.
Ref<Pools::PooledEffect> EnvironmentReset::GetResetEffect(Vector3 position) {
    switch (GetMovementRestrictionAt(position)) {
        case Restriction::Pollution: return PollutionResetEffect;
        case Restriction::Water: return WaterResetEffect;
        case Restriction::Lava: return LavaResetEffect;
        default: return nullptr;
    }
}

void EnvironmentReset::SpawnResetEffect(Vector3 position) {
    Pools::ObjectPool::GetEffectAt(GetResetEffect(position), Host(), position);
}

}
