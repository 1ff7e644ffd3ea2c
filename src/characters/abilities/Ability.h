#pragma once

#include "characters/control/Character.h"

namespace Corvantis {
class Sprite;
}

namespace Corvantis::Abilities {

/// Something that a character does on command. It sits below the character, and shares its controller.
class Ability : public Control::ControllableBehaviour {
public:
    Ref<Sprite> Icon;
    std::string InputAction = "Fire";
    bool CanAim = true;                 ///< The touch controls offer a stick for it rather than a button.
    Ref<Control::Character> Character;  ///< Unset: the nearest above it.

    static void Describe(TypeBuilder<Ability>& type);

    virtual bool HasCooldown() const = 0;
    virtual bool CoolingDown() const = 0;
    /// The share of the cool-down that is left.
    virtual float CooldownFraction() const = 0;
    virtual bool Using() const = 0;
    virtual bool Recharging() const = 0;
    virtual float EnergyFraction() const = 0;

    /// These do nothing for an empty name, or without an animator.
    void SetAnimatorBool(std::string_view name, bool value);
    void SetAnimatorTrigger(std::string_view name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowController() { SetController(Character->Controller()); }
};

using AbilityEventHandler = Event<Ability&>;

/// Lets an ability's events set a parameter of its character's animator.
class AbilityAnimation : public Component {
public:
    std::string Name;
    Ref<Abilities::Ability> Ability;  ///< Unset: the nearest above it.

    static void Describe(TypeBuilder<AbilityAnimation>& type);

    void SetBool(bool value);
};

/// Moves a part of an ability onto its character's body.
class AbilityAttachment : public Component {
public:
    Ref<Abilities::Ability> Ability;  ///< Unset: the nearest above it.
    Control::CharacterAttachmentPoint AttachmentPoint = Control::CharacterAttachmentPoint::Mouth;

    static void Describe(TypeBuilder<AbilityAttachment>& type);

private:
    void OnEnable() override;
};

}
