/*
 * Spawns objects in batches. Direct calls, the initial burst and the automatic timer all end in
 * SpawnAt, which checks the cooldown, stores the batch's frame rate factor and orientation in
 * members, and calls SpawnSingle for each object. That applies the chance and the limits, then
 * repeats SpawnAttempt until one succeeds. An attempt tests a location, picks a template, gets an
 * instance, and scales and launches it. OnEnable has to come first, since it sums the weights that
 * ChooseConfig draws against.
 */
#include "world/spawning/SpawnStochastic.h"

#include "framework/debugging/DebugUtil.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectUtil.h"
#include "framework/timing/Framerate.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Spawning {
namespace {

/// A batch size from a range whose ends are rounded, halves to the even neighbour.
int32_t CountInRange(float least, float most) {
    // The integer draw leaves out its upper end, hence the + 1. Ends of 0.5 and 2.5 round to 0 and
    // 2, so the result is 0, 1 or 2.
    return Random::Range(RoundToInt(least), RoundToInt(most) + 1);
}

}

void SpawnConfig::Describe(TypeBuilder<SpawnConfig>& type) {
    type.Field("Prefab", &SpawnConfig::Prefab)
        .Field("Weight", &SpawnConfig::Weight)
        .Field("PoolInstanceLimit", &SpawnConfig::PoolInstanceLimit);
}

void QualityOption::Describe(TypeBuilder<QualityOption>& type) {
    type.Field("Level", &QualityOption::Level)
        .Field("InitialScale", &QualityOption::InitialScale)
        .Property("Framerate", &QualityOption::Framerate);
}

void SpawnStochastic::Describe(TypeBuilder<SpawnStochastic>& type) {
    type.Field("Objects", &SpawnStochastic::Objects)
        .Field("CheckForClearance", &SpawnStochastic::CheckForClearance)
        .Field("ClearanceRadius", &SpawnStochastic::ClearanceRadius)
        .Field("ClearanceMask", &SpawnStochastic::ClearanceMask)
        .Field("UseObjectPooling", &SpawnStochastic::UseObjectPooling)
        .Field("SpawnCountRange", &SpawnStochastic::SpawnCountRange)
        .Field("SpawnAttempts", &SpawnStochastic::SpawnAttempts)
        .Field("SpawnProbability", &SpawnStochastic::SpawnProbability)
        .Field("SpawnActiveLimit", &SpawnStochastic::SpawnActiveLimit)
        .Field("SpawnTotalLimit", &SpawnStochastic::SpawnTotalLimit)
        .Field("SpawnCooldown", &SpawnStochastic::SpawnCooldown)
        .Field("InitialSpawnCount", &SpawnStochastic::InitialSpawnCount)
        .Field("InitialSpawnDelay", &SpawnStochastic::InitialSpawnDelay)
        .Field("InheritRotation", &SpawnStochastic::InheritRotation)
        .Field("Reparent", &SpawnStochastic::Reparent)
        .Field("IsSubEffect", &SpawnStochastic::IsSubEffect)
        .Field("QualityOptions", &SpawnStochastic::QualityOptions)
        .Field("UseFilters", &SpawnStochastic::UseFilters)
        .Field("CacheFilters", &SpawnStochastic::CacheFilters)
        .Field("Filters", &SpawnStochastic::Filters)
        .Field("SpawnEffect", &SpawnStochastic::SpawnEffect)
        .Field("InitialSpawnEffect", &SpawnStochastic::InitialSpawnEffect)
        .Field("ShowDebugInfo", &SpawnStochastic::ShowDebugInfo)
        .Field("AutoSpawn", &SpawnStochastic::AutoSpawn)
        .Field("AutoSpawnDuration", &SpawnStochastic::AutoSpawnDuration)
        .Field("IntervalRange", &SpawnStochastic::IntervalRange)
        .Field("AffectVelocity", &SpawnStochastic::AffectVelocity)
        .Field("RandomizeVelocityDirection", &SpawnStochastic::RandomizeVelocityDirection)
        .Field("VelocityDirection", &SpawnStochastic::VelocityDirection)
        .Field("VelocityRange", &SpawnStochastic::VelocityRange)
        .Field("EscapeVelocityRange", &SpawnStochastic::EscapeVelocityRange)
        .Field("UpwardVelocityRange", &SpawnStochastic::UpwardVelocityRange)
        .Field("AffectAngularVelocity", &SpawnStochastic::AffectAngularVelocity)
        .Field("AngularVelocityRange", &SpawnStochastic::AngularVelocityRange)
        .Field("AffectScale", &SpawnStochastic::AffectScale)
        .Field("ScaleRange", &SpawnStochastic::ScaleRange)
        .Field("AffectRotation", &SpawnStochastic::AffectRotation)
        .Field("RotationRange", &SpawnStochastic::RotationRange)
        .Field("AffectPitch", &SpawnStochastic::AffectPitch)
        .Field("PitchRange", &SpawnStochastic::PitchRange)
        .Field("AffectRoll", &SpawnStochastic::AffectRoll)
        .Field("RollRange", &SpawnStochastic::RollRange)
        .Field("ScaleWithFramerate", &SpawnStochastic::ScaleWithFramerate)
        .Field("UseFramerateRange", &SpawnStochastic::UseFramerateRange)
        .Field("FramerateRange", &SpawnStochastic::FramerateRange)
        .Field("UseFramerateScaleCurve", &SpawnStochastic::UseFramerateScaleCurve)
        .Field("FramerateScaleCurve", &SpawnStochastic::FramerateScaleCurve)
        .Field("OnSpawned", &SpawnStochastic::OnSpawned)
        .Property("QualityInitialScale", &SpawnStochastic::GetQualityInitialScale)
        .Operation("Spawn", &SpawnStochastic::Spawn)
        .Operation("SpawnAt", [](SpawnStochastic& self, Vector3 offset) { self.SpawnAt(offset); })
        .Operation("SpawnWithDelay", &SpawnStochastic::SpawnWithDelay);
}

