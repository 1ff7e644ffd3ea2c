#pragma once

#include "framework/updates/UpdateBehaviour.h"
#include "world/environment/EnvironmentState.h"

namespace Corvantis::Environment {

struct EnvironmentSpawnOption {
    Ref<SceneObject> Prefab;
    float Weight = 0;  ///< Against the others'.

    static void Describe(TypeBuilder<EnvironmentSpawnOption>& type);
};

/// Now and then takes one of its templates from the pool, chosen by weight, and puts it down at a random place around
/// itself; only on ground whose pollution is in range, if the environment is to count.
class EnvironmentSpawner : public Updates::UpdateBehaviour {
public:
    std::vector<EnvironmentSpawnOption> Objects;
    Vector2 IntervalRange{1, 1};  ///< Seconds between attempts.
    bool EnvironmentAffectsSpawning = false;
    Vector2 PollutionRange{0, 1};  ///< Both ends included.
    Vector2 RadiusRange{0, 0};
    Vector2 ElevationRange{0, 0};  ///< Above the spawner.

    static void Describe(TypeBuilder<EnvironmentSpawner>& type);

    /// At a random place, upright. Nothing without a template or a pool.
    void AttemptToSpawn(Ref<SceneObject> original);
    Vector3 GetSpawnLocation() const;

protected:
    void Start() override;

private:
    void UpdateSliced() override;

    /// None from an empty list.
    Ref<SceneObject> ChooseTemplate() const;

    float _totalWeight = 0;
    float _nextSpawnAttempt = 0;
    EnvironmentState _state;
};

}
