/*
 * Makes a charged ability hurt what its rays meet in an arc in front of it. While it is active,
 * UpdateActive fires a volley at each interval: ApplyAreaDamage spreads the rays,
 * ApplyDamageAtAngle casts them, Strike deals the damage and TrySpawnGroundEffect leaves effects
 * along the way. The Volley passed between them gathers the nearest obstacle and the number of
 * ground effects, while _damaged remembers the colliders already struck.
 */
#include "characters/abilities/DamageArcAbility.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "framework/random/RandomNumberGenerator.h"
#include "interaction/damage/Damageable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Abilities {

using Pools::ObjectPool;

void DamageArcAbility::Describe(TypeBuilder<DamageArcAbility>& type) {
    type.Base<ChargedAbility>()
        .Field("DamageOrigin", &DamageArcAbility::DamageOrigin)
        .Field("DamageInitialDelay", &DamageArcAbility::DamageInitialDelay)
        .Field("DamageInterval", &DamageArcAbility::DamageInterval)
        .Field("DamageAmount", &DamageArcAbility::DamageAmount)
        .Field("DamageArcAngle", &DamageArcAbility::DamageArcAngle)
        .Field("DamageRaycasts", &DamageArcAbility::DamageRaycasts)
        .Field("DamageLayerMask", &DamageArcAbility::DamageLayerMask)
        .Field("DamageMaxDistance", &DamageArcAbility::DamageMaxDistance)
        .Field("HitEffectPrefab", &DamageArcAbility::HitEffectPrefab)
        .Field("HitEffectProbability", &DamageArcAbility::HitEffectProbability)
        .Field("HitEffectRadius", &DamageArcAbility::HitEffectRadius)
        .Field("GroundEffectPrefab", &DamageArcAbility::GroundEffectPrefab)
        .Field("GroundEffectProbability", &DamageArcAbility::GroundEffectProbability)
        .Field("GroundEffectCheckPollutionRange", &DamageArcAbility::GroundEffectCheckPollutionRange)
        .Field("GroundEffectPollutionRange", &DamageArcAbility::GroundEffectPollutionRange)
        .Field("GroundEffectCountMax", &DamageArcAbility::GroundEffectCountMax);
}

void DamageArcAbility::OnEnable() {
    ChargedAbility::OnEnable();
    if (!DamageOrigin) DamageOrigin = Host();
    if (!_damager) _damager = GetComponentInParent<Damage::Damager>();
    if (AudioLoop) AudioLoop->Volume = 0;
    HandleDeactivated();
}

void DamageArcAbility::HandleActivated() {
    ChargedAbility::HandleActivated();
    _nextDamageTime = Time::Now() + DamageInitialDelay;
}

void DamageArcAbility::UpdateActive() {
    ChargedAbility::UpdateActive();
    if (Time::Now() < _nextDamageTime) return;
    ApplyAreaDamage();
    // Counted from now and not from the moment that was due, so missed volleys are not made up
    // for: with an interval of 0.1 and updates 0.25 apart, there is one volley per update.
    _nextDamageTime = Time::Now() + DamageInterval;
}

void DamageArcAbility::ApplyAreaDamage() {
    _angles.clear();
    for (int32_t index = 0; index < DamageRaycasts; ++index) {
        // Each ray stands at the start of its share of the arc. An arc of 90 with 4 rays gives
        // -45, -22.5, 0 and 22.5.
        _angles.push_back(DamageArcAngle * (static_cast<float>(index) / static_cast<float>(DamageRaycasts) - 0.5f));
    }
    // Or the effects of the first hits would always be on the left.
    Math::Random::RandomGlobal random;
    ListExtensions::Shuffle(_angles, random);

    _damaged.clear();
    Volley volley{.NearestObstacle = VisualEffectCollisionPlaneMaxDistance};
    for (const float angle : _angles) {
        // A trigger does not shield what is behind it: a ray that met one is cast again with
        // triggers ignored, to reach the solid beyond.
        if (ApplyDamageAtAngle(angle, TriggerMode::Include, volley))
            ApplyDamageAtAngle(angle, TriggerMode::Ignore, volley);
    }
    if (VisualEffectCollisionPlane && VisualEffectCollisions) {
        // With a greatest distance of 10 and an adjustment of 1, an obstacle at 4 puts the plane
        // at 3, and no obstacle puts it at 9. One at 0.5 gives 0, so the plane never goes behind
        // its parent's origin.
        const float distance = std::max(volley.NearestObstacle - VisualEffectDistanceAdjustment, 0.0f);
        VisualEffectCollisionPlane->SetLocalPosition({0, 0, distance});
    }
}

bool DamageArcAbility::ApplyDamageAtAngle(float angle, TriggerMode triggers, Volley& volley) {
    const Ray ray{DamageOrigin->Position(), AngleAxis(angle, DamageOrigin->Up()) * DamageOrigin->Forward()};
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, DamageMaxDistance, DamageLayerMask, triggers);
    const bool hitTrigger = hit && hit->Collider->IsTrigger();
    if (hit) Strike(*hit);
    if (hit && !hitTrigger) volley.NearestObstacle = std::min(volley.NearestObstacle, hit->Distance);
    // The limit holds for the volley as a whole, and only effects that did appear count towards
    // it.
    if (volley.GroundEffects < GroundEffectCountMax &&
        TrySpawnGroundEffect(ray, hit ? hit->Distance : DamageMaxDistance))
        ++volley.GroundEffects;
    return hitTrigger;
}

void DamageArcAbility::Strike(const RaycastHit& hit) {
    const Ref<Damage::Damageable> target = hit.Collider->GetComponentInParent<Damage::Damageable>();
    // Several rays that meet one collider hurt it once per volley. The check is by collider, so a
    // target that has more than one can be hurt through each.
    if (!target || std::ranges::count(_damaged, hit.Collider) > 0) return;
    _damaged.push_back(hit.Collider);
    if (target->Damage(DamageAmount, _damager) > 0 && Random::Value() < HitEffectProbability) {
        ObjectPool::GetEffectAt(HitEffectPrefab, Host(), hit.Point + Random::InsideUnitSphere() * HitEffectRadius,
                                LookRotation(hit.Normal));
    }
}

bool DamageArcAbility::TrySpawnGroundEffect(const Ray& ray, float length) {
    if (!GroundEffectPrefab || Random::Value() >= GroundEffectProbability) return false;
    // The length ends at the hit, so the effect appears in front of the obstacle and not beyond
    // it.
    const Vector3 point = ray.PointAt(Random::Range(0.0f, length));
    if (GroundEffectCheckPollutionRange) {
        const float pollution = Environment::EnvironmentManager::StateAt(point).Pollution;
        if (pollution < GroundEffectPollutionRange.x || pollution > GroundEffectPollutionRange.y) return false;
    }
    ObjectPool::GetEffectAt(GroundEffectPrefab, Host(), point);
    return true;
}

}