void SpawnStochastic::OnEnable() {
    // Starts afresh because a component can be enabled again. The sum is taken only here, so
    // weights changed later are not in it until the next enabling.
    _totalWeight = 0;
    for (const SpawnConfig& config : Objects) _totalWeight += config.Weight;
    // Ends any cooldown left from before, so the first batch need not wait.
    _cooldownTime = Time::Now();
    // Routines of an earlier enabling would otherwise run beside the new ones and add their
    // batches to theirs.
    StopAllRoutines();
    if (!Approximately(Length(InitialSpawnCount), 0)) StartRoutine(InitialSpawn());
    if (AutoSpawn) StartRoutine(SpawnAutomatically());
    if (IsSubEffect) _effect = GetComponent<Pools::PooledEffect>();
}

void SpawnStochastic::SpawnAt(Vector3 offset, Quaternion rotation, std::vector<Ref<SceneObject>>* spawned) {
    // A call that comes too early or while inactive is dropped, not queued.
    if (Time::Now() < _cooldownTime || !IsEnabled() || !Host().IsActive()) return;
    const int32_t count = CountInRange(SpawnCountRange.x, SpawnCountRange.y);
    if (ScaleWithFramerate) {
        float framerate = Framerate::FramerateManager::Instance()->Framerate();
        // Maps the range to 0 to 1 and holds values outside it at the ends: with 55 to 60, a frame
        // rate of 57 gives 2 / 5 = 0.4.
        if (UseFramerateRange)
            framerate = Clamp01((framerate - FramerateRange.x) / (FramerateRange.y - FramerateRange.x));
        // The curve receives the mapped value when the range is used, and the raw frame rate
        // otherwise. With neither option the factor is 1, which leaves the chance as set.
        _fpsScale = UseFramerateScaleCurve ? FramerateScaleCurve.Evaluate(framerate)
                    : UseFramerateRange    ? framerate
                                           : 1;
    }
    // Kept in a member so that each attempt of the batch starts from the same orientation.
    _orientation = InheritRotation ? rotation * Host().Rotation() : rotation;
    for (int32_t index = 0; index < count; ++index) SpawnSingle(offset, spawned);
    // The cooldown starts even if the chance, the limits or the locations left the batch empty.
    _cooldownTime = Time::Now() + SpawnCooldown;
}

