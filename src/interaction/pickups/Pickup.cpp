/*
 * Lets an object be taken once per enabling and runs what follows from it. A trigger keeps
 * offering its pickup to the colliders inside; AttemptPickup checks the conditions, records the
 * user, runs the actions, then Use and last the effect. The Quorvel kind also limits its time in
 * the world and returns to the pool when taken or expired.
 */
#include "interaction/pickups/Pickup.h"

#include "characters/quorvel/Quorvel.h"
#include "framework/debugging/DebugUtil.h"
#include "framework/pools/ObjectPool.h"
#include "interaction/pickups/PickupActions.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace Corvantis::Pickups {

using Pools::ObjectPool;

void Pickup::Describe(TypeBuilder<Pickup>& type) {
    type.Field("PickupInitialCooldown", &Pickup::PickupInitialCooldown)
        .Field("PickedUpEffectPrefab", &Pickup::PickedUpEffectPrefab)
        .Field("Actions", &Pickup::Actions)
        .Property("Useable", &Pickup::Useable)
        .Property("Used", &Pickup::Used)
        .Operation("SetUseable", &Pickup::SetUseable);
}

bool Pickup::CanBeUsedBy(SceneObject& user) const {
    // One refusing action blocks the whole pickup; without actions this part is true.
    return _useable && !Used() && Control::ControllableBehaviour::IsRoundPlaying() && Time::Now() >= _canUseTime &&
           std::ranges::all_of(Actions, [&](Ref<PickupAction> action) { return action->CanBeUsedBy(user); });
}

bool Pickup::AttemptPickup(SceneObject& user) {
    if (!CanBeUsedBy(user)) return false;
    _using = true;
    // Set before the actions run, so that Used already turns down a further attempt made while
    // they do.
    _user = user;
    for (const Ref<PickupAction> action : Actions) action->UseIfEnabled(user);
    Use(user);
    PickedUp();
    return true;
}

void Pickup::OnEnable() {
    _user = nullptr;
    _useable = true;
    _using = false;
    // Enabled at 10 with a cooldown of 2, it can be taken from 12 on.
    _canUseTime = Time::Now() + PickupInitialCooldown;
    if (Actions.empty()) Actions = Host().GetComponentsInChildren<PickupAction>();
}

void Pickup::PickedUp() {
    ObjectPool::GetEffectAt(PickedUpEffectPrefab, Host(), Host(), false);
}

void QuorvelPickup::Describe(TypeBuilder<QuorvelPickup>& type) {
    type.Base<Pickup>()
        .Field("Model", &QuorvelPickup::Model)
        .Field("Lifetime", &QuorvelPickup::Lifetime)
        .Field("ShowPreviewGizmo", &QuorvelPickup::ShowPreviewGizmo)
        .Field("PreviewColor", &QuorvelPickup::PreviewColor)
        .Field("UsedByQuorvel", &QuorvelPickup::UsedByQuorvel);
}

bool QuorvelPickup::CanBeUsedBy(SceneObject& user) const {
    return Pickup::CanBeUsedBy(user) && user.GetComponent<Creatures::Quorvel>();
}

void QuorvelPickup::OnEnable() {
    Pickup::OnEnable();
    if (Lifetime == 0) return;
    // A routine left from an earlier enabling would send the object to the pool too soon.
    StopAllRoutines();
    StartRoutine(LiveOutLifetime());
}

void QuorvelPickup::OnDrawGizmos() {
    if (!ShowPreviewGizmo) return;
    Debugging::DebugUtil::DrawSphereGizmo(Host().Position() + Direction::Up * 0.5f, PreviewColor, 0.25f);
}

void QuorvelPickup::Use(SceneObject& user) {
    // Listeners hear of it before the object goes back to the pool.
    UsedByQuorvel.Raise(user.GetComponent<Creatures::Quorvel>());
    ObjectPool::Cleanup(Host());
}

Routine QuorvelPickup::LiveOutLifetime() {
    constexpr Vector3 tiny{0.05f};
    constexpr float hideDuration = 0.25f;
    // A tween still running from before would compete for the scale.
    Tweens::Kill(Model);
    Model->SetLocalScale(tiny);
    Tweens::Scale(*Model, Vector3(1), 0.5f).SetEase(Ease::OutBack);
    // The growing counts towards the lifetime and the shrinking does not: with a lifetime of 10
    // the object goes at about 10.25. It can still be taken while it shrinks.
    co_await Seconds(Lifetime);
    Tweens::Kill(Model);
    Tweens::Scale(*Model, tiny, hideDuration).SetEase(Ease::InBack);
    co_await Seconds(hideDuration);
    ObjectPool::Cleanup(Host());
}

void PickupTrigger::Describe(TypeBuilder<PickupTrigger>& type) {
    type.Field("Pickup", &PickupTrigger::Pickup).Field("PickupMask", &PickupTrigger::PickupMask);
}

void PickupTrigger::OnEnable() {
    if (!Pickup) Pickup = GetComponentInParent<Pickups::Pickup>();
}

void PickupTrigger::OnTriggerStay(Collider& other) {
    // Repeated while the collider stays, so a pickup that refused at first, say during its
    // cooldown, is taken later without leaving the trigger. The collider's own object becomes the
    // user.
    if (Pickup && PickupMask.Contains(other.Host().Layer())) Pickup->AttemptPickup(other.Host());
}

}
