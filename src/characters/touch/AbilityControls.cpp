/*
 * Keeps the touch controls for abilities in step with the creature that QuorvelManager gives as
 * current. The components here look that creature up again in their Update and keep no copy of it,
 * so a change of creature shows the next time they update. The special button takes its state from
 * the ability, while the fire control swaps between stick and button.
 */
#include "characters/touch/AbilityControls.h"

#include "characters/abilities/ChargedAbility.h"
#include "characters/quorvel/QuorvelManager.h"
#include "characters/touch/Joystick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "ui/overlays/UiSpecialBar.h"

namespace Corvantis::Ui {

using Creatures::QuorvelManager;

namespace {

Ref<Abilities::Ability> SelectedPrimaryAbility() {
    return QuorvelManager::Current() ? QuorvelManager::Current()->PrimaryAbility() : nullptr;
}

}

void UiSpecialAbility::Describe(TypeBuilder<UiSpecialAbility>& type) {
    type.Base<UiTouchButton>()
        .Field("Bar", &UiSpecialAbility::Bar)
        .Field("Button", &UiSpecialAbility::Button)
        .Field("Icon", &UiSpecialAbility::Icon)
        .Field("ActiveIconColor", &UiSpecialAbility::ActiveIconColor)
        .Field("InactiveIconColor", &UiSpecialAbility::InactiveIconColor);
}

void UiSpecialAbility::Start() {
    Button->Interactable = false;
    // Replaces the inherited default "Fire", and whatever was set in its place, so a touch holds
    // the special action.
    Action = "Special";
}

void UiSpecialAbility::Update() {
    const Ref<Creatures::Quorvel> creature = QuorvelManager::Current();
    const Ref<Abilities::ChargedAbility> ability = creature ? creature->SpecialAbility() : nullptr;
    // With no ability the button is left as it was last set; before the first one that is the
    // state from Start.
    if (!ability) return;
    Bar->SetCharacter(creature);
    Button->Interactable = ability->CanActivate();
    Icon->Color = Button->Interactable ? ActiveIconColor : InactiveIconColor;
    Icon->Sprite = ability->Icon;
}

void UiFireSelector::Describe(TypeBuilder<UiFireSelector>& type) {
    type.Field("Joystick", &UiFireSelector::Joystick)
        .Field("Button", &UiFireSelector::Button)
        .Operation("SetInteractible", &UiFireSelector::SetInteractible);
}

bool UiFireSelector::Interactible() const {
    return Joystick->Interactible();
}

// Sets both, whichever of them is showing, so the lock still holds after Update swaps them.
void UiFireSelector::SetInteractible(bool interactible) {
    Joystick->SetInteractible(interactible);
    Button->Interactable = interactible;
}

void UiFireSelector::Update() {
    const Ref<Abilities::Ability> ability = SelectedPrimaryAbility();
    if (!ability) return;
    Joystick->Host().SetActive(ability->CanAim);
    Button->Host().SetActive(!ability->CanAim);
}

void UiAbilityIcon::Describe(TypeBuilder<UiAbilityIcon>& type) {
    type.Field("Icon", &UiAbilityIcon::Icon);
}

void UiAbilityIcon::Update() {
    const Ref<Abilities::Ability> ability = SelectedPrimaryAbility();
    // Without an ability the image is hidden, whereas the fire selector keeps its last choice.
    Icon->SetEnabled(static_cast<bool>(ability));
    if (ability) Icon->Sprite = ability->Icon;
}

}
