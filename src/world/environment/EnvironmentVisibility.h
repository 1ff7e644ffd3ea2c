#pragma once

#include "framework/pools/PooledEffect.h"
#include "world/environment/EnvironmentObject.h"

namespace Corvantis::Environment {

/// Shows a model while the pollution is within a range, and hides it outside. Near the camera's focus the model pops up
/// and shrinks away, and effects mark the change; farther off it simply comes and goes.
class EnvironmentVisibility : public EnvironmentBehaviour {
public:
    Ref<SceneObject> Model;                 ///< Unset: only the events and effects.
    Vector2 VisibleRange{0, 0.5f};          ///< Both ends included.
    float AnimationDistanceThreshold = 30;  ///< From the focus. Farther off the model is not tweened.
    float HideDuration = 0.25f;
    float HideDelay = 0;
    float ShowDuration = 0.25f;
    float ShowDelay = 0;
    float EffectDistanceThreshold = 30;
    Ref<Pools::PooledEffect> ShowEffect;
    Ref<Pools::PooledEffect> HideEffect;
    BindableEvent<> OnShowInitial;  ///< When its object first samples, or comes back from the pool.
    BindableEvent<> OnHideInitial;
    BindableEvent<> OnShow;
    BindableEvent<> OnHide;

    static void Describe(TypeBuilder<EnvironmentVisibility>& type);

    void InitEnvironment(EnvironmentState state) override;
    void UpdateEnvironmentSliced(EnvironmentState state) override { UpdateVisibility(state); }
    void UpdateEnvironmentPerFrame(EnvironmentState state) override { UpdateVisibility(state); }

    bool IsVisible() const { return _visible; }
    void UpdateVisibility(EnvironmentState state);
    void Show();
    void Hide();
    void OnHideModelComplete();

private:
    void OnDisable() override;

    bool InRange(EnvironmentState state) const;
    /// 0 in a scene without a camera controller, where everything counts as near.
    float DistanceFromFocus() const;
    void SpawnEffect(Ref<Pools::PooledEffect> effect, float distance);

    bool _visible = true;
    Vector3 _modelScale{1, 1, 1};  ///< As authored.
};

}
