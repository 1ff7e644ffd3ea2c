#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Corvantis::Creatures {
class Quorvel;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Pickups {

class PickupAction;

/// Something to collect. It can be taken once each time that it is enabled, and only while the round is being played.
class Pickup : public Component {
public:
    float PickupInitialCooldown = 0;  ///< Seconds of game time after each enabling.
    Ref<Pools::PooledEffect> PickedUpEffectPrefab;
    std::vector<Ref<PickupAction>> Actions;  ///< Empty: the active ones on and below this object.

    static void Describe(TypeBuilder<Pickup>& type);

    bool Useable() const { return _useable; }
    virtual void SetUseable(bool useable) { _useable = useable; }
    Ref<SceneObject> User() const { return _user; }
    bool Used() const { return static_cast<bool>(_user); }
    /// For a buff, until that ends.
    bool Using() const { return _using; }

    /// Every action has a say, even one that is switched off.
    virtual bool CanBeUsedBy(SceneObject& user) const;
    virtual bool AttemptPickup(SceneObject& user);

protected:
    void OnEnable() override;
    void OnDisable() override { _useable = false; }
    /// After the actions.
    virtual void Use(SceneObject& user) = 0;
    virtual void PickedUp();
    void StopUsing() { _using = false; }

private:
    Ref<SceneObject> _user;
    bool _useable = false;
    bool _using = false;
    float _canUseTime = 0;
};

/// A pickup for the player's creatures.
class QuorvelPickup : public Pickup {
public:
    Ref<SceneObject> Model;
    float Lifetime = 10;  ///< Seconds of game time. With 0 it neither pops up nor goes away.
    bool ShowPreviewGizmo = true;
    Color PreviewColor = Color::Green;
    BindableEvent<Ref<Creatures::Quorvel>> UsedByQuorvel;

    static void Describe(TypeBuilder<QuorvelPickup>& type);

    bool CanBeUsedBy(SceneObject& user) const override;

private:
    void OnEnable() override;
    void OnDrawGizmos() override;
    void Use(SceneObject& user) override;
    Routine LiveOutLifetime();
};

/// Offers its pickup to whatever is inside its trigger.
class PickupTrigger : public Component {
public:
    Ref<Pickups::Pickup> Pickup;  ///< Unset: the nearest on or above this object.
    LayerMask PickupMask;

    static void Describe(TypeBuilder<PickupTrigger>& type);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

/// Marks the glow on the ground below a pickup.
class PickupGroundGlow : public Component {};

}
