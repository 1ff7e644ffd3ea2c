/*
 * Waits a random interval between attempts, tests the pollution if asked to, then picks a template
 * by weight and has the object pool place it at a random spot nearby. The pollution is read at the
 * spawner itself, not at the spot where the object lands. `Start` sums the weights once for
 * `ChooseTemplate`, so a later change to `Objects` needs a new sum.
 */
#include "world/environment/EnvironmentSpawner.h"

#include "framework/pools/ObjectPool.h"
#include "platform/core/Random.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Environment {

void EnvironmentSpawnOption::Describe(TypeBuilder<EnvironmentSpawnOption>& type) {
    type.Field("Prefab", &EnvironmentSpawnOption::Prefab).Field("Weight", &EnvironmentSpawnOption::Weight);
}

void EnvironmentSpawner::Describe(TypeBuilder<EnvironmentSpawner>& type) {
    type.Field("Objects", &EnvironmentSpawner::Objects)
        .Field("IntervalRange", &EnvironmentSpawner::IntervalRange)
        .Field("EnvironmentAffectsSpawning", &EnvironmentSpawner::EnvironmentAffectsSpawning)
        .Field("PollutionRange", &EnvironmentSpawner::PollutionRange)
        .Field("RadiusRange", &EnvironmentSpawner::RadiusRange)
        .Field("ElevationRange", &EnvironmentSpawner::ElevationRange)
        .Operation("AttemptToSpawn", &EnvironmentSpawner::AttemptToSpawn);
}

void EnvironmentSpawner::Start() {
    UpdateBehaviour::Start();
    _totalWeight = 0;
    for (const EnvironmentSpawnOption& option : Objects) _totalWeight += option.Weight;
}

void EnvironmentSpawner::UpdateSliced() {
    const float now = Time::Now();
    if (now < _nextSpawnAttempt) return;
    // Set before the pollution test, so a refused attempt also uses up its interval.
    _nextSpawnAttempt = now + Random::Range(IntervalRange);
    if (EnvironmentAffectsSpawning) {
        _state = EnvironmentManager::StateAt(Host().Position());
        if (_state.Pollution < PollutionRange.x || _state.Pollution > PollutionRange.y) return;
    }
    if (const Ref<SceneObject> original = ChooseTemplate()) AttemptToSpawn(original);
}

Ref<SceneObject> EnvironmentSpawner::ChooseTemplate() const {
    if (Objects.empty()) return nullptr;
    const float choice = Random::Range(0.0f, _totalWeight);
    float sum = 0;
    for (const EnvironmentSpawnOption& option : Objects) {
        sum += option.Weight;
        // With weights 1 and 3 the draw lies between 0 and 4: 0.5 takes the first option, 2.5 the
        // second. An option of weight 0 never raises the sum past the draw.
        if (sum > choice) return option.Prefab;
    }
    // Reached when the draw equals the total, as it does when all weights are 0.
    return Objects.back().Prefab;
}

void EnvironmentSpawner::AttemptToSpawn(Ref<SceneObject> original) {
    if (original) Pools::ObjectPool::GetAt(original, GetSpawnLocation(), Quaternion());
}

Vector3 EnvironmentSpawner::GetSpawnLocation() const {
    const float radius = Random::Range(RadiusRange);
    const float height = Random::Range(ElevationRange);
    // Only the direction is kept, so that `radius` alone sets the horizontal distance.
    const Vector2 direction = Normalized(Random::InsideUnitCircle());
    return Host().Position() + Vector3(direction.x * radius, height, direction.y * radius);
}

}
