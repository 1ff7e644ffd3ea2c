/*
 * Sets off a blast on enable, on a trigger contact or on request, either at once or from a routine
 * that waits first. The blast collects the colliders in reach and works out two shares for each,
 * one for damage and one for force, both starting from how visible the collider is. Damage is
 * dealt before the push, and disabling drops both a waiting blast and the list of spared objects.
 */
#include "interaction/damage/DamageSphere.h"

#include "framework/math/MathUtil.h"
#include "interaction/damage/Damageable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Damage {

void DamageSphere::Describe(TypeBuilder<DamageSphere>& type) {
    type.Field("Damager", &DamageSphere::Damager)
        .Field("Damage", &DamageSphere::Damage)
        .Field("DamageMask", &DamageSphere::DamageMask)
        .Field("DamageObstructionMask", &DamageSphere::DamageObstructionMask)
        .Field("DamageObstructionOffset", &DamageSphere::DamageObstructionOffset)
        .Field("Offset", &DamageSphere::Offset)
        .Field("Origin", &DamageSphere::Origin)
        .Field("ExplodeOnEnable", &DamageSphere::ExplodeOnEnable)
        .Field("ExplodeOnTrigger", &DamageSphere::ExplodeOnTrigger)
        .Field("Delayed", &DamageSphere::Delayed)
        .Field("DefaultDelay", &DamageSphere::DefaultDelay)
        .Field("DamageFalloffEnabled", &DamageSphere::DamageFalloffEnabled)
        .Field("DamageFalloffCurve", &DamageSphere::DamageFalloffCurve)
        .Field("AngularFalloffEnabled", &DamageSphere::AngularFalloffEnabled)
        .Field("AngularDamageFalloffCurve", &DamageSphere::AngularDamageFalloffCurve)
        .Field("AngularForceFalloffCurve", &DamageSphere::AngularForceFalloffCurve)
        .Field("AngularFalloffOffset", &DamageSphere::AngularFalloffOffset)
        .Operation("Detonate", &DamageSphere::Detonate)
        .Operation("AddIgnored", &DamageSphere::AddIgnored)
        .Operation("RemoveIgnored", &DamageSphere::RemoveIgnored);
    DescribeForce(type);
}

void DamageSphere::Detonate(float delay) {
    // Without Delayed the requested delay is ignored and the blast happens inside this call.
    if (!Delayed) return Explode();
    StartRoutine(ExplodeAfter(delay > 0 ? delay : DefaultDelay));
}

void DamageSphere::OnEnable() {
    if (!Damager) Damager = GetComponent<Corvantis::Damage::Damager>();
    if (ExplodeOnEnable) Detonate();
}

void DamageSphere::OnDisable() {
    _ignored.clear();
    StopAllRoutines();
}

void DamageSphere::OnTriggerEnter(Collider&) {
    if (ExplodeOnTrigger) Detonate();
}

Routine DamageSphere::ExplodeAfter(float delay) {
    co_await Seconds(delay);
    Explode();
}

void DamageSphere::Explode() {
    // The reach is taken when the blast happens, not when it was requested, so a moving object
    // explodes where it has got to.
    const auto reach = Physical::Reach::Of(Host(), Origin, Offset, Radius);
    // Borrowed, since a hit may set this same sphere off again.
    std::vector<Ref<Collider>> found = std::move(_found);
    Physics::OverlapSphereAll(reach.Center, reach.Radius, found, DamageMask, TriggerMode::Ignore);
    for (const Ref<Collider> collider : found) {
        // Tested right before use, as an earlier hit in this loop may have destroyed what a later
        // entry refers to.
        if (collider) Hit(*collider, reach);
    }
    _found = std::move(found);
}

void DamageSphere::Hit(Collider& collider, const Physical::Reach& reach) {
    const Ref<Damageable> target = collider.GetComponentInParent<Damageable>();
    if (!target || IsIgnored(collider.Host())) return;
    const Vector3 position = collider.Host().Position();
    const float visibility = VisibilityFrom(position);
    // Full cover stops the push as well as the damage.
    if (visibility <= 0) return;

    float damageShare = visibility;
    float forceShare = visibility;
    if (DamageFalloffEnabled) {
        // At a distance of 3 with a reach of 12 the curve is read at 0.25. Force is not scaled
        // here.
        damageShare *=
            DamageFalloffCurve.Evaluate(Math::MathUtil::Fraction(Distance(position, reach.Center), 0, reach.Radius));
    }
    if (AngularFalloffEnabled) {
        const Vector3 forward = Host().Forward();
        // Moving the apex back narrows the angles close by: with an offset of 2, a target 2 to the
        // side of the centre is at 45 degrees instead of 90.
        const float angle = Angle(forward, position - (reach.Center - forward * AngularFalloffOffset));
        damageShare *= AngularDamageFalloffCurve.Evaluate(angle);
        forceShare *= AngularForceFalloffCurve.Evaluate(angle);
    }
    if (Damage > 0) target->Damage(Damage * damageShare, Damager);
    // The damage may just have deactivated the object, which is then not pushed.
    if (collider.Host().IsActive()) Push(collider.AttachedBody(), Host(), reach.Center, forceShare);
}

bool DamageSphere::IsIgnored(const SceneObject& object) const {
    return std::ranges::any_of(_ignored,
                               [&](Ref<SceneObject> ignored) { return ignored && object.IsChildOf(*ignored); });
}

float DamageSphere::VisibilityFrom(Vector3 position) const {
    if (DamageObstructionMask == LayerMask()) return 1;
    const auto isClear = [&](float sideways) {
        const Vector3 shift = Direction::Right * sideways;
        // Both ends are shifted alike, so the rays run parallel.
        return !Physics::Linecast(position + shift, Host().Position() + shift, DamageObstructionMask,
                                  TriggerMode::Ignore);
    };
    if (DamageObstructionOffset <= 0) return isClear(0) ? 1 : 0;
    // With one of three rays blocked the share is 2/3, so 90 damage becomes 60 before any falloff.
    return static_cast<float>(isClear(0) + isClear(DamageObstructionOffset) + isClear(-DamageObstructionOffset)) / 3;
}

}
