/*
 * Animates a model's scale relative to the scale it had when first enabled. ScaledModel records
 * that scale and owns the single tween; the other two classes ask it for a fraction and then set
 * delay, easing and completion on the tween returned.
 */
#include "framework/behaviours/TweenedScale.h"

namespace Corvantis::Util {

void ScaledModel::Describe(TypeBuilder<ScaledModel>& type) {
    type.Field("Model", &ScaledModel::Model);
}

void ScaledModel::OnEnable() {
    if (!Model) Model = Host();
    // Taken once only: a later enabling may find the model shrunk, and recording that would lose
    // the authored scale.
    if (!_modelScale) _modelScale = Model->LocalScale();
}

void ScaledModel::OnDisable() {
    if (!Model) return;
    Tweens::Kill(Model);
    Model->SetLocalScale(*_modelScale);
}

Tween ScaledModel::ScaleModelTo(float fraction, float duration) {
    Tweens::Kill(Model);
    // A model authored at (2, 2, 2) with fraction 0.5 goes to (1, 1, 1). Before the first
    // enabling, the fraction applies to a scale of 1.
    return Tweens::Scale(*Model, _modelScale.value_or(Vector3(1)) * fraction, duration);
}

void SetActiveTweened::Describe(TypeBuilder<SetActiveTweened>& type) {
    type.Base<ScaledModel>()
        .Field("HideDuration", &SetActiveTweened::HideDuration)
        .Field("HideDelay", &SetActiveTweened::HideDelay)
        .Field("ShowDuration", &SetActiveTweened::ShowDuration)
        .Field("ShowDelay", &SetActiveTweened::ShowDelay)
        .Field("OnShow", &SetActiveTweened::OnShow)
        .Field("OnHide", &SetActiveTweened::OnHide)
        .Property("IsVisible", &SetActiveTweened::IsVisible)
        .Operation("SetVisible", &SetActiveTweened::SetVisible)
        .Operation("Show", &SetActiveTweened::Show)
        .Operation("Hide", &SetActiveTweened::Hide);
}

void SetActiveTweened::Show() {
    if (std::exchange(_visible, true)) return;
    // False when Show overtakes a Hide that has not finished: the model then grows from its
    // present size, and OnShow is not raised.
    const bool appears = !Model || !Model->ActiveSelf();
    if (Model) {
        // Zeroed before activation, so that the model does not flash up at its old size.
        if (appears) Model->SetLocalScale({});
        Model->SetActive(true);
        ScaleModelTo(1, ShowDuration).SetDelay(ShowDelay).SetEase(Ease::OutBack);
    }
    if (appears) OnShow.Raise();
}

void SetActiveTweened::Hide() {
    if (!std::exchange(_visible, false)) return;
    if (Model) {
        const auto deactivate = [model = Model] { model->SetActive(false); };
        ScaleModelTo(0, HideDuration).SetDelay(HideDelay).SetEase(Ease::InBack).OnComplete(Model, deactivate);
    }
    // Raised as the shrinking begins, not when the model is switched off.
    if (!Model || Model->ActiveSelf()) OnHide.Raise();
}

void TweenedScale::Describe(TypeBuilder<TweenedScale>& type) {
    type.Base<ScaledModel>()
        .Field("Duration", &TweenedScale::Duration)
        .Field("Ease", &TweenedScale::Ease)
        .Operation("SetScaleFraction", &TweenedScale::SetScaleFraction);
}

void TweenedScale::SetScaleFraction(float value) {
    if (Model) ScaleModelTo(Clamp01(value), Duration).SetEase(Ease);
}

}
