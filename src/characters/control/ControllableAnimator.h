#pragma once

#include "characters/control/Character.h"
#include "platform/animation/Animator.h"

namespace Corvantis::Control {

/// Tells a character's animator how it moves and what happens to it. An empty parameter name switches that feed off.
class ControllableAnimator : public Component {
public:
    Ref<Rigidbody> Body;  ///< These three are looked for on and below this object when unset.
    Ref<Damage::Damageable> Damageable;
    Ref<Ground::Groundable> Groundable;
    float SpeedSmoothTime = 0.25f;
    bool UseLocalVelocity = false;
    float AngularSpeedSmoothTime = 0.25f;
    std::string SpeedParameter = "Speed";
    std::string VelocityXParameter = "VelocityX";
    std::string VelocityZParameter = "VelocityZ";
    std::string AngularSpeedParameter;  ///< Degrees a second, negative in a clockwise turn.
    std::string DamagedParameter;
    std::string DeathParameter = "Dead";
    std::string GroundedParameter;
    bool UseInverseKinematics = false;
    Ref<SceneObject> IkLeftHandTarget, IkRightHandTarget;

    static void Describe(TypeBuilder<ControllableAnimator>& type);

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetLayerWeight(std::string_view name, float weight);

    void ApplyHandIk();
    /// No target counts as a weight of 0.
    void SetIkTarget(IkGoal goal, Ref<SceneObject> target, float weight);

private:
    void Awake() override;
    void PhysicsUpdate() override;
    bool FindAnimator();
    void FeedVelocity();
    void FeedAngularSpeed();

    Ref<Animator> _animator;
    Vector3 _velocity, _smoothingVelocity;
    Vector3 _facing;
    float _angularSpeed = 0, _angularSpeedVelocity = 0;
};

/// Sits beside the animator, and passes its inverse-kinematics callback up to the character.
class ControllableAnimatorIK : public Component {
    void Awake() override { _animator = GetComponentInParent<ControllableAnimator>(); }
    void OnAnimatorIk() override;

    Ref<ControllableAnimator> _animator;
};

/// While it is enabled, a hand of the character above it reaches for its object.
class IkTarget : public Component {
public:
    IkGoal Goal = IkGoal::LeftFoot;  ///< Only hands have an effect.

    static void Describe(TypeBuilder<IkTarget>& type);

private:
    void OnEnable() override;
    void OnDisable() override { Offer(nullptr); }
    void Offer(Ref<SceneObject> target);

    Ref<ControllableAnimator> _animator;
};

}