void SpawnStochastic::SpawnSingle(Vector3 offset, std::vector<Ref<SceneObject>>* spawned) {
    // Drawn once for each object, not for each attempt. A probability of 0.5 with a factor of 0.4
    // lets about one in five through.
    if (Random::Value() > SpawnProbability * _fpsScale) return;
    // Destroyed and deactivated objects leave the list before it is measured, which frees their
    // places under the active limit. The total count is not lowered with them.
    std::erase_if(_spawned, [](Ref<SceneObject> object) { return !object || !object->IsActive(); });
    if (SpawnActiveLimit > 0 && std::ssize(_spawned) >= SpawnActiveLimit) return;
    if (SpawnTotalLimit > 0 && _count >= SpawnTotalLimit) return;
    // The first success ends the loop. If all attempts fail, the object is given up and the batch
    // is smaller by one.
    for (int32_t attempt = 0; attempt < SpawnAttempts; ++attempt) {
        if (const Ref<SceneObject> object = SpawnAttempt(offset)) {
            if (spawned) spawned->push_back(object);
            return;
        }
    }
}

Ref<SceneObject> SpawnStochastic::SpawnAttempt(Vector3 offset) {
    const Vector3 location = GetSpawnLocation() + offset;
    // Tested before a template is picked or an instance made, so a refused location costs no more
    // than the attempt.
    if (!CanSpawnAt(location)) return {};

    // Each turn is about the object's own axes, and the draws keep this order.
    Quaternion rotation = _orientation;
    if (AffectRotation) {
        if (AffectPitch) rotation = rotation * AngleAxis(Random::Range(PitchRange), Direction::Right);
        if (AffectRoll) rotation = rotation * AngleAxis(Random::Range(RollRange), Direction::Forward);
        // Yaw comes last, so it turns about an up axis that pitch and roll may already have
        // tilted.
        rotation = rotation * AngleAxis(Random::Range(RotationRange), Direction::Up);
    }
    if (!IsFinite(rotation)) return {};

    const SpawnConfig* config = ChooseConfig();
    const Ref<SceneObject> prefab = config ? config->Prefab : nullptr;
    // The limit has to be in place before GetInstance asks the pool for a copy.
    if (prefab && config->PoolInstanceLimit > 0) Pools::ObjectPool::SetLimit(prefab, config->PoolInstanceLimit);
    const Ref<SceneObject> object = GetInstance(prefab, location, rotation);
    if (!object) return {};

    if (AffectScale) {
        const float scale = Random::Range(ScaleRange);
        // A scale of 0 or less is logged and not applied; the object keeps the scale it came with
        // and still counts as spawned.
        if (scale <= 0) {
            Log::Error(Host(), "SpawnStochasticLocal.SpawnAttempt(): Attempted spawn with zero or negative scale: {0}",
                       scale);
        } else {
            object->SetLocalScale(Vector3(scale));
        }
    }
    Launch(*object, location);
    if (ShowDebugInfo) Debugging::DebugUtil::DrawPoint(location, Color::Green, 1, 1, true, 1);

    // Recorded before the event is raised, so a listener that spawns again meets limits that
    // already count this object.
    _spawned.push_back(object);
    ++_count;
    OnSpawned.Raise(object);
    const Ref<Pools::PooledEffect> effect = _initial ? InitialSpawnEffect : SpawnEffect;
    if (effect) Pools::ObjectPool::GetEffectAt(effect, Host(), location, rotation);
    return object;
}

const SpawnConfig* SpawnStochastic::ChooseConfig() const {
    if (Objects.empty()) return nullptr;
    // Walks the running sum until it passes the pick. With weights 1 and 3, a pick of 2.5 fails
    // against 1 and passes at 4, so the second is chosen, as it is three times in four.
    const float pick = Random::Range(0.0f, _totalWeight);
    float sum = 0;
    for (const SpawnConfig& config : Objects) {
        sum += config.Weight;
        // The strict comparison keeps an entry of weight 0 from being chosen in the loop, even for
        // a pick of 0.
        if (sum > pick) return &config;
    }
    // Reached when no sum exceeds the pick, as when all weights are 0 or the pick equals the
    // total.
    return &Objects.back();
}

