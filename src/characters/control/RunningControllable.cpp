/*
 * Moves a character by summing several pushes into one force per update. The update caps the
 * lateral speed, turns the axes into a world direction and picks the top speed, then adds input,
 * pollution, liquid, slope and brake. The world input and the top speed are members that these
 * later steps read, so they have to be set first. The three smoothed pushes carry their state
 * between updates. A body without a controller only gets its drag set, in the physics step.
 */
#include "characters/control/RunningControllable.h"

#include "characters/cameras/CameraController.h"
#include "interaction/damage/Damageable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/environment/EnvironmentManager.h"
#include "world/ground/Groundable.h"
#include "world/liquids/LiquidManager.h"

namespace Corvantis::Control {

using Environment::EnvironmentManager;
using Liquids::LiquidType;

void RunningControllable::Describe(TypeBuilder<RunningControllable>& type) {
    type.Base<ControllableBehaviour>()
        .Field("Body", &RunningControllable::Body)
        .Field("Collider", &RunningControllable::Collider)
        .Field("Groundable", &RunningControllable::Groundable)
        .Field("Damageable", &RunningControllable::Damageable)
        .Field("MoveHorizontalActionId", &RunningControllable::MoveHorizontalActionId)
        .Field("MoveVerticalActionId", &RunningControllable::MoveVerticalActionId)
        .Field("FireActionId", &RunningControllable::FireActionId)
        .Field("RunningSpeed", &RunningControllable::RunningSpeed)
        .Field("LateralSpeedLimit", &RunningControllable::LateralSpeedLimit)
        .Field("InputForceScale", &RunningControllable::InputForceScale)
        .Field("FiringSpeedFactor", &RunningControllable::FiringSpeedFactor)
        .Field("MaxBrakingFactor", &RunningControllable::MaxBrakingFactor)
        .Field("AerialSpeed", &RunningControllable::AerialSpeed)
        .Field("AerialForceScale", &RunningControllable::AerialForceScale)
        .Field("AerialBrakeScale", &RunningControllable::AerialBrakeScale)
        .Field("RunningSpeedScale", &RunningControllable::RunningSpeedScale)
        .Field("AerialSpeedScale", &RunningControllable::AerialSpeedScale)
        .Field("IdleDrag", &RunningControllable::IdleDrag)
        .Field("MovingDrag", &RunningControllable::MovingDrag)
        .Field("AerialDrag", &RunningControllable::AerialDrag)
        .Field("InactiveDrag", &RunningControllable::InactiveDrag)
        .Field("UseDynamicFriction", &RunningControllable::UseDynamicFriction)
        .Field("ActiveDynamicFriction", &RunningControllable::ActiveDynamicFriction)
        .Field("ActiveStaticFriction", &RunningControllable::ActiveStaticFriction)
        .Field("IdleDynamicFriction", &RunningControllable::IdleDynamicFriction)
        .Field("IdleStaticFriction", &RunningControllable::IdleStaticFriction)
        .Field("AerialDynamicFriction", &RunningControllable::AerialDynamicFriction)
        .Field("AerialStaticFriction", &RunningControllable::AerialStaticFriction)
        .Field("DetectInputObstructions", &RunningControllable::DetectInputObstructions)
        .Field("InputObstructionDistance", &RunningControllable::InputObstructionDistance)
        .Field("InputObstructionCheckThreshold", &RunningControllable::InputObstructionCheckThreshold)
        .Field("ApplyPollutionForces", &RunningControllable::ApplyPollutionForces)
        .Field("ApplyPollutionForcesInAir", &RunningControllable::ApplyPollutionForcesInAir)
        .Field("ApplyPollutionForcesOnPlatforms", &RunningControllable::ApplyPollutionForcesOnPlatforms)
        .Field("PollutionForceAngleRange", &RunningControllable::PollutionForceAngleRange)
        .Field("PollutionForceSamples", &RunningControllable::PollutionForceSamples)
        .Field("PollutionForceSampleDistance", &RunningControllable::PollutionForceSampleDistance)
        .Field("PollutionForceScale", &RunningControllable::PollutionForceScale)
        .Field("PollutionForceCurve", &RunningControllable::PollutionForceCurve)
        .Field("PollutionInputScaleCurve", &RunningControllable::PollutionInputScaleCurve)
        .Field("PollutionInputAlignmentCurve", &RunningControllable::PollutionInputAlignmentCurve)
        .Field("PollutionForceSmoothTime", &RunningControllable::PollutionForceSmoothTime)
        .Field("ApplyLiquidForces", &RunningControllable::ApplyLiquidForces)
        .Field("ApplyLiquidForcesInAir", &RunningControllable::ApplyLiquidForcesInAir)
        .Field("ApplyLiquidForcesOnPlatforms", &RunningControllable::ApplyLiquidForcesOnPlatforms)
        .Field("ApplyLiquidForcesForWater", &RunningControllable::ApplyLiquidForcesForWater)
        .Field("ApplyLiquidForcesForLava", &RunningControllable::ApplyLiquidForcesForLava)
        .Field("LiquidForceAngleRange", &RunningControllable::LiquidForceAngleRange)
        .Field("LiquidForceSamples", &RunningControllable::LiquidForceSamples)
        .Field("LiquidForceSampleDistance", &RunningControllable::LiquidForceSampleDistance)
        .Field("LiquidForceScale", &RunningControllable::LiquidForceScale)
        .Field("LiquidForceCurve", &RunningControllable::LiquidForceCurve)
        .Field("LiquidInputScaleCurve", &RunningControllable::LiquidInputScaleCurve)
        .Field("LiquidInputAlignmentCurve", &RunningControllable::LiquidInputAlignmentCurve)
        .Field("LiquidForceSmoothTime", &RunningControllable::LiquidForceSmoothTime)
        .Field("ApplyElevationForces", &RunningControllable::ApplyElevationForces)
        .Field("ApplyElevationForcesInAir", &RunningControllable::ApplyElevationForcesInAir)
        .Field("ElevationForceSampleDistance", &RunningControllable::ElevationForceSampleDistance)
        .Field("ElevationForceInputThreshold", &RunningControllable::ElevationForceInputThreshold)
        .Field("ElevationForceSpeedThreshold", &RunningControllable::ElevationForceSpeedThreshold)
        .Field("ElevationForceScale", &RunningControllable::ElevationForceScale)
        .Field("ElevationForceCurve", &RunningControllable::ElevationForceCurve)
        .Field("ElevationInputScaleCurve", &RunningControllable::ElevationInputScaleCurve)
        .Field("ElevationForceSmoothTime", &RunningControllable::ElevationForceSmoothTime)
        .Field("ElevationForceStopThreshold", &RunningControllable::ElevationForceStopThreshold)
        .Property("MaxSpeed", &RunningControllable::MaxSpeed)
        .Property("Speed", [](const RunningControllable& self) { return Length(Flattened(self.Body->Velocity())); });
}

// Damageable is not looked up here; while it is unset, the character does not count as destroyed.
void RunningControllable::Start() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Collider) Collider = GetComponentInChildren<Corvantis::Collider>();
    if (!Groundable) Groundable = GetComponent<Ground::Groundable>();
    UpdateMode = ControllableUpdateMode::FrameAfterPhysicsStep;
}

