/*
 * Turns a body's motion, its ground state and damage events into animator parameters, and pulls
 * the hands towards targets. Awake finds the components and subscribes to the damage events; after
 * that each physics step feeds the smoothed speeds and the ground state. For the hands, an
 * IkTarget writes itself into a target field, and ControllableAnimatorIK passes the animator's
 * callback to ApplyHandIk, which reads those fields.
 */
#include "characters/control/ControllableAnimator.h"

#include "interaction/damage/Damageable.h"
#include "platform/physics/Rigidbody.h"
#include "world/ground/Groundable.h"

namespace Corvantis::Control {

void ControllableAnimator::Describe(TypeBuilder<ControllableAnimator>& type) {
    type.Field("Body", &ControllableAnimator::Body)
        .Field("Damageable", &ControllableAnimator::Damageable)
        .Field("Groundable", &ControllableAnimator::Groundable)
        .Field("SpeedSmoothTime", &ControllableAnimator::SpeedSmoothTime)
        .Field("UseLocalVelocity", &ControllableAnimator::UseLocalVelocity)
        .Field("AngularSpeedSmoothTime", &ControllableAnimator::AngularSpeedSmoothTime)
        .Field("SpeedParameter", &ControllableAnimator::SpeedParameter)
        .Field("VelocityXParameter", &ControllableAnimator::VelocityXParameter)
        .Field("VelocityZParameter", &ControllableAnimator::VelocityZParameter)
        .Field("AngularSpeedParameter", &ControllableAnimator::AngularSpeedParameter)
        .Field("DamagedParameter", &ControllableAnimator::DamagedParameter)
        .Field("DeathParameter", &ControllableAnimator::DeathParameter)
        .Field("GroundedParameter", &ControllableAnimator::GroundedParameter)
        .Field("UseInverseKinematics", &ControllableAnimator::UseInverseKinematics)
        .Field("IkLeftHandTarget", &ControllableAnimator::IkLeftHandTarget)
        .Field("IkRightHandTarget", &ControllableAnimator::IkRightHandTarget)
        .Operation("SetTrigger", &ControllableAnimator::SetTrigger);
}

void ControllableAnimator::Awake() {
    if (!Body) Body = GetComponentInChildren<Rigidbody>();
    if (!Damageable) Damageable = GetComponentInChildren<Damage::Damageable>();
    if (!Groundable) Groundable = GetComponentInChildren<Ground::Groundable>();
    if (FindAnimator()) {
        // Gives the first angular speed a real direction to compare with.
        _facing = _animator->Host().Forward();
        if (UseInverseKinematics && !_animator->GetComponent<ControllableAnimatorIK>()) {
            // The helper goes on the animator's own object, which may be a child of this one, and
            // only if none is there yet.
            _animator->Host().AddComponent<ControllableAnimatorIK>();
        }
    }
    if (Damageable) {
        // The handlers read the parameter names when the event fires, so a name changed later
        // still takes effect.
        Damageable->OnDamaged.Add(this, [this] { SetTrigger(DamagedParameter); });
        Damageable->OnDestroyed.Add(this, [this] { SetBool(DeathParameter, true); });
    }
}

// Searches only while no animator is held, so a trigger or bool set before Awake, or after an
// animator is added later, still finds one.
bool ControllableAnimator::FindAnimator() {
    if (!_animator) _animator = GetComponentInChildren<Animator>();
    return static_cast<bool>(_animator);
}

void ControllableAnimator::PhysicsUpdate() {
    if (!_animator || !_animator->IsActiveAndEnabled()) return;
    if (Body) FeedVelocity();
    if (!AngularSpeedParameter.empty()) FeedAngularSpeed();
    if (Groundable) SetBool(GroundedParameter, Groundable->Grounded());
}

void ControllableAnimator::FeedVelocity() {
    // Smooths the vector, not its length: when the velocity flips from (4, 0, 0) to (-4, 0, 0),
    // the speed dips through 0 where a smoothed length would stay at 4. _smoothingVelocity is the
    // state of SmoothDamp and has to last between steps.
    _velocity = SmoothDamp(_velocity, Flattened(Body->Velocity()), _smoothingVelocity, SpeedSmoothTime, Infinity,
                           Time::Delta());
    _animator->SetFloat(SpeedParameter, Length(_velocity));
    if (!UseLocalVelocity) return;
    // Measured against the animator's object, which can face another way than the body moves.
    const Vector3 local = _animator->Host().InverseTransformDirection(_velocity);
    _animator->SetFloat(VelocityXParameter, local.x);
    _animator->SetFloat(VelocityZParameter, local.z);
}

void ControllableAnimator::FeedAngularSpeed() {
    const Vector3 forward = _animator->Host().Forward();
    // The exchange hands over the previous facing and stores the current one for the next step.
    // The angle runs from new to old, hence the sign: a clockwise turn of 3 degrees in a step of
    // 0.02 s gives -150.
    const float rate = SignedAngle(forward, std::exchange(_facing, forward), Direction::Up) / Time::PhysicsStep();
    _angularSpeed =
        SmoothDamp(_angularSpeed, rate, _angularSpeedVelocity, AngularSpeedSmoothTime, Infinity, Time::Delta());
    _animator->SetFloat(AngularSpeedParameter, _angularSpeed);
}

void ControllableAnimator::SetTrigger(std::string_view name) {
    if (!name.empty() && FindAnimator()) _animator->SetTrigger(name);
}

void ControllableAnimator::SetBool(std::string_view name, bool value) {
    if (!name.empty() && FindAnimator()) _animator->SetBool(name, value);
}

void ControllableAnimator::SetLayerWeight(std::string_view name, float weight) {
    if (FindAnimator()) _animator->SetLayerWeight(_animator->LayerIndex(name), weight);
}

void ControllableAnimator::ApplyHandIk() {
    SetIkTarget(IkGoal::LeftHand, IkLeftHandTarget, 1);
    SetIkTarget(IkGoal::RightHand, IkRightHandTarget, 1);
}

void ControllableAnimator::SetIkTarget(IkGoal goal, Ref<SceneObject> target, float weight) {
    if (!_animator) return;
    if (!target) weight = 0;
    // The target is read only with a positive weight, which the line above rules out when there is
    // none. The weights are written in either case, so that a hand is let go once its target is
    // gone.
    if (weight > 0) {
        _animator->SetIkPosition(goal, target->Position());
        _animator->SetIkRotation(goal, target->Rotation());
    }
    _animator->SetIkPositionWeight(goal, weight);
    _animator->SetIkRotationWeight(goal, weight);
}

void ControllableAnimatorIK::OnAnimatorIk() {
    if (_animator) _animator->ApplyHandIk();
}

void IkTarget::Describe(TypeBuilder<IkTarget>& type) {
    type.Field("Goal", &IkTarget::Goal);
}

void IkTarget::OnEnable() {
    if (!_animator) _animator = GetComponentInParent<ControllableAnimator>();
    Offer(Host());
}

// Each hand has a single field, so the last offer wins, and the null from OnDisable empties it.
void IkTarget::Offer(Ref<SceneObject> target) {
    if (!_animator) return;
    if (Goal == IkGoal::LeftHand) _animator->IkLeftHandTarget = target;
    if (Goal == IkGoal::RightHand) _animator->IkRightHandTarget = target;
}

}
