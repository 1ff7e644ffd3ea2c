#pragma once

#include "characters/control/ControllableBehaviour.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Abilities {
class Ability;
class ChargedAbility;
}

namespace Corvantis::Ground {
class Groundable;
}

namespace Corvantis::Control {

class ControllableAnimator;

enum class CharacterAttachmentPoint { Mouth, Feet, LeftHand, RightHand, Weapon };

/// The root of a creature or a machine. When it wakes it finds the parts that are unset, and makes its abilities.
class Character : public ControllableBehaviour {
public:
    Ref<Rigidbody> Body;
    Ref<Corvantis::Collider> Collider;
    Ref<SceneObject> Avatar;  ///< The visual, which turns while the body does not. Unset: the child of that name.
    Ref<SceneObject> Feet;    ///< Unset: this object.
    Ref<SceneObject> LeftHand, RightHand, Mouth, Weapon;
    Ref<Damage::Damageable> Damageable;
    Ref<ControllableAnimator> Animator;
    Ref<Ground::Groundable> Groundable;
    Ref<SceneObject> Hud;
    std::string Id;
    Ref<SceneObject> Abilities;  ///< Their parent. Unset: this object.
    Ref<Corvantis::Abilities::Ability> PrimaryAbilityPrefab;
    Ref<Corvantis::Abilities::ChargedAbility> SpecialAbilityPrefab;

    static void Describe(TypeBuilder<Character>& type);

    Ref<Corvantis::Abilities::Ability> PrimaryAbility() const { return _primaryAbility; }
    Ref<Corvantis::Abilities::ChargedAbility> SpecialAbility() const { return _specialAbility; }
    float Health() const;
    /// Always true without a Groundable.
    bool Grounded() const;
    Ref<SceneObject> GetAttachmentPoint(CharacterAttachmentPoint point) const;

    /// Glides in from that far away to where it stands now, passing through everything.
    void TweenFrom(Vector3 offset, float duration);

protected:
    void Awake() override;
    virtual void PopulateComponents();
    void UpdateControllable(Control::Controller&) override {}

private:
    Ref<Corvantis::Abilities::Ability> _primaryAbility;
    Ref<Corvantis::Abilities::ChargedAbility> _specialAbility;
};

/// A body that is not simulated is kinematic and touches nothing, so that a sequence can move it freely.
void SetSimulated(Rigidbody& body, bool simulated);

}
