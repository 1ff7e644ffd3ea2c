#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace Corvantis {

/// Spins, pulses and bobs a model while the renderer beside it is in view. The model must rest at its parent's pose.
/// Durations are seconds of game time.
class PickupTweens : public Component {
public:
    Ref<SceneObject> Transform;  ///< Unset: this object.
    bool ApplyRotation = true;
    bool OverrideRotation = false;  ///< A model that does not spin is turned to `WorldRotation`.
    Vector3 WorldRotation;
    float RotateDuration = 5;
    bool ApplyScale = false;
    float ScaleTo = 1.1f;
    float ScaleDuration = 1;
    Ease ScaleEase = Ease::OutBack;
    bool ApplyBob = true;
    float BobHeight = 0.25f;
    float BobDuration = 1;

    static void Describe(TypeBuilder<PickupTweens>& type);

    void Play();
    void Kill();

private:
    void Awake() override;
    /// Deactivation gives no notice of leaving the view, and the tweens would pile up with each use.
    void OnDisable() override { Kill(); }
    void OnBecameVisible() override { Play(); }
    void OnBecameInvisible() override { Kill(); }
};

}
