/*
 * Turns an active ability into a series of timed launches. Activation sets the earliest time for a
 * shot and clears the count; each active update then launches at most one shot, once that time has
 * come and while the limit allows. A shot takes a body from the pool, gives it a velocity from
 * LaunchDirection and passes the character on as the source of its damage. The aim target, if
 * there is one, decides both whether the ability may start and where the shot goes.
 */
#include "characters/abilities/ProjectileAbility.h"

#include "framework/pools/ObjectPool.h"
#include "interaction/damage/Damager.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Abilities {

using Pools::ObjectPool;

void ProjectileAbility::Describe(TypeBuilder<ProjectileAbility>& type) {
    type.Base<ChargedAbility>()
        .Field("HasElevationRange", &ProjectileAbility::HasElevationRange)
        .Field("ElevationRange", &ProjectileAbility::ElevationRange)
        .Field("ProjectilePrefab", &ProjectileAbility::ProjectilePrefab)
        .Field("ProjectileEmitEffect", &ProjectileAbility::ProjectileEmitEffect)
        .Field("ProjectileEmitter", &ProjectileAbility::ProjectileEmitter)
        .Field("ProjectileSpeedRange", &ProjectileAbility::ProjectileSpeedRange)
        .Field("ProjectileInheritVelocity", &ProjectileAbility::ProjectileInheritVelocity)
        .Field("ProjectileLeadingFactor", &ProjectileAbility::ProjectileLeadingFactor)
        .Field("ProjectileElevationAngle", &ProjectileAbility::ProjectileElevationAngle)
        .Field("ProjectileScatterAngle", &ProjectileAbility::ProjectileScatterAngle)
        .Field("ProjectileInitialDelay", &ProjectileAbility::ProjectileInitialDelay)
        .Field("ProjectileDelay", &ProjectileAbility::ProjectileDelay)
        .Field("ProjectileLimit", &ProjectileAbility::ProjectileLimit)
        .Field("ProjectileAnimationParameter", &ProjectileAbility::ProjectileAnimationParameter);
}

bool ProjectileAbility::IsInElevationRange(Ref<SceneObject> target) const {
    if (!HasElevationRange) return true;
    if (!target) return false;
    // Measured between the two objects' positions, both ends of the range included. With the range
    // -1 to 3, a target at height 5 is out of reach from height 1, as 4 is more than 3.
    const float height = target->Position().y - Host().Position().y;
    return ElevationRange.x <= height && height <= ElevationRange.y;
}

bool ProjectileAbility::CanActivate() const {
    // Without a target the range is not asked about, so an untargeted shot stays possible even
    // with HasElevationRange set.
    return ChargedAbility::CanActivate() && (!ProjectileTarget() || IsInElevationRange(ProjectileTarget()));
}

void ProjectileAbility::HandleActivated() {
    ChargedAbility::HandleActivated();
    // The later time wins, so activating again cannot cut the delay short: after a shot at 10 with
    // a delay of 2, an activation at 10.5 still waits until 12.
    _nextProjectileTime = std::max(_nextProjectileTime, Time::Now() + ProjectileInitialDelay);
    _projectileCount = 0;
}

void ProjectileAbility::UpdateActive() {
    ChargedAbility::UpdateActive();
    const bool spent = ProjectileLimit > 0 && _projectileCount >= ProjectileLimit;
    if (!spent && Time::Now() >= _nextProjectileTime) FireProjectile();
}

void ProjectileAbility::FireProjectile() {
    // The fallback is stored, so later shots use it too. It must come before LaunchDirection,
    // which reads the emitter without a test.
    if (!ProjectileEmitter) ProjectileEmitter = Host();
    if (const Ref<SceneObject> projectile = ObjectPool::GetAt(ProjectilePrefab, ProjectileEmitter, false)) {
        const float speed = Random::Range(ProjectileSpeedRange);
        Vector3 velocity = LaunchDirection() * speed;
        if (ProjectileInheritVelocity > 0 && Character->Body)
            velocity += Character->Body->Velocity() * ProjectileInheritVelocity;
        projectile->GetComponent<Rigidbody>()->SetVelocity(velocity);
        // What the shot sets off is the character's doing, as what its abilities hit is.
        if (const auto damager = projectile->GetComponent<Damage::Damager>()) {
            damager->SetInitiator(Character->GetComponent<Damage::Damager>());
        }
    }
    ObjectPool::GetEffectAt(ProjectileEmitEffect, Host(), ProjectileEmitter, true);
    SetAnimatorTrigger(ProjectileAnimationParameter);
    // The count and the delay advance even when the pool gave no object.
    ++_projectileCount;
    // Counted from now rather than from the time that was due, so a late update is not made up for
    // by a burst.
    _nextProjectileTime = Time::Now() + ProjectileDelay;
}

Vector3 ProjectileAbility::LaunchDirection() const {
    Vector3 direction = ProjectileEmitter->Forward();
    if (const Ref<SceneObject> target = ProjectileTarget()) {
        const Ref<Rigidbody> body = target->GetComponentInParent<Rigidbody>();
        const Vector3 lead = body ? body->Velocity() * ProjectileLeadingFactor : Vector3();
        direction = target->Position() + lead - ProjectileEmitter->Position();
    }
    // Height is dropped here, so the elevation angle alone decides how steeply the shot rises,
    // wherever the target stands.
    direction = Normalized(Flattened(direction));
    // A target straight above or below leaves no direction across the ground. The shot then gets
    // only the velocity it inherits.
    if (direction == Vector3()) return {};
    direction = AngleAxis(Random::Range(-ProjectileScatterAngle, ProjectileScatterAngle), Direction::Up) * direction;
    // Scatter turns the direction about the vertical first, and the axis here is taken from the
    // result, so the elevation stays exact for a scattered shot. A positive angle lifts it.
    return AngleAxis(ProjectileElevationAngle, Cross(direction, Direction::Up)) * direction;
}

}