void RunningControllable::PhysicsUpdate() {
    ControllableBehaviour::PhysicsUpdate();
    // Replaces the drag left by the last controlled update. The next one sets its own again in
    // ApplyDragAndFriction.
    if (!Controlled()) Body->Drag = InactiveDrag;
}

bool RunningControllable::Grounded() const {
    // Without a Groundable the character counts as grounded, and the aerial settings go unused.
    return !Groundable || Groundable->Grounded();
}

void RunningControllable::UpdateControllable(Control::Controller& controller) {
    const Vector3 lateral = LimitLateralSpeed();
    const Vector3 input(controller.GetAxis(MoveHorizontalActionId), 0, controller.GetAxis(MoveVerticalActionId));
    // Taken before clamping, so two axes at 1 give 1.41, and the input curves are read there. It
    // also stays above 0 when ToWorldInput drops the input.
    const float strength = Length(input);
    _worldInput = ToWorldInput(input);
    // Not enforced on the velocity: it acts through Brake, which divides by it. At the defaults,
    // firing lowers it from 4 to 2.
    _maxSpeed = Grounded() ? RunningSpeed * RunningSpeedScale : AerialSpeed * AerialSpeedScale;
    if (controller.GetButton(FireActionId)) _maxSpeed *= FiringSpeedFactor;

    const Vector3 slope = ElevationPush(strength, lateral);
    // The terms are in units of a full input. With no outside push, a full input from rest on the
    // ground gives a force of 250 at the default scale; at half the top speed the brake leaves 0.5
    // of it, so 125.
    const Vector3 push = _worldInput + PollutionPush(strength) + LiquidPush(strength) + slope + Brake(lateral);
    Body->AddForce(push * (Grounded() ? InputForceScale : AerialForceScale));
    // Only the lateral part is zeroed, so a fall goes on.
    if (ElevationForceStopThreshold > 0 && Length(slope) > ElevationForceStopThreshold)
        Body->SetVelocity({0, Body->Velocity().y, 0});
    // Idle goes by the raw input, so pushing against an obstruction keeps the moving drag and
    // friction.
    ApplyDragAndFriction(Approximately(strength, 0));

    // 0.01 is a squared length, so the input must reach 0.1. Only then does the exchange run, and
    // it returns the old flag; as nothing sets the flag back, the event is raised once.
    if (LengthSquared(_worldInput) >= 0.01f && !std::exchange(_hasMoved, true)) OnMoved.Raise(*this);
}

