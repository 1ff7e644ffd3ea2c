/*
 * Shows the energy of a special ability as a coloured bar that can come and go with that energy.
 * SetCharacter ties Hide to the destruction of the character's damageable and passes the ability
 * on to SetSpecialAbility, which subscribes to its energy changes. Update copies the fraction
 * without smoothing, while OnEnergyChanged decides about showing, hiding and punching.
 */
#include "ui/overlays/UiSpecialBar.h"

#include "characters/abilities/ChargedAbility.h"
#include "characters/control/Character.h"
#include "interaction/damage/Damageable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "ui/widgets/Punch.h"

namespace Corvantis::Ui::Overlays {

void UiSpecialBar::Describe(TypeBuilder<UiSpecialBar>& type) {
    type.Field("Group", &UiSpecialBar::Group)
        .Field("Bar", &UiSpecialBar::Bar)
        .Field("ColorForEnergyFraction", &UiSpecialBar::ColorForEnergyFraction)
        .Field("EnergyFlashDuration", &UiSpecialBar::EnergyFlashDuration)
        .Field("EnergyPunchFactor", &UiSpecialBar::EnergyPunchFactor)
        .Field("HideUntilHasEnergy", &UiSpecialBar::HideUntilHasEnergy)
        .Field("HideDuration", &UiSpecialBar::HideDuration);
}

void UiSpecialBar::Start() {
    if (!_character) SetCharacter(GetComponentInParent<Control::Character>());
    if (!Group) Group = GetComponent<CanvasGroup>();
    if (!HideUntilHasEnergy) return;
    // The bar starts out hidden, and OnEnergyChanged shows it at the next change that leaves the
    // ability with energy.
    Host().SetActive(false);
    if (Group) Group->Alpha = 0;
}

void UiSpecialBar::Update() {
    if (!_specialAbility) return;
    Bar->FillAmount = _specialAbility->EnergyFraction();
    Bar->Color = ColorForEnergyFraction.Evaluate(Bar->FillAmount);
}

void UiSpecialBar::SetCharacter(Ref<Control::Character> character) {
    if (character == _character) return;
    if (_character && _character->Damageable) _character->Damageable->OnDestroyed.Remove(this);
    _character = character;
    if (!_character) return;
    if (_character->Damageable) _character->Damageable->OnDestroyed.Add(this, &UiSpecialBar::Hide);
    SetSpecialAbility(_character->SpecialAbility());
    // Nothing else would bring back a bar that went with its last character.
    if (!HideUntilHasEnergy && (!Host().ActiveSelf() || Tweens::IsTweening(Group))) Show();
}

void UiSpecialBar::SetSpecialAbility(Ref<Abilities::ChargedAbility> ability) {
    if (ability == _specialAbility) return;
    if (_specialAbility) _specialAbility->OnEnergyChanged.Remove(this);
    _specialAbility = ability;
    if (!_specialAbility) return;
    _specialAbility->OnEnergyChanged.Add(this, &UiSpecialBar::OnEnergyChanged);
    // Treating the new ability as a change makes the bar fit it now, not just when its energy next
    // moves.
    OnEnergyChanged();
}

void UiSpecialBar::OnEnergyChanged() {
    // Whether the bar is shown is read before Show can change it, so a bar that has just appeared
    // gets no punch on top of its own entrance.
    const bool hasEnergy = _specialAbility->HasEnergy(), isShown = Host().ActiveSelf();
    if (HideUntilHasEnergy && hasEnergy != isShown) hasEnergy ? Show() : Hide();
    if (hasEnergy && isShown && Group && EnergyPunchFactor > 0) {
        Punch(Group->Host(), EnergyFlashDuration, EnergyPunchFactor);
    }
}

void UiSpecialBar::Show() {
    Host().SetActive(true);
    if (!Group) return;
    Tweens::Kill(Group);
    Group->Alpha = HideDuration > 0 ? 0 : 1;
    if (HideDuration <= 0) return;
    Tweens::Fade(*Group, 1, HideDuration);
    // An older tween on this object would work against the new scale. The bar then grows from a
    // tenth of its size, slightly past full size, and settles there.
    Tweens::Kill(Group->Host());
    Group->Host().SetLocalScale(Vector3(0.1f));
    Tweens::Scale(Group->Host(), Vector3(1), 0.5f).SetEase(Ease::OutBack);
}

void UiSpecialBar::Hide() {
    // A tween already running on the group, in either direction, makes this switch the object off
    // at once. A second call 0.2 seconds into a fade of 0.5 thus cuts it short.
    if (!Group || HideDuration <= 0 || Tweens::IsTweening(Group)) return Host().SetActive(false);
    Tweens::Fade(*Group, 0, HideDuration).OnComplete(this, [this] { Host().SetActive(false); });
}

}
