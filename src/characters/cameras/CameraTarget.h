#pragma once

#include "framework/updates/UpdateBehaviour.h"

namespace Corvantis {
class TargetGroup;
}

namespace Corvantis::Damage {
class Damageable;
}

namespace Corvantis::Cameras {

/// A point of interest that the follow camera leans towards while the creature is near. Its weight fades in and out.
class CameraTarget : public Updates::UpdateBehaviour {
public:
    Ref<SceneObject> Transform;  ///< What is framed. Unset: this object.
    float ActivationCheckInterval = 1;
    bool ActivationAllowed = true;
    bool HasActivationDistance = true;
    float ActivationDistance = 10;
    bool CleanupWhenDetached = true;  ///< Once detached it fades out and goes back to the pool.
    float BaseWeight = 0.1f;
    bool UseWeightForDistance = false;
    Curve WeightForDistance;  ///< A factor, over the distance as a fraction of ActivationDistance.
    float WeightSmoothTime = 0.25f;
    float DeactivationWeightThreshold = 0.001f;
    float Radius = 0;

    static void Describe(TypeBuilder<CameraTarget>& type);

    /// The selected creature, or else the camera's own focus.
    static Vector3 Focus();
    float DistanceFromFocus() const { return Distance(Transform->Position(), Focus()); }

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    /// It is registered with the camera controller.
    bool Active() const { return _active; }
    void SetActive(bool active);
    bool ShouldBeActive() const;

    void Attach(Ref<SceneObject> parent) { Host().SetParent(parent, /*keepWorldPose*/ false); }
    void Detach();

    void SetActivationAllowed(bool allowed) { ActivationAllowed = allowed; }
    void AllowActivation() { SetActivationAllowed(true); }
    void DisallowActivation() { SetActivationAllowed(false); }
    void SetActivationAllowedWithDelay(bool allowed, float delay) { StartRoutine(AllowAfter(allowed, delay)); }
    void AllowActivationWithDelay(float delay) { SetActivationAllowedWithDelay(true, delay); }
    void DisallowActivationWithDelay(float delay) { SetActivationAllowedWithDelay(false, delay); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateSliced() override;
    void UpdatePerFrame() override;
    Routine AllowAfter(bool allowed, float delay);

    float _weight = 0;
    float _weightSmoothingVelocity = 0;
    bool _active = false;
    bool _detached = false;
    float _nextActivationCheck = 0;
};

/// Puts a pooled camera target on its object once that is near the focus, and leaves it behind when the object dies.
class CameraTargetAttacher : public Updates::UpdateBehaviour {
public:
    Ref<SceneObject> Transform;          ///< Unset: this object.
    Ref<Damage::Damageable> Damageable;  ///< Unset: the nearest on or above it, if any.
    float AttachmentCheckInterval = 1;
    float AttachmentDistance = 20;
    Ref<CameraTarget> CameraTargetPrefab;

    static void Describe(TypeBuilder<CameraTargetAttacher>& type);

    bool Attached() const { return static_cast<bool>(_target); }
    float DistanceFromFocus() const;

private:
    void Start() override;
    void OnDisable() override;
    void UpdateSliced() override;
    void DetachTarget();

    float _nextAttachmentCheck = 0;
    Ref<CameraTarget> _target;
};

/// Mirrors the active camera targets into a target group, easing them in after it is enabled.
class CameraTargetGroup : public Component {
public:
    Ref<TargetGroup> Group;
    float WarmupDelay = 4;
    float WarmupDuration = 4;
    bool UseWarmupCurve = false;
    Curve WarmupCurve;

    static void Describe(TypeBuilder<CameraTargetGroup>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AddTarget(Ref<CameraTarget> target);
    void RemoveTarget(Ref<CameraTarget> target);
    float Warmup() const;

    std::vector<Ref<CameraTarget>> _targets;
    float _warmupStartTime = 0;
};

}
