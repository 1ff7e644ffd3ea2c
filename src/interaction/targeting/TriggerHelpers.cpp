/*
 * Reacts to colliders in three independent components. One keeps the physics engine's ignore
 * setting between its own collider and the selected creature's in step with that creature's
 * element, following the manager's selection event while enabled. The other two answer colliders
 * that enter a trigger, filtered by layer: one makes their object jump, the other plays an effect
 * and raises events.
 */
#include "interaction/targeting/TriggerHelpers.h"

#include "characters/control/JumpingControllable.h"
#include "characters/quorvel/Quorvel.h"
#include "characters/quorvel/QuorvelManager.h"
#include "framework/pools/ObjectPool.h"
#include "platform/physics/Collider.h"

namespace Corvantis::Targeting {

using Creatures::QuorvelManager;

void QuorvelColliderFilter::Describe(TypeBuilder<QuorvelColliderFilter>& type) {
    type.Field("Collider", &QuorvelColliderFilter::Collider)
        .Field("IgnoredElements", &QuorvelColliderFilter::IgnoredElements);
}

bool QuorvelColliderFilter::IsCollisionIgnored(const Creatures::Quorvel& creature) const {
    return std::ranges::find(IgnoredElements, creature.Element) != IgnoredElements.end();
}

void QuorvelColliderFilter::UpdateCollisionFilter(Ref<Creatures::Quorvel> creature) {
    // Passes false as well as true, so a creature that was let through collides again once its
    // element is no longer listed.
    if (creature) Physics::IgnoreCollision(*Collider, *creature->Collider, IsCollisionIgnored(*creature));
}

void QuorvelColliderFilter::OnEnable() {
    if (!Collider) Collider = GetComponent<Corvantis::Collider>();
    const Ref<QuorvelManager> creatures = QuorvelManager::Instance();
    if (!creatures) return;
    creatures->OnQuorvelSelected.Add(this, &QuorvelColliderFilter::UpdateCollisionFilter);
    // The event tells of changes, so the creature selected already is handled here; none selected
    // is fine.
    UpdateCollisionFilter(creatures->Selected());
}

void QuorvelColliderFilter::OnDisable() {
    if (QuorvelManager::HasInstance()) QuorvelManager::Instance()->OnQuorvelSelected.Remove(this);
}

void JumpOnCommand::Describe(TypeBuilder<JumpOnCommand>& type) {
    type.Field("ApplyOnTriggerEnter", &JumpOnCommand::ApplyOnTriggerEnter)
        .Field("LayerMask", &JumpOnCommand::LayerMask)
        .Field("JumpFraction", &JumpOnCommand::JumpFraction)
        .Operation("Jump", &JumpOnCommand::Jump);
}

void JumpOnCommand::Jump(Ref<SceneObject> object) {
    if (!object) return;
    if (const auto jumping = object->GetComponent<Control::JumpingControllable>()) jumping->Jump(JumpFraction);
}

void JumpOnCommand::OnTriggerEnter(Collider& other) {
    if (ApplyOnTriggerEnter && LayerMask.Contains(other.Host().Layer())) Jump(other.Host());
}

void TriggerEnterEvent::Describe(TypeBuilder<TriggerEnterEvent>& type) {
    type.Field("FireOnce", &TriggerEnterEvent::FireOnce)
        .Field("LayerMask", &TriggerEnterEvent::LayerMask)
        .Field("TriggerEnterEffect", &TriggerEnterEvent::TriggerEnterEffect)
        .Field("TriggerEnter", &TriggerEnterEvent::TriggerEnter)
        .Field("ObjectEnter", &TriggerEnterEvent::ObjectEnter);
}

void TriggerEnterEvent::OnTriggerEnter(Collider& other) {
    // An object on another layer does not use up the single firing.
    if ((FireOnce && _fired) || !LayerMask.Contains(other.Host().Layer())) return;
    // Set before the events go out, so that a handler which causes another entry cannot fire them
    // twice.
    _fired = true;
    Pools::ObjectPool::GetEffectAt(TriggerEnterEffect, Host(), Host(), true);
    TriggerEnter.Raise();
    ObjectEnter.Raise(other.Host());
}

}
