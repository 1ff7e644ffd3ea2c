#pragma once

#include "characters/quorvel/Element.h"
#include "framework/behaviours/EventRelays.h"

namespace Corvantis::Creatures {
class Quorvel;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Targeting {

/// Lets the creatures of some elements pass through a collider.
class QuorvelColliderFilter : public Component {
public:
    Ref<Corvantis::Collider> Collider;  ///< Unset: the one on this object.
    std::vector<Creatures::Element> IgnoredElements;

    static void Describe(TypeBuilder<QuorvelColliderFilter>& type);

    bool IsCollisionIgnored(const Creatures::Quorvel& creature) const;
    void UpdateCollisionFilter(Ref<Creatures::Quorvel> creature);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes characters jump: a jump pad.
class JumpOnCommand : public Component {
public:
    bool ApplyOnTriggerEnter = true;
    Corvantis::LayerMask LayerMask;
    float JumpFraction = 1;

    static void Describe(TypeBuilder<JumpOnCommand>& type);

    void Jump(Ref<SceneObject> object);

private:
    void OnTriggerEnter(Collider& other) override;
};

class TriggerEnterEvent : public Component {
public:
    bool FireOnce = true;  ///< In its whole life, however often it is enabled.
    Corvantis::LayerMask LayerMask = Corvantis::LayerMask::Everything();
    Ref<Pools::PooledEffect> TriggerEnterEffect;
    BindableEvent<> TriggerEnter;
    Events::GameObjectEvent ObjectEnter;  ///< Comes second, with the collider's object.

    static void Describe(TypeBuilder<TriggerEnterEvent>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    bool _fired = false;
};

}
