#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Corvantis::Util {

/// What the components that animate a model's scale have in common. Disabling one puts the scale back.
class ScaledModel : public Component {
public:
    Ref<SceneObject> Model;  ///< Unset: this object.

    static void Describe(TypeBuilder<ScaledModel>& type);

protected:
    ScaledModel() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Replaces the model's tweens by one to a fraction of the scale that it was authored with.
    Tween ScaleModelTo(float fraction, float duration);

private:
    std::optional<Vector3> _modelScale;
};

/// Pops a model up and shrinks it away. It starts out counting as visible.
class SetActiveTweened : public ScaledModel {
public:
    float HideDuration = 0.25f;
    float HideDelay = 0;
    float ShowDuration = 0.25f;
    float ShowDelay = 0;
    BindableEvent<> OnShow;
    BindableEvent<> OnHide;

    static void Describe(TypeBuilder<SetActiveTweened>& type);

    bool IsVisible() const { return _visible; }
    void SetVisible(bool value) { value ? Show() : Hide(); }
    void Show();
    void Hide();

private:
    bool _visible = true;
};

class TweenedScale : public ScaledModel {
public:
    float Duration = 0.25f;
    Corvantis::Ease Ease = Corvantis::Ease::InOutQuad;

    static void Describe(TypeBuilder<TweenedScale>& type);

    /// Clamped to 0..1.
    void SetScaleFraction(float value);
};

}