Vector3 RunningControllable::LimitLateralSpeed() {
    const Vector3 velocity = Body->Velocity();
    // At a limit of 8, a lateral (6, 8) of length 10 becomes (4.8, 6.4). The vertical speed is
    // left out, so falls are not slowed.
    const Vector3 lateral = ClampLength(Flattened(velocity), LateralSpeedLimit);
    if (lateral != Flattened(velocity)) Body->SetVelocity({lateral.x, velocity.y, lateral.z});
    return lateral;
}

Vector3 RunningControllable::ToWorldInput(Vector3 input) const {
    // The brake and the other pushes still act on a character that loses its input here.
    if (!IsRoundPlaying() || (Damageable && Damageable->IsDestroyed())) return {};
    // The clamp keeps a diagonal of (1, 1) from being stronger than one axis, while a half-tilted
    // stick stays at half.
    const Vector3 world = Cameras::CameraController::InputToWorld(ClampLength(input, 1));
    const bool probes = DetectInputObstructions && Groundable && Length(input) > InputObstructionCheckThreshold;
    return probes && Groundable->HasGroundInDirection(world, InputObstructionDistance) ? Vector3() : world;
}

Vector3 RunningControllable::Brake(Vector3 lateral) const {
    // Guards the division. A top speed of 0, as from a FiringSpeedFactor of 0, means no brake.
    if (_maxSpeed <= 0) return {};
    // With a top speed of 4, a speed of 3 gives 0.75 against the motion, and 4 gives 1. With a
    // MaxBrakingFactor of 1 it is still 1 at a speed of 8.
    return -ClampLength(lateral / _maxSpeed, MaxBrakingFactor) * (Grounded() ? 1 : AerialBrakeScale);
}

bool RunningControllable::IsPushable(bool inAir, bool onPlatforms) const {
    return (inAir || Grounded()) && (onPlatforms || !Groundable || !Groundable->IsOnPlatform());
}

// Looks at points on an arc around the direction of travel and pushes away from each by its
// strength. Equal strengths all round cancel out. The pushes are summed, not averaged, so more
// samples can make a stronger push.
Vector3 RunningControllable::Sweep(Vector2 angles, int32_t samples, float distance,
                                   FunctionRef<float(Vector3)> strengthAt) const {
    const Vector3 heading = Normalized(Flattened(Body->Velocity()));
    Vector3 sum;
    // At a standstill there is no heading to turn from, and the result is zero.
    for (int32_t index = 0; index < samples && heading != Vector3(); ++index) {
        // The end angle is left out: 0 to 360 with 8 samples gives 0, 45 and so on up to 315, so
        // the point straight ahead is not counted twice.
        const float angle = Lerp(angles.x, angles.y, static_cast<float>(index) / static_cast<float>(samples));
        const Vector3 direction = AngleAxis(angle, Direction::Up) * heading;
        sum -= direction * strengthAt(Body->Position() + direction * distance);
    }
    return sum;
}

Vector3 RunningControllable::SmoothedPush::Follow(Vector3 target, float smoothTime) {
    // SmoothDamp keeps its rate of change in Velocity, so each push needs a pair of its own. An
    // update that skips this call leaves both as they were, and the push later resumes from there.
    return Value = SmoothDamp(Value, target, Velocity, smoothTime, Infinity, Time::Delta());
}

