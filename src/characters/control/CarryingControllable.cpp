/*
 * Lets a character pick up, hold, drop and throw a Carryable by button. UpdateControllable chooses
 * an attempt by whether the hands are full, and the attempts go through SetCarried, which keeps
 * both sides of the link in step. While something is held, LateUpdate moves it to the hands, and
 * it eases the arms animation layer in and out. A throw lets go first, then picks an aim point,
 * solves the arc under gravity, and tells the carryable before its own listeners.
 */
#include "characters/control/CarryingControllable.h"

#include "characters/control/Character.h"
#include "characters/control/ControllableAnimator.h"
#include "framework/pools/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/ground/GroundUtil.h"

namespace Corvantis::Control {

using Pools::ObjectPool;

void CarryingControllable::Describe(TypeBuilder<CarryingControllable>& type) {
    type.Base<ControllableBehaviour>()
        .Field("Character", &CarryingControllable::Character)
        .Field("PickupActionId", &CarryingControllable::PickupActionId)
        .Field("DropActionId", &CarryingControllable::DropActionId)
        .Field("ThrowActionId", &CarryingControllable::ThrowActionId)
        .Field("PickupOrigin", &CarryingControllable::PickupOrigin)
        .Field("PickupLayerMask", &CarryingControllable::PickupLayerMask)
        .Field("PickupRadius", &CarryingControllable::PickupRadius)
        .Field("PickupSmoothTime", &CarryingControllable::PickupSmoothTime)
        .Field("CarriedOffsetScale", &CarryingControllable::CarriedOffsetScale)
        .Field("ThrowElevationAngle", &CarryingControllable::ThrowElevationAngle)
        .Field("ThrowHeightOffset", &CarryingControllable::ThrowHeightOffset)
        .Field("ThrowSpeedDefault", &CarryingControllable::ThrowSpeedDefault)
        .Field("ThrowSpeedMax", &CarryingControllable::ThrowSpeedMax)
        .Field("ThrowDistanceDefault", &CarryingControllable::ThrowDistanceDefault)
        .Field("ThrowAngularSpeed", &CarryingControllable::ThrowAngularSpeed)
        .Field("ThrowLeadingFactor", &CarryingControllable::ThrowLeadingFactor)
        .Field("ThrowApplyAimPointScattering", &CarryingControllable::ThrowApplyAimPointScattering)
        .Field("ThrowScatterRadiusForDistance", &CarryingControllable::ThrowScatterRadiusForDistance)
        .Field("ThrowAzimuthScatter", &CarryingControllable::ThrowAzimuthScatter)
        .Field("ThrowElevationScatter", &CarryingControllable::ThrowElevationScatter)
        .Field("ThrowRecoilVelocity", &CarryingControllable::ThrowRecoilVelocity)
        .Field("CarryingAnimationParameter", &CarryingControllable::CarryingAnimationParameter)
        .Field("AnimationTrigger", &CarryingControllable::AnimationTrigger)
        .Field("ArmsLayerSmoothTime", &CarryingControllable::ArmsLayerSmoothTime)
        .Field("PickupEffect", &CarryingControllable::PickupEffect)
        .Field("ThrowEffect", &CarryingControllable::ThrowEffect)
        .Field("OnPickedUp", &CarryingControllable::OnPickedUp)
        .Field("OnDropped", &CarryingControllable::OnDropped)
        .Field("OnThrown", &CarryingControllable::OnThrown)
        .Property("IsCarrying", &CarryingControllable::IsCarrying)
        .Operation("AttemptPickup", &CarryingControllable::AttemptPickup)
        .Operation("AttemptDrop", &CarryingControllable::AttemptDrop)
        .Operation("AttemptThrow", &CarryingControllable::AttemptThrow);
}

// _carried changes here alone. The old item is released before the new one is taken, and the
// carryable's own OnPickedUp, raised inside SetCarrier, comes before this object's. With null it
// ends after the release and the animator update.
void CarryingControllable::SetCarried(Ref<Carryable> carryable) {
    if (carryable == _carried) return;
    if (_carried) _carried->SetCarrier(nullptr);
    _carried = carryable;
    if (Character && Character->Animator) Character->Animator->SetBool(CarryingAnimationParameter, IsCarrying());
    if (!carryable) return;
    carryable->SetCarrier(this);
    _carriedStartTime = Time::Now();
    OnPickedUp.Raise(carryable);
    ObjectPool::GetEffectAt(PickupEffect, Host(), Host(), true);
}

Ref<SceneObject> CarryingControllable::GetThrowAimTarget() const {
    return Controlled() ? Controller()->AimTarget() : nullptr;
}

// Takes the first acceptable item in the order that the query returns them, not the nearest, among
// at most MaxPickupColliders colliders. The search goes upwards from each collider, so those on
// child objects count too.
void CarryingControllable::AttemptPickup() {
    std::array<Ref<Collider>, MaxPickupColliders> buffer;
    for (const Ref<Collider> collider :
         Physics::OverlapSphere(PickupOrigin->Position(), PickupRadius, buffer, PickupLayerMask)) {
        const Ref<Carryable> found = collider->GetComponentInParent<Carryable>();
        if (found && !found->HasBeenThrown() && found->CanBeCarriedBy(this)) return SetCarried(found);
    }
}

// The item is let go before the events, so listeners find the hands empty. With nothing held no
// event is raised, which lets OnDisable and UnregisterWithController call this without checking.
void CarryingControllable::AttemptDrop() {
    const Ref<Carryable> dropped = _carried;
    SetCarried(nullptr);
    if (!dropped) return;
    dropped->NotifyDropped();
    OnDropped.Raise(dropped);
}

void CarryingControllable::AttemptThrow() {
    const Ref<Carryable> thrown = _carried;
    if (!thrown) return;
    // Has to come before the velocities are set: releasing makes SetCarrier turn the body's
    // simulation back on.
    SetCarried(nullptr);

    Rigidbody& body = *thrown->Body;
    const Vector3 start = body.Position();
    const Vector3 aimPoint = ChooseAimPoint(start);
    // Each field is the largest deviation to either side, in degrees: 5 gives a random angle
    // between -5 and 5.
    const Vector3 scatter{ThrowElevationScatter * Random::Range(-1.0f, 1.0f),
                          ThrowAzimuthScatter * Random::Range(-1.0f, 1.0f), 0};
    body.SetPosition(start);
    body.SetVelocity(FromEuler(scatter) * LaunchVelocity(aimPoint - start));
    body.SetAngularVelocity(Random::InsideUnitSphere() * ThrowAngularSpeed);
    // Recoil replaces the character's velocity instead of adding to it. Without the check, a
    // recoil of zero would stop a running character dead.
    if (ThrowRecoilVelocity != Vector3())
        Character->Body->SetVelocity(Character->Avatar->Rotation() * ThrowRecoilVelocity);

    // The launch velocities are set by now, so listeners to either event can read them.
    thrown->NotifyThrown(*this);
    OnThrown.Raise(thrown);
    ObjectPool::GetEffectAt(ThrowEffect, Host(), start);
    if (thrown->ThrowTargetEffect) {
        // The aim point already holds the target's lead and the point scatter, but not the angular
        // scatter of the launch, so the item may land beside the marker.
        const Vector3 ground =
            Ground::GroundUtil::GetPointOnGround(aimPoint, thrown->ThrowTargetGroundMask, TriggerMode::Include);
        ObjectPool::GetEffectAt(thrown->ThrowTargetEffect, Host(), ground);
    }
    if (Character->Animator) Character->Animator->SetTrigger(AnimationTrigger);
}

// LateUpdate and the throw use Character without a check, so it has to be assigned or found here.
void CarryingControllable::Start() {
    if (!Character) Character = GetComponentInParent<Control::Character>();
    if (!PickupOrigin) PickupOrigin = Host();
}

void CarryingControllable::LateUpdate() {
    ControllableBehaviour::LateUpdate();
    if (_carried) Hold();
    // The smoothing velocity is kept between frames, so a pickup or release halfway through a fade
    // turns it around without a jump.
    _armsWeight = SmoothDamp(_armsWeight, _carried ? 1.0f : 0.0f, _armsWeightVelocity, ArmsLayerSmoothTime, Infinity,
                             Time::Delta());
    if (Character->Animator) Character->Animator->SetLayerWeight("Arms", _armsWeight);
}

void CarryingControllable::UpdateControllable(Control::Controller& controller) {
    // At most one attempt runs in a call, so a pickup is not followed by a throw in the same one.
    // Throw wins when both throw and drop are pressed.
    if (!_carried) {
        if (controller.GetButton(PickupActionId)) AttemptPickup();
    } else if (controller.GetButton(ThrowActionId)) {
        AttemptThrow();
    } else if (controller.GetButton(DropActionId)) {
        AttemptDrop();
    }
}

void CarryingControllable::Hold() {
    const Vector3 left = Character->GetAttachmentPoint(CharacterAttachmentPoint::LeftHand)->Position();
    const Vector3 right = Character->GetAttachmentPoint(CharacterAttachmentPoint::RightHand)->Position();
    const Vector3 grip =
        (left + right) * 0.5f + Character->Avatar->Rotation() * (_carried->Offset * CarriedOffsetScale);
    // The blend starts from the item's current position, so each frame closes a growing share of
    // what is left: with 0.2 seconds, a quarter of the gap at 0.05 and half of the rest at 0.1. A
    // smooth time of 0 puts the item in the hands at once and avoids the division.
    const float progress = PickupSmoothTime > 0 ? (Time::Now() - _carriedStartTime) / PickupSmoothTime : 1;
    SceneObject& object = _carried->Host();
    object.SetPosition(Lerp(object.Position(), grip, progress));
    // Facing the left hand makes the item turn with the arms.
    object.LookAt(left);
}

Vector3 CarryingControllable::ChooseAimPoint(Vector3 from) const {
    Vector3 point = Host().Position() + Character->Avatar->Forward() * ThrowDistanceDefault;
    if (const Ref<SceneObject> target = GetThrowAimTarget()) {
        point = target->Position();
        // Leads a moving target by a random time from the range: at 4 units a second and 0.5
        // seconds, the point moves 2 units ahead. Vertical motion is left out.
        if (const auto body = target->GetComponentInParent<Rigidbody>()) {
            point += Flattened(body->Velocity()) * Random::Range(ThrowLeadingFactor);
        }
    }
    if (ThrowApplyAimPointScattering) {
        // Spreads the point over a level disc whose radius the curve gives for the distance of the
        // throw.
        const Vector2 scatter =
            Random::InsideUnitCircle() * ThrowScatterRadiusForDistance.Evaluate(Distance(from, point));
        point += Vector3(scatter.x, 0, scatter.y);
    }
    // The height is replaced last, so target, lead and scatter decide only the level position. A
    // thrower at height 3 with an offset of 1 aims at height 4.
    return {point.x, Host().Position().y + ThrowHeightOffset, point.z};
}

// Fixes the launch angle first and then finds the speed that carries the item through the aim
// point.
Vector3 CarryingControllable::LaunchVelocity(Vector3 toAimPoint) const {
    const Vector3 heading = Normalized(Flattened(toAimPoint));
    const float distance = Length(Flattened(toAimPoint));
    const float elevation = std::atan2(toAimPoint.y, distance) + ThrowElevationAngle * DegreesToRadians;
    const float slope = std::tan(elevation);
    // Solves height = distance * slope + gravity * time² / 2 for the time squared. For a level
    // point 10 away at 30 degrees and gravity of -9.81, the slope is 0.577 and the time squared
    // about 1.18. That makes 1.08 seconds, a level speed of 9.2 and a launch speed of about 10.6.
    const float flightTimeSquared = 2 * (toAimPoint.y - distance * slope) / Physics::Gravity().y;
    // Positive only when the launch line passes above the aim point, leaving gravity something to
    // pull down. A ThrowElevationAngle of 0 points straight at it and gives about 0. The speed
    // limit keeps the direction, so a point that needs more speed is not reached.
    if (flightTimeSquared > 0) {
        return ClampLength((heading + Direction::Up * slope) * (distance / std::sqrt(flightTimeSquared)),
                           ThrowSpeedMax);
    }
    // The cosine and sine make a unit vector along the launch angle, so the speed is
    // ThrowSpeedDefault itself.
    return (heading * std::cos(elevation) + Direction::Up * std::sin(elevation)) * ThrowSpeedDefault;
}

}
