/*
 * Animates the rows of a menu and pulses its close control. AnimateIn is left to the derived
 * class, which calls it when enabled, while the way out is tied to the view's OnHide. Both
 * directions share MoveRows. The tweens run in real time because the options menu sets the game's
 * time scale to 0 while it is open.
 */
#include "ui/menus/OptionsMenuModel.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis::Ui {
namespace {

constexpr Vector3 HiddenRowScale{0.1f};
constexpr float PulseDuration = 0.75f;

// Fades run on the group, moves and scales on its object, so both have to be stopped before new
// tweens start.
void StopTweens(CanvasGroup& group) {
    Tweens::Kill(group);
    Tweens::Kill(group.Host());
}

}

void RowMenuModel::Describe(TypeBuilder<RowMenuModel>& type) {
    type.Field("MenuView", &RowMenuModel::MenuView)
        .Field("Close", &RowMenuModel::Close)
        .Field("Options", &RowMenuModel::Options);
}

void RowMenuModel::Awake() {
    if (!MenuView) MenuView = GetComponent<Ui::MenuView>();
    MenuView->OnHide.Add(this, &RowMenuModel::AnimateOut);
}

void RowMenuModel::AnimateIn() {
    MoveRows(/*in*/ true);
    PulseClose();
}

void RowMenuModel::AnimateOut() {
    MoveRows(/*in*/ false);
}

void RowMenuModel::MoveRows(bool in) {
    float delay = 0;
    for (const Ref<CanvasGroup> row : Options) {
        // A skipped row adds no delay, so the others follow each other without a gap.
        if (!IsAnimated(*row)) continue;
        SceneObject& object = row->Host();
        StopTweens(*row);
        // Only the way in sets a starting pose. The way out starts from wherever the row is, even
        // halfway in.
        if (in) {
            row->Alpha = 0;
            object.SetLocalPosition({AnimateInXOffset, object.LocalPosition().y, object.LocalPosition().z});
            object.SetLocalScale(HiddenRowScale);
        }
        // The third animated row waits 0.2 seconds and arrives at 0.45.
        const auto timed = [&](Tween tween) { return tween.SetDelay(delay).SetRealtime(); };
        timed(Tweens::Fade(*row, in ? 1 : 0, AnimateInDuration));
        timed(Tweens::LocalMoveX(object, in ? 0 : AnimateInXOffset, AnimateInDuration)).SetEase(Ease::OutBack);
        timed(Tweens::Scale(object, in ? Vector3(1) : HiddenRowScale, AnimateInDuration)).SetEase(Ease::OutBack);
        delay += AnimateDelayPerOption;
    }
}

void RowMenuModel::PulseClose() {
    StopTweens(*Close);
    // A stopped loop may leave the control anywhere between its ends. Starting again from 1 keeps
    // the pulse between 1 and 0.75 in alpha, and between 1 and 1.05 in scale.
    Close->Alpha = 1;
    Close->Host().SetLocalScale(Vector3(1));
    const auto looped = [](Tween tween) { return tween.SetLoops(Tween::Forever, LoopType::Yoyo).SetRealtime(); };
    looped(Tweens::Fade(*Close, 0.75f, PulseDuration));
    looped(Tweens::Scale(Close->Host(), Vector3(1.05f), PulseDuration)).SetEase(Ease::InOutQuad);
}

void OptionsMenuModel::OnEnable() {
    AnimateIn();
    Time::SetScale(0);
}

bool OptionsMenuModel::IsAnimated(const CanvasGroup& row) const {
    // Asks for the row's own switch, whatever the state of its parents.
    return row.Host().ActiveSelf();
}

}