void SpawnStochastic::Launch(SceneObject& object, Vector3 location) const {
    // The body may be missing. The draws below are made all the same, so the random sequence does
    // not depend on which template was picked.
    const Ref<Rigidbody> body = object.GetComponent<Rigidbody>();
    if (AffectVelocity) {
        const float speed = Random::Range(VelocityRange);
        const Vector3 direction =
            RandomizeVelocityDirection ? Random::OnUnitSphere() : Host().TransformDirection(VelocityDirection);
        // Three parts add up in world space. For an unrotated host with the default direction,
        // speed 2, escape 0 and upward 3 give (0, 3, 2).
        Vector3 velocity = direction * speed;
        velocity += Normalized(location - Host().Position()) * Random::Range(EscapeVelocityRange);
        velocity += Direction::Up * Random::Range(UpwardVelocityRange);
        if (body) body->SetVelocity(velocity);
    }
    if (AffectAngularVelocity) {
        const float speed = Random::Range(AngularVelocityRange);
        const Vector3 axis = Random::OnUnitSphere();
        if (body) body->SetAngularVelocity(axis * speed);
    }
}

Ref<SceneObject> SpawnStochastic::GetInstance(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation) {
    if (!prefab) return {};
    const Ref<SceneObject> object = UseObjectPooling
                                        ? Pools::ObjectPool::GetAt(prefab, position, rotation)
                                        : Corvantis::Objects::ObjectUtil::Instantiate(prefab, position, rotation);
    if (!object) return {};
    // Only set for a sub-effect. The new object's effect takes over the owner, and objects without
    // an effect are left as they are.
    if (_effect) {
        if (const Ref<Pools::PooledEffect> effect = object->GetComponent<Pools::PooledEffect>())
            effect->Init(_effect->Owner());
    }
    if (Reparent) object->SetParent(Host(), true);
    return object;
}

bool SpawnStochastic::CanSpawnAt(Vector3 position) {
    // Stops a location that is not finite before it reaches the filters and the physics query.
    if (!IsFinite(position)) return false;
    if (UseFilters && !PassesFilters(position)) return false;
    // An empty mask skips the physics query and accepts the location.
    return ClearanceMask == LayerMask() ||
           !Physics::CheckSphere(position, ClearanceRadius, ClearanceMask, TriggerMode::Ignore);
}

bool SpawnStochastic::PassesFilters(Vector3 position) {
    if (!UseFilters) return true;
    // A list that already holds filters is never replaced. An empty one is filled from the host;
    // with CacheFilters that happens once, even if nothing is found, and without it the search
    // repeats while the list stays empty.
    if (Filters.empty() && (!_filtersInitialized || !CacheFilters)) {
        Filters = Host().GetComponents<Corvantis::Filters::PositionFilter>();
        _filtersInitialized = true;
    }
    return Corvantis::Filters::Passes(Filters, position);
}

float SpawnStochastic::GetQualityInitialScale() const {
    const Ref<Quality::QualityManager> quality = Quality::QualityManager::Instance();
    // With no quality manager the burst keeps its full size.
    if (!quality) return 1;
    const Quality::Level level = quality->CurrentLevel();
    const float framerate = Framerate::FramerateManager::Instance()->Framerate();
    float scale = 1;
    for (const QualityOption& option : QualityOptions) {
        // There is no early exit, so the order of the options matters. If the level meets both and
        // they expect 30 and 60 frames a second with scales 0.5 and 1, a rate of 45 gives 0.5. If
        // none is met, the scale stays 1.
        if (level >= option.Level && framerate >= option.Framerate()) scale = option.InitialScale;
    }
    return scale;
}

Routine SpawnStochastic::InitialSpawn() {
    co_await Seconds(InitialSpawnDelay);
    // Set only after the delay and cleared without another wait, so batches from other sources do
    // not pick up the initial effect.
    _initial = true;
    const float scale = GetQualityInitialScale();
    // This counts batches, and each one then draws its own number of objects. A scale of 0.5 on
    // counts of 2 to 6 gives 1 to 3 batches.
    const int32_t batches = CountInRange(scale * InitialSpawnCount.x, scale * InitialSpawnCount.y);
    for (int32_t batch = 0; batch < batches; ++batch) Spawn();
    _initial = false;
}

Routine SpawnStochastic::SpawnAutomatically() {
    const float expiry = AutoSpawnDuration > 0 ? Time::Now() + AutoSpawnDuration : LargestFloat;
    // The expiry is tested before the wait, not after it. With a duration of 5 and an interval of
    // 2, batches come at about 2, 4 and 6 seconds.
    while (Host().IsActive() && Time::Now() < expiry) {
        co_await Seconds(Random::Range(IntervalRange));
        Spawn();
    }
}

}
