#pragma once

#include "framework/pools/PooledEffect.h"
#include "world/environment/EnvironmentState.h"

namespace Corvantis::Creatures {
class Quorvel;
}

namespace Corvantis::Ground {
class Groundable;
}

namespace Corvantis::Liquids {
class LiquidInteractor;
}

namespace Corvantis::Environment {

class EnvironmentManager;

/// Keeps a creature out of what it may not enter: water, lava or deep pollution. Along the way it remembers the newest
/// places where the creature stood safely, and when the creature gets in too deep, it sinks and comes back at the
/// newest of them that has safe ground all round. Times are seconds of game time.
class EnvironmentReset : public Component {
public:
    enum class Restriction : int32_t { None, Water, Lava, Pollution };

    Ref<Creatures::Quorvel> Quorvel;  ///< These three are found on this object when unset.
    Ref<SceneObject> Transform;       ///< Whose position is checked. Unset: the creature's avatar.
    Ref<Ground::Groundable> Groundable;
    Ref<Liquids::LiquidInteractor> LiquidInteractor;
    float CheckpointInterval = 0;  ///< Between checks. 0: every frame.
    int32_t MaxCheckpoints = 10;   ///< At least 1.
    float DistanceBetweenCheckpoints = 1;
    bool AllowedInWater = false;
    float ToleratedWaterDepth = 0.25f;  ///< Of the feet below the liquid's level, over the terrain.
    bool AllowedInLava = false;
    float ToleratedLavaDepth = 0.25f;
    bool AllowedInPollution = false;
    float AllowedPollutionLevel = 0.5f;
    float MinResetSafeDistance = 3;  ///< A place to come back to has safe ground this far round it,
    int32_t ResetSafetySamples = 8;  ///< at this many points. 0 or less: it need only be safe itself.
    float ResetDangerInterval = 1;   ///< From sinking to coming back; it sinks for half of it.
    float ResetCooldown = 0;         ///< After coming back, before another reset.
    Ref<Pools::PooledEffect> WaterResetEffect, LavaResetEffect, PollutionResetEffect;

    static void Describe(TypeBuilder<EnvironmentReset>& type);

    static Ref<EnvironmentManager> Environment();

    Restriction GetMovementRestrictionAt(Vector3 position);
    bool IsMovementAllowedAt(Vector3 position) { return GetMovementRestrictionAt(position) == Restriction::None; }

    void AddMovementCheckpoint(Vector3 position);
    /// Refused while a reset is under way, and without any checkpoint.
    bool TryMovementReset(Vector3 from);
    /// False only without any checkpoint. When none is safe, it gives the newest.
    bool TryGetResetLocation(Vector3 from, Vector3& location);
    bool IsSuitableResetLocation(Vector3 candidate);
    Routine MovementResetRoutine(Vector3 from, Vector3 to);

    Ref<Pools::PooledEffect> GetResetEffect(Vector3 position);
    void SpawnResetEffect(Vector3 position);

    bool Resetting() const { return _resetting && _reset.IsRunning(); }
    const std::vector<Vector3>& Checkpoints() const { return _checkpoints; }
    /// The slot of the newest, -1 before the first.
    int32_t CheckpointIndex() const { return _checkpointIndex; }

private:
    void Start() override;
    void Update() override;

    bool IsInLiquid() const;

    EnvironmentState _state;
    Vector3 _last;
    bool _lastInLiquid = false;
    float _movementCheckTime = 0;
    bool _resetting = false;
    RoutineHandle _reset;
    std::vector<Vector3> _checkpoints;
    int32_t _checkpointIndex = -1;
};

}
