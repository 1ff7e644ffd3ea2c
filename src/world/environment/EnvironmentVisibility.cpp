/*
 * Compares each pollution sample with a range and calls `Show` or `Hide`, which return at once
 * when `_visible` already agrees. The first sample sets the state without tween or effect and
 * records the model's scale, to which later shows and `OnDisable` return. Distance from the
 * camera's focus decides on the tween and on the effect, each by its own threshold. `_visible`
 * flips at once, whereas the model stays active until a hiding tween has ended.
 */
#include "world/environment/EnvironmentVisibility.h"

#include "characters/cameras/CameraController.h"
#include "framework/pools/ObjectPool.h"
#include "platform/tween/Tween.h"

namespace Corvantis::Environment {

using Cameras::CameraController;
using Pools::ObjectPool;

void EnvironmentVisibility::Describe(TypeBuilder<EnvironmentVisibility>& type) {
    type.Field("Model", &EnvironmentVisibility::Model)
        .Field("VisibleRange", &EnvironmentVisibility::VisibleRange)
        .Field("AnimationDistanceThreshold", &EnvironmentVisibility::AnimationDistanceThreshold)
        .Field("HideDuration", &EnvironmentVisibility::HideDuration)
        .Field("HideDelay", &EnvironmentVisibility::HideDelay)
        .Field("ShowDuration", &EnvironmentVisibility::ShowDuration)
        .Field("ShowDelay", &EnvironmentVisibility::ShowDelay)
        .Field("EffectDistanceThreshold", &EnvironmentVisibility::EffectDistanceThreshold)
        .Field("ShowEffect", &EnvironmentVisibility::ShowEffect)
        .Field("HideEffect", &EnvironmentVisibility::HideEffect)
        .Field("OnShowInitial", &EnvironmentVisibility::OnShowInitial)
        .Field("OnHideInitial", &EnvironmentVisibility::OnHideInitial)
        .Field("OnShow", &EnvironmentVisibility::OnShow)
        .Field("OnHide", &EnvironmentVisibility::OnHide)
        .Property("IsVisible", &EnvironmentVisibility::IsVisible)
        .Operation("Show", &EnvironmentVisibility::Show)
        .Operation("Hide", &EnvironmentVisibility::Hide);
}

void EnvironmentVisibility::InitEnvironment(EnvironmentState state) {
    _visible = InRange(state);
    if (Model) {
        _modelScale = Model->LocalScale();
        Model->SetActive(_visible);
    }
    _visible ? OnShowInitial.Raise() : OnHideInitial.Raise();
}

void EnvironmentVisibility::UpdateVisibility(EnvironmentState state) {
    InRange(state) ? Show() : Hide();
}

bool EnvironmentVisibility::InRange(EnvironmentState state) const {
    return VisibleRange.x <= state.Pollution && state.Pollution <= VisibleRange.y;
}

void EnvironmentVisibility::Show() {
    if (_visible) return;
    const float distance = DistanceFromFocus();
    const bool animated = distance <= AnimationDistanceThreshold;
    bool appears = true;
    if (Model) {
        // A model that is still active is usually in the middle of hiding. It then grows from its
        // present scale instead of starting again from nothing.
        appears = !Model->ActiveSelf();
        // A hide that is cut short turns round at once.
        const bool wasTweening = Tweens::IsTweening(Model);
        // Set before the model is switched on, so that it does not stand at full size during the
        // delay.
        if (animated && appears) Model->SetLocalScale({});
        Model->SetActive(true);
        // Comes after `wasTweening` is read and before the new tween starts, or the old hide would
        // go on shrinking the model.
        Tweens::Kill(Model);
        if (animated) {
            Tweens::Scale(*Model, _modelScale, ShowDuration)
                .SetDelay(wasTweening ? 0 : ShowDelay)
                .SetEase(Ease::OutBack);
        } else {
            Model->SetLocalScale(_modelScale);
        }
    }
    if (appears) {
        OnShow.Raise();
        SpawnEffect(ShowEffect, distance);
    }
    _visible = true;
}

void EnvironmentVisibility::Hide() {
    if (!_visible) return;
    const float distance = DistanceFromFocus();
    bool disappears = true;
    if (Model) {
        disappears = Model->ActiveSelf();
        Tweens::Kill(Model);
        if (distance <= AnimationDistanceThreshold) {
            // The model must stay active while it shrinks; switching it off is left to the
            // completion.
            Tweens::Scale(*Model, {}, HideDuration).SetDelay(HideDelay).SetEase(Ease::InBack).OnComplete(this, [this] {
                OnHideModelComplete();
            });
        } else {
            // A show that was cut short may leave the scale part-way. That does no harm, because
            // `Show` sets or tweens it anew.
            Model->SetActive(false);
        }
    }
    if (disappears) {
        OnHide.Raise();
        SpawnEffect(HideEffect, distance);
    }
    _visible = false;
}

void EnvironmentVisibility::OnHideModelComplete() {
    if (Model) Model->SetActive(false);
}

void EnvironmentVisibility::OnDisable() {
    if (!Model) return;
    Tweens::Kill(Model);
    // Puts back the full scale, since `InitEnvironment` reads it again when the object returns and
    // would otherwise record a half-shrunk one.
    Model->SetLocalScale(_modelScale);
}

float EnvironmentVisibility::DistanceFromFocus() const {
    const Ref<CameraController> controller = CameraController::Instance();
    return controller ? controller->DistanceFromFocus(Host()) : 0;
}

void EnvironmentVisibility::SpawnEffect(Ref<Pools::PooledEffect> effect, float distance) {
    if (effect && distance <= EffectDistanceThreshold) ObjectPool::GetEffectAt(effect, Host(), Host(), false);
}

}
