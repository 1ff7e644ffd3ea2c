/*
 * Turns bodies around by rewriting their velocity, either in a sweep of the whole sphere or one by
 * one as colliders enter the trigger. Both paths end in Reflect, which takes the centre of the
 * reach as the point to repel from. A sweep starts on enabling, by a call or from a delayed
 * routine, which disabling stops.
 */
#include "interaction/physical/ReflectIncomingObjects.h"

#include "framework/pools/ObjectPool.h"
#include "interaction/damage/DestroyOnTrigger.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Physical {

void ReflectIncomingObjects::Describe(TypeBuilder<ReflectIncomingObjects>& type) {
    type.Field("Radius", &ReflectIncomingObjects::Radius)
        .Field("Offset", &ReflectIncomingObjects::Offset)
        .Field("Origin", &ReflectIncomingObjects::Origin)
        .Field("ReflectOnEnable", &ReflectIncomingObjects::ReflectOnEnable)
        .Field("ReflectOnTriggerEnter", &ReflectIncomingObjects::ReflectOnTriggerEnter)
        .Field("TargetLayerMask", &ReflectIncomingObjects::TargetLayerMask)
        .Field("Delayed", &ReflectIncomingObjects::Delayed)
        .Field("DefaultDelay", &ReflectIncomingObjects::DefaultDelay)
        .Field("Reflectivity", &ReflectIncomingObjects::Reflectivity)
        .Field("ApplyRepulsion", &ReflectIncomingObjects::ApplyRepulsion)
        .Field("RepulsionSpeed", &ReflectIncomingObjects::RepulsionSpeed)
        .Field("RepulsionOverridesExistingVelocity", &ReflectIncomingObjects::RepulsionOverridesExistingVelocity)
        .Field("Force", &ReflectIncomingObjects::Force)
        .Field("ForceUpwardsModifier", &ReflectIncomingObjects::ForceUpwardsModifier)
        .Field("ReflectEffect", &ReflectIncomingObjects::ReflectEffect)
        .Field("ReflectEffectSpeedThreshold", &ReflectIncomingObjects::ReflectEffectSpeedThreshold)
        .Operation("Activate", &ReflectIncomingObjects::Activate)
        .Operation("ActivateWithDelay", &ReflectIncomingObjects::ActivateWithDelay);
}

void ReflectIncomingObjects::Activate() {
    const Reach reach = GetReach();
    Physics::OverlapSphereAll(reach.Center, reach.Radius, _found, TargetLayerMask, TriggerMode::Ignore);
    for (const Ref<Collider> collider : _found) {
        if (collider) Reflect(collider->AttachedBody(), reach.Center);
    }
}

void ReflectIncomingObjects::ActivateWithDelay(float delay) {
    if (!Delayed) return Activate();
    StartRoutine(ActivateAfter(delay > 0 ? delay : DefaultDelay));
}

void ReflectIncomingObjects::Reflect(Ref<Rigidbody> body, Vector3 origin) {
    // Neither a set velocity nor a force drives a kinematic body.
    if (!body || body->IsKinematic()) return;

    const Vector3 incoming = body->Velocity();
    // At a reflectivity of 1 an incoming (4, -2, 0) becomes (-4, 2, 0); at 0.5 the two cancel out
    // to zero.
    Vector3 velocity = Lerp(incoming, Vector3(-incoming.x, std::abs(incoming.y), -incoming.z), Reflectivity);
    if (ApplyRepulsion) {
        const Vector3 repulsion = Normalized(body->Position() - origin) * RepulsionSpeed;
        velocity = RepulsionOverridesExistingVelocity ? repulsion : velocity + repulsion;
    }
    body->SetVelocity(velocity);
    if (Force > 0) body->AddExplosionForce(Force, origin, Radius, ForceUpwardsModifier);

    // The speed before the reflection counts, so a slow body gets no effect however hard it is
    // repelled. The effect faces the new heading.
    if (Length(incoming) >= ReflectEffectSpeedThreshold) {
        Pools::ObjectPool::GetEffectAt(ReflectEffect, Host(), body->Position(), LookRotation(velocity));
    }
    if (const auto shot = body->GetComponent<Damage::DestroyOnTrigger>()) shot->Reflect();
}

// This sweeps at once even when Delayed is set; only ActivateWithDelay looks at that.
void ReflectIncomingObjects::OnEnable() {
    if (ReflectOnEnable) Activate();
}

void ReflectIncomingObjects::OnTriggerEnter(Collider& other) {
    // The sweep hands the mask to its query, but a trigger event has to be filtered here.
    if (ReflectOnTriggerEnter && TargetLayerMask.Contains(other.Host().Layer())) {
        Reflect(other.AttachedBody(), GetReach().Center);
    }
}

Routine ReflectIncomingObjects::ActivateAfter(float delay) {
    co_await Seconds(delay);
    // The reach is worked out after the wait, so the sphere is where the host stands by then.
    Activate();
}

}