Vector3 RunningControllable::Aligned(Vector3 push, const Curve& alignment) const {
    // The push is not normalized, so the curve is read at its length along the input: a push of
    // 0.5 straight against the input reads at -0.5, and no input reads at 0.
    return push * alignment.Evaluate(Dot(Normalized(_worldInput), push));
}

Vector3 RunningControllable::PollutionPush(float inputStrength) {
    if (!ApplyPollutionForces || !IsPushable(ApplyPollutionForcesInAir, ApplyPollutionForcesOnPlatforms)) return {};
    const Vector3 sum = Sweep(
        PollutionForceAngleRange, PollutionForceSamples, PollutionForceSampleDistance,
        [&](Vector3 point) { return PollutionForceCurve.Evaluate(EnvironmentManager::StateAt(point).Pollution); });
    const Vector3 target = sum * PollutionInputScaleCurve.Evaluate(inputStrength) * PollutionForceScale;
    // Alignment comes after the smoothing, so a change in the input's direction counts at once
    // while the push itself eases.
    return Aligned(_pollutionForce.Follow(target, PollutionForceSmoothTime), PollutionInputAlignmentCurve);
}

Vector3 RunningControllable::LiquidPush(float inputStrength) {
    if (!ApplyLiquidForces || !IsPushable(ApplyLiquidForcesInAir, ApplyLiquidForcesOnPlatforms)) return {};
    const Ref<Liquids::LiquidManager> liquids = Liquids::LiquidManager::Instance();
    const Vector3 sum = Sweep(LiquidForceAngleRange, LiquidForceSamples, LiquidForceSampleDistance, [&](Vector3 point) {
        const LiquidType liquid = liquids ? liquids->GetLiquidTypeAt(point, false) : LiquidType::None;
        const bool harmless = (liquid == LiquidType::Water && !ApplyLiquidForcesForWater) ||
                              (liquid == LiquidType::Lava && !ApplyLiquidForcesForLava);
        // Only water or lava that is switched off gives 0. Other points, dry ground included, go
        // through the elevation curve, which has to be 0 at heights that should not push.
        return harmless ? 0 : LiquidForceCurve.Evaluate(EnvironmentManager::GetElevationAt(point));
    });
    const Vector3 target = sum * LiquidInputScaleCurve.Evaluate(inputStrength) * LiquidForceScale;
    return Aligned(_liquidForce.Follow(target, LiquidForceSmoothTime), LiquidInputAlignmentCurve);
}

Vector3 RunningControllable::ElevationPush(float inputStrength, Vector3 lateral) {
    // Platforms do not rule this push out, but a Groundable is required, since both heights come
    // from it.
    if (!ApplyElevationForces || !Groundable || !IsPushable(ApplyElevationForcesInAir, true)) return {};
    if (inputStrength < ElevationForceInputThreshold || Length(lateral) < ElevationForceSpeedThreshold) return {};
    const Vector3 heading = Normalized(lateral);
    // Positive uphill: ground at 10.5 ahead of a footing at 10 gives 0.5.
    const float rise =
        Groundable->GetElevationInDirection(heading, ElevationForceSampleDistance) - Groundable->Elevation();
    const float push =
        ElevationForceCurve.Evaluate(rise) * ElevationInputScaleCurve.Evaluate(inputStrength) * ElevationForceScale;
    // Acts along the line of travel: a positive product holds the character back, and a negative
    // one drives it on.
    return _elevationForce.Follow(-heading * push, ElevationForceSmoothTime);
}

void RunningControllable::ApplyDragAndFriction(bool idle) {
    const auto apply = [&](float drag, float dynamicFriction, float staticFriction) {
        Body->Drag = drag;
        // The collider is used only with UseDynamicFriction on; the drag is set either way.
        if (UseDynamicFriction) Collider->SetFriction(dynamicFriction, staticFriction);
    };
    if (!Grounded()) {
        apply(AerialDrag, AerialDynamicFriction, AerialStaticFriction);
    } else if (idle) {
        apply(IdleDrag, IdleDynamicFriction, IdleStaticFriction);
    } else {
        apply(MovingDrag, ActiveDynamicFriction, ActiveStaticFriction);
    }
}

}
