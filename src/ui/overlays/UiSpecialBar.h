#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class CanvasGroup;
class Image;
}

namespace Corvantis::Abilities {
class ChargedAbility;
}

namespace Corvantis::Control {
class Character;
}

namespace Corvantis::Ui::Overlays {

/// The energy of the special ability of the character that it is given, or else of the one above it.
class UiSpecialBar : public Component {
public:
    Ref<CanvasGroup> Group;  ///< Unset: the one on this object.
    Ref<Image> Bar;
    Gradient ColorForEnergyFraction;
    float EnergyFlashDuration = 1;    ///< Seconds that the punch at a change lasts.
    float EnergyPunchFactor = 0.05f;  ///< 0 or less: no punch.
    bool HideUntilHasEnergy = true;
    float HideDuration = 0.5f;  ///< Of both fades.

    static void Describe(TypeBuilder<UiSpecialBar>& type);

    Ref<Control::Character> Character() const { return _character; }
    /// None keeps the ability that it has.
    void SetCharacter(Ref<Control::Character> character);
    Ref<Abilities::ChargedAbility> SpecialAbility() const { return _specialAbility; }
    void SetSpecialAbility(Ref<Abilities::ChargedAbility> ability);

    void Show();
    void Hide();

private:
    void Start() override;
    void Update() override;
    void OnEnergyChanged();

    Ref<Control::Character> _character;
    Ref<Abilities::ChargedAbility> _specialAbility;
};

}
