#pragma once

#include "characters/touch/TouchControls.h"

namespace Corvantis {
class Button;
class Image;
}

namespace Corvantis::Ui {

class Joystick;

namespace Overlays {
class UiSpecialBar;
}

/// The button of the selected creature's special ability, with its icon and its energy.
class UiSpecialAbility : public UiTouchButton {
public:
    Ref<Overlays::UiSpecialBar> Bar;
    Ref<Corvantis::Button> Button;
    Ref<Image> Icon;
    Color ActiveIconColor = Color::White;
    Color InactiveIconColor = Color::White.WithAlpha(0.5f);

    static void Describe(TypeBuilder<UiSpecialAbility>& type);

private:
    void Start() override;
    void Update() override;
};

/// Shows the stick for a primary ability that can be aimed, and otherwise the button.
class UiFireSelector : public Component {
public:
    Ref<Ui::Joystick> Joystick;
    Ref<Corvantis::Button> Button;

    static void Describe(TypeBuilder<UiFireSelector>& type);

    bool Interactible() const;
    void SetInteractible(bool interactible);

private:
    void Update() override;
};

/// Shows the icon of the selected creature's primary ability.
class UiAbilityIcon : public Component {
public:
    Ref<Image> Icon;

    static void Describe(TypeBuilder<UiAbilityIcon>& type);

private:
    void Update() override;
};

}
