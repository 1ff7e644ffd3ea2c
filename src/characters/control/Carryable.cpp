/*
 * Keeps the carried object's side of being picked up, thrown and reused: who holds it, whether its
 * body is simulated and whether it has been thrown. The carrier drives it, through SetCarrier on
 * pickup and release and NotifyThrown after a throw. Awake remembers the collider's material, a
 * throw may swap it, and OnEnable restores it and clears the thrown state for the next use.
 */
#include "characters/control/Carryable.h"

#include "characters/control/CarryingControllable.h"
#include "characters/control/Character.h"
#include "framework/groups/GroupedObject.h"
#include "framework/pools/PooledEffect.h"
#include "interaction/damage/Damageable.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace Corvantis::Control {

void Carryable::Describe(TypeBuilder<Carryable>& type) {
    type.Field("Body", &Carryable::Body)
        .Field("Collider", &Carryable::Collider)
        .Field("Grouped", &Carryable::Grouped)
        .Field("Damageable", &Carryable::Damageable)
        .Field("Trail", &Carryable::Trail)
        .Field("Offset", &Carryable::Offset)
        .Field("LockWhenThrown", &Carryable::LockWhenThrown)
        .Field("ThrownPhysicsMaterial", &Carryable::ThrownPhysicsMaterial)
        .Field("ThrowTargetEffect", &Carryable::ThrowTargetEffect)
        .Field("ThrowTargetGroundMask", &Carryable::ThrowTargetGroundMask)
        .Field("OnPickedUp", &Carryable::OnPickedUp)
        .Field("OnDropped", &Carryable::OnDropped)
        .Field("OnThrown", &Carryable::OnThrown)
        .Property("IsCarried", &Carryable::IsCarried)
        .Property("HasBeenThrown", &Carryable::HasBeenThrown);
}

// The old user has to be removed before _carrier is overwritten. A held body is not simulated, so
// physics does not work against the carrier that positions it. Release raises no event here, since
// the carrier reports drops and throws.
void Carryable::SetCarrier(Ref<CarryingControllable> carrier) {
    if (carrier == _carrier) return;
    if (_carrier && Grouped) Grouped->RemoveUser(_carrier->User());
    _carrier = carrier;
    SetSimulated(*Body, !carrier);
    if (!carrier) return;
    if (Grouped) Grouped->AddUser(carrier->User());
    OnPickedUp.Raise();
}

bool Carryable::CanBeCarriedBy(Ref<CarryingControllable> carrier) const {
    return carrier && !IsCarried() && (!Grouped || Grouped->CanBeUsedBy(carrier->User())) &&
           !(Damageable && Damageable->IsDestroyed());
}

void Carryable::NotifyThrown(CarryingControllable&) {
    if (LockWhenThrown && Grouped) Grouped->Lock();
    if (ThrownPhysicsMaterial && Collider) Collider->SetMaterial(ThrownPhysicsMaterial);
    if (Trail) Trail->Host().SetActive(true);
    // Set before the event, so listeners already see it as thrown. AttemptPickup passes over it
    // from now on.
    _hasBeenThrown = true;
    OnThrown.Raise();
}

void Carryable::TweenFrom(Vector3 offset, float duration) {
    if (Grouped) Grouped->AddUser(Host());
    SetSimulated(*Body, false);
    // From makes the move end at the current place: at local (0, 0, 0) with an offset of (0, 5,
    // 0), it starts 5 up and comes down to 0.
    Tweens::LocalMove(Host(), Host().LocalPosition() + offset, duration).From().OnComplete(this, [this] {
        // If a carrier has taken it by now, the body has to stay unsimulated.
        SetSimulated(*Body, !IsCarried());
        if (Grouped) Grouped->RemoveUser(Host());
    });
}

void Carryable::Awake() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Collider) Collider = GetComponentInChildren<Corvantis::Collider>();
    if (!Grouped) Grouped = GetComponent<Groups::GroupedObject>();
    if (!Damageable) Damageable = GetComponent<Damage::Damageable>();
    if (Collider) _physicsMaterial = Collider->Material();
}

void Carryable::OnEnable() {
    _hasBeenThrown = false;
    Body->SetVelocity({});
    Body->SetAngularVelocity({});
    if (Collider && Collider->Material() != _physicsMaterial) Collider->SetMaterial(_physicsMaterial);
    if (!Trail) return;
    // Cleared so that the next throw does not show the streak of the last one.
    Trail->Clear();
    Trail->Host().SetActive(false);
}

// SetCarried(nullptr) calls back into SetCarrier(nullptr), so both sides let go. OnDropped is not
// raised on this path.
void Carryable::OnDisable() {
    // Or one that is destroyed in the hands would still be held when the pool hands it out again.
    if (_carrier) _carrier->SetCarried(nullptr);
}

}
