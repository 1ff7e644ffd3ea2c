/*
 * Starts first and double jumps and notices when the body lands. An update settles the landing
 * before it reads the button, and then hands over to Jump, which checks the rules, stamps the
 * times, sets the velocity and raises Jumped. The jump count, the lift-off flag and the two times
 * carry the state between updates. Awake has to find the body and the Groundable before any of
 * this runs.
 */
#include "characters/control/JumpingControllable.h"

#include "framework/pools/ObjectPool.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "world/ground/Groundable.h"

namespace Corvantis::Control {

void JumpingControllable::Describe(TypeBuilder<JumpingControllable>& type) {
    type.Base<ControllableBehaviour>()
        .Field("Body", &JumpingControllable::Body)
        .Field("Groundable", &JumpingControllable::Groundable)
        .Field("Running", &JumpingControllable::Running)
        .Field("Avatar", &JumpingControllable::Avatar)
        .Field("JumpActionId", &JumpingControllable::JumpActionId)
        .Field("JumpTimeTolerance", &JumpingControllable::JumpTimeTolerance)
        .Field("JumpSpeedBase", &JumpingControllable::JumpSpeedBase)
        .Field("JumpForwardSpeedBase", &JumpingControllable::JumpForwardSpeedBase)
        .Field("UseJumpScaleForLateralSpeed", &JumpingControllable::UseJumpScaleForLateralSpeed)
        .Field("JumpScaleForLateralSpeed", &JumpingControllable::JumpScaleForLateralSpeed)
        .Field("UseJumpSpeedScaleForGravity", &JumpingControllable::UseJumpSpeedScaleForGravity)
        .Field("JumpSpeedScaleForGravity", &JumpingControllable::JumpSpeedScaleForGravity)
        .Field("AllowDoubleJump", &JumpingControllable::AllowDoubleJump)
        .Field("JumpDoubleMin", &JumpingControllable::JumpDoubleMin)
        .Field("JumpDoubleMax", &JumpingControllable::JumpDoubleMax)
        .Field("JumpCooldown", &JumpingControllable::JumpCooldown)
        .Field("JumpGroundedEffectPrefab", &JumpingControllable::JumpGroundedEffectPrefab)
        .Field("FeetJumpGroundedEffectPrefab", &JumpingControllable::FeetJumpGroundedEffectPrefab)
        .Field("JumpDoubleEffectPrefab", &JumpingControllable::JumpDoubleEffectPrefab)
        .Field("FeetJumpDoubleEffectPrefab", &JumpingControllable::FeetJumpDoubleEffectPrefab)
        .Field("LandingEffectPrefab", &JumpingControllable::LandingEffectPrefab)
        .Field("FeetLandingEffectPrefab", &JumpingControllable::FeetLandingEffectPrefab)
        .Field("Jumped", &JumpingControllable::Jumped)
        .Property("JumpCount", &JumpingControllable::JumpCount)
        .Operation("Jump", &JumpingControllable::Jump)
        .Operation("DisableJumpFor", &JumpingControllable::DisableJumpFor);
}

void JumpingControllable::Awake() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Groundable) Groundable = GetComponent<Ground::Groundable>();
    if (!Running) Running = GetComponent<RunningControllable>();
    if (!Avatar) Avatar = Host();
}

bool JumpingControllable::CanStartJump() const {
    // At the defaults the cool-down of 0.5 s outlasts the tolerance of 0.25 s, so a press just
    // after lift-off cannot pass for another ground jump.
    return Groundable->TimeSinceGrounded() <= JumpTimeTolerance && !IsCoolingDown() && IsRoundPlaying();
}

bool JumpingControllable::IsNearApex(float speedTolerance) const {
    // A falling body passes too: with a tolerance of 1, both 0.5 and -6 give true.
    return Body->Velocity().y < speedTolerance;
}

void JumpingControllable::UpdateControllable(Control::Controller& controller) {
    if (!Groundable->Grounded()) {
        _jumpLiftoff = true;
    } else if (_jumpLiftoff && IsJumping() && !IsCoolingDown()) {
        // The body must have been seen in the air since the last jump, and the cool-down must be
        // over. A hop of 0.3 s with a cool-down of 0.5 s thus lands 0.2 s late.
        _jumpLiftoff = false;
        _jumpCount = 0;
        PlayEffects(LandingEffectPrefab, FeetLandingEffectPrefab);
    }
    if (controller.GetButtonDown(JumpActionId)) Jump();
}

void JumpingControllable::Jump(float fraction) {
    if (!CanJump()) return;
    // Comes before the times are set, because CanStartJump reads the cool-down and would then turn
    // every first jump into a 2. With double jumps allowed, a press 0.2 s after the first is still
    // cooling down but inside the 0.1 to 0.75 s window, so it gets 2.
    _jumpCount = CanStartJump() ? 1 : 2;
    _jumpStartTime = Time::Now();
    _jumpNextTime = Time::Now() + JumpCooldown;
    // The body may still touch the ground for a few updates, and that is not the landing.
    _jumpLiftoff = false;

    if (UseJumpScaleForLateralSpeed) fraction *= JumpScaleForLateralSpeed.Evaluate(Length(Flattened(Body->Velocity())));
    if (UseJumpSpeedScaleForGravity) fraction *= JumpSpeedScaleForGravity.Evaluate(Length(Physics::Gravity()));
    const Vector3 input = Running ? Running->WorldInput() : Vector3();
    const Vector3 direction = Length(input) > 0.1f ? Normalized(input) : Avatar->Forward();
    // Fall speed is dropped, so it takes nothing from a double jump. A fraction of 0.5 on a base
    // of 10 gives 5 upward.
    Body->SetVelocity((Direction::Up * JumpSpeedBase + direction * JumpForwardSpeedBase) * fraction);

    if (_jumpCount == 1) {
        PlayEffects(JumpGroundedEffectPrefab, FeetJumpGroundedEffectPrefab);
    } else {
        PlayEffects(JumpDoubleEffectPrefab, FeetJumpDoubleEffectPrefab);
    }
    Jumped.Raise();
}

void JumpingControllable::PlayEffects(Ref<Pools::PooledEffect> left, Ref<Pools::PooledEffect> carried) {
    Pools::ObjectPool::GetEffectAt(left, Host(), Groundable->Feet->Position());
    Pools::ObjectPool::GetEffectAt(carried, Host(), Groundable->Feet, true);
}

}
