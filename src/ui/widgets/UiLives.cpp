/*
 * Shows a player's lives as a row of icons that grow, shrink and fade. While enabled, UiLives
 * listens to the player of the round; a change of lives runs UpdateLifeIcons, which first settles
 * whether the row shows at all and then gives the icons their states. The fade of the row calls
 * UpdateLifeIcons once more at its end. UiLifeIcon animates only a real change of state.
 */
#include "ui/widgets/UiLives.h"

#include "characters/players/Player.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis {
namespace {

constexpr Vector3 OffScale{0.1f};

}

void UiLifeIcon::Describe(TypeBuilder<UiLifeIcon>& type) {
    type.Field("Icon", &UiLifeIcon::Icon)
        .Field("Glow", &UiLifeIcon::Glow)
        .Field("Burst", &UiLifeIcon::Burst)
        .Field("TurnOnDuration", &UiLifeIcon::TurnOnDuration)
        .Field("TurnOffDuration", &UiLifeIcon::TurnOffDuration)
        .Property("IsOn", &UiLifeIcon::_on);
}

void UiLifeIcon::SetOn(bool on, bool animated) {
    // A refresh that brings the same state stops here, so it does not restart an animation.
    if (std::exchange(_on, on) != on) on ? TurnOn(animated) : TurnOff(animated);
}

void UiLifeIcon::TurnOn(bool animated) {
    SceneObject& icon = Icon->Host();
    icon.SetActive(true);
    // A shrink may still be running from TurnOff; left alone, it would work against the new scale
    // and deactivate the icon at its end.
    Tweens::Kill(icon);
    icon.SetLocalScale(animated ? OffScale : Vector3(1));
    if (animated) Tweens::Scale(icon, Vector3(1), TurnOnDuration).SetEase(Ease::OutBack);
    Glow->Host().SetActive(true);
    Burst->Host().SetActive(animated);
}

void UiLifeIcon::TurnOff(bool animated) {
    SceneObject& icon = Icon->Host();
    Glow->Host().SetActive(false);
    if (!animated) return icon.SetActive(false);
    Tweens::Kill(icon);
    // The icon stays active until it has shrunk, or the animation would not be seen.
    Tweens::Scale(icon, OffScale, TurnOffDuration).SetEase(Ease::InBack).OnComplete(icon, [&icon] {
        icon.SetActive(false);
    });
}

}

namespace Corvantis::Ui {

void UiLives::Describe(TypeBuilder<UiLives>& type) {
    type.Field("Icons", &UiLives::Icons)
        .Field("Group", &UiLives::Group)
        .Property("Showing", &UiLives::Showing)
        .Operation("SetVisible", &UiLives::SetVisible);
}

void UiLives::Awake() {
    // Matches _showing, which starts false, so the first SetShowing(true) fades in from nothing.
    Group->Alpha = 0;
}

void UiLives::OnEnable() {
    _player = Gameplay::GameplayRound::Player();
    if (_player) _player->LivesChanged.Add(this, &UiLives::UpdateLifeIcons);
    // Catches up with what changed while nobody was listening.
    UpdateLifeIcons();
}

void UiLives::OnDisable() {
    if (_player) _player->LivesChanged.Remove(this);
}

void UiLives::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible) UpdateLifeIcons();
}

void UiLives::UpdateShowing() {
    SetShowing(_player && _player->HasLimitedLives() && _visible);
}

void UiLives::SetShowing(bool showing) {
    if (std::exchange(_showing, showing) == showing) return;
    Tweens::Kill(Group);
    Tweens::Fade(*Group, showing ? 1 : 0, 0.5f).OnComplete(this, [this] { UpdateLifeIcons(); });
}

void UiLives::UpdateLifeIcons() {
    UpdateShowing();
    if (!_player) return;
    const Ref<Gameplay::GameplayRound> round = Gameplay::GameplayManager::CurrentRound();
    // The lives dealt out around the start of a round appear at once, without effects.
    const bool animated = round->IsPlaying() && round->TimeElapsed() >= 1;
    const int32_t slots = _player->HasLimitedLives() ? _player->MaxLives() : 0;
    for (int32_t index = 0; index < std::ssize(Icons); ++index) {
        // During a fade the icons beyond the slots stay active too, so that a row which has just
        // lost its limit can still be seen fading out. With 2 of 3 lives and five icons, 0 and 1
        // are on, 2 is off but keeps its place, and 3 and 4 are inactive once no fade runs.
        Icons[index]->Host().SetActive(index < slots || Tweens::IsTweening(Group));
        Icons[index]->SetOn(index < _player->Lives(), animated);
    }
}

}
