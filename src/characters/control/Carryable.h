#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class ParticleSystem;
class PhysicsMaterial;
class Rigidbody;
}

namespace Corvantis::Damage {
class Damageable;
}

namespace Corvantis::Groups {
class GroupedObject;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Control {

class CarryingControllable;

/// Something that characters can pick up. Once thrown it stays where it falls, until it is enabled again. Unset parts
/// are looked for on its object when it wakes.
class Carryable : public Component {
public:
    Ref<Rigidbody> Body;
    Ref<Corvantis::Collider> Collider;
    Ref<Groups::GroupedObject> Grouped;
    Ref<Damage::Damageable> Damageable;
    Ref<ParticleSystem> Trail;  ///< On an object of its own, which is active from the throw on.
    Vector3 Offset;             ///< From between the carrier's hands, along its avatar's axes.
    bool LockWhenThrown = true;
    Ref<PhysicsMaterial> ThrownPhysicsMaterial;
    Ref<Pools::PooledEffect> ThrowTargetEffect;  ///< Marks the ground that it is thrown at.
    LayerMask ThrowTargetGroundMask;             ///< Empty: the ground layer.
    BindableEvent<> OnPickedUp, OnDropped, OnThrown;

    static void Describe(TypeBuilder<Carryable>& type);

    Ref<CarryingControllable> Carrier() const { return _carrier; }
    /// Does not tell the carrier; CarryingControllable::SetCarried does both sides.
    void SetCarrier(Ref<CarryingControllable> carrier);
    bool IsCarried() const { return static_cast<bool>(_carrier); }
    bool CanThrow() const { return IsCarried(); }
    bool HasBeenThrown() const { return _hasBeenThrown; }
    bool CanBeCarriedBy(Ref<CarryingControllable> carrier) const;

    void NotifyThrown(CarryingControllable& thrower);
    void NotifyDropped() { OnDropped.Raise(); }
    /// Glides in from that far away to where it is now. On the way it is its own user, and touches nothing.
    void TweenFrom(Vector3 offset, float duration);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<CarryingControllable> _carrier;
    Ref<PhysicsMaterial> _physicsMaterial;  ///< The collider's own.
    bool _hasBeenThrown = false;
};

using CarryableEvent = BindableEvent<Ref<Carryable>>;

}
