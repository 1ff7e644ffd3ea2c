/*
 * Turns an avatar towards a blend of movement input, velocity, aim and nearby auto-aim candidates.
 * UpdateControllable reads the mouse or the axes as an input-space vector and makes the world aim
 * from it. It then blends in a fixed order: input towards velocity, that towards the aim, and the
 * result towards the best candidate. Auto-aim collects points through a visitor, scores them with
 * curves and smooths its strength from call to call. The aiming state, the firing flag and the
 * last direction also outlive a call, so holding fire can keep an aim going after the stick is let
 * go.
 */
#include "characters/control/AimingControllable.h"

#include "characters/cameras/CameraController.h"
#include "framework/groups/ObjectGroup.h"
#include "interaction/damage/Damageable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace Corvantis::Control {

using Cameras::CameraController;

namespace {

/// Turns one level vector towards another, and blends their lengths.
Vector3 Swing(Vector3 from, Vector3 to, float t) {
    // A zero vector has no direction to turn from or towards, so plain interpolation takes over.
    if (Normalized(from) == Vector3() || Normalized(to) == Vector3()) return Lerp(from, to, t);
    // Turning and scaling apart keeps the length from dipping midway. From (0, 0, 2) to (4, 0, 0)
    // at t 0.5 this gives a 45 degree turn and length 3, where a plain Lerp would give about 2.24.
    // The turn stops at the target direction even when t is above 1.
    const Quaternion turn = AngleAxis(SignedAngle(from, to, Direction::Up) * Clamp01(t), Direction::Up);
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

}

void AutoAimTarget::Describe(TypeBuilder<AutoAimTarget>& type) {
    type.Field("Weight", &AutoAimTarget::Weight);
}

void AimingControllable::Describe(TypeBuilder<AimingControllable>& type) {
    type.Base<ControllableBehaviour>()
        .Field("Body", &AimingControllable::Body)
        .Field("Running", &AimingControllable::Running)
        .Field("Damager", &AimingControllable::Damager)
        .Field("Avatar", &AimingControllable::Avatar)
        .Field("Damageable", &AimingControllable::Damageable)
        .Field("AimHorizontalActionId", &AimingControllable::AimHorizontalActionId)
        .Field("AimVerticalActionId", &AimingControllable::AimVerticalActionId)
        .Field("FireActionId", &AimingControllable::FireActionId)
        .Field("AllowAiming", &AimingControllable::AllowAiming)
        .Field("AllowMouseAiming", &AimingControllable::AllowMouseAiming)
        .Field("AimThreshold", &AimingControllable::AimThreshold)
        .Field("ActiveAimThreshold", &AimingControllable::ActiveAimThreshold)
        .Field("InitialAimFromFacing", &AimingControllable::InitialAimFromFacing)
        .Field("AimInputCurve", &AimingControllable::AimInputCurve)
        .Field("AutoAim", &AimingControllable::AutoAim)
        .Field("AutoAimMaxDistance", &AimingControllable::AutoAimMaxDistance)
        .Field("AutoAimLayerMask", &AimingControllable::AutoAimLayerMask)
        .Field("AutoAimGroupId", &AimingControllable::AutoAimGroupId)
        .Field("AutoAimForInput", &AimingControllable::AutoAimForInput)
        .Field("AutoAimForAngle", &AimingControllable::AutoAimForAngle)
        .Field("AutoAimForElevationAngle", &AimingControllable::AutoAimForElevationAngle)
        .Field("AutoAimForElevationDelta", &AimingControllable::AutoAimForElevationDelta)
        .Field("AutoAimForDistance", &AimingControllable::AutoAimForDistance)
        .Field("AutoAimCheckIfDamageable", &AimingControllable::AutoAimCheckIfDamageable)
        .Field("AllowAutoAimWithMouse", &AimingControllable::AllowAutoAimWithMouse)
        .Field("AutoAimSmoothTime", &AimingControllable::AutoAimSmoothTime)
        .Field("RotationSpeed", &AimingControllable::RotationSpeed)
        .Field("RotationFromVelocityFactor", &AimingControllable::RotationFromVelocityFactor)
        .Property("WorldAim", &AimingControllable::WorldAim)
        .Property("Facing", [](const AimingControllable& self) { return self.Avatar->Forward(); });
}

// Avatar and Damageable are not looked for here. Damageable may stay unset, but Avatar is used
// without a check and has to be assigned.
void AimingControllable::Start() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Running) Running = GetComponent<RunningControllable>();
    if (!Damager) Damager = GetComponent<Damage::Damager>();
    // UpdateControllable turns by RotationSpeed times the physics step, so another mode could
    // change how fast the avatar turns.
    UpdateMode = ControllableUpdateMode::FrameAfterPhysicsStep;
}

void AimingControllable::UpdateControllable(Control::Controller& controller) {
    const bool firing = controller.GetButton(FireActionId);
    const Vector3 aimInput = GetAimInput(controller);
    _worldAim = GetWorldAimDirection(aimInput, firing);
    const float aimStrength = Length(_worldAim);
    // Weak aim ends aiming only once fire is released. Until then _aimFactor keeps its last strong
    // value: with a threshold of 0.25, aiming at 0.8 and letting go of the stick while firing
    // still blends by the curve's value at 0.8.
    if (aimStrength >= AimThreshold && AllowAiming) {
        _aiming = true;
        _aimFactor = aimStrength;
    } else if (aimStrength < AimThreshold && !firing) {
        _aiming = false;
    }

    const Vector3 lateral = Flattened(Body->Velocity());
    // With no aim, hardly any speed and hardly any input, the avatar keeps its facing, and
    // auto-aim is skipped as well.
    if (!_aiming && Length(lateral) <= 0.1f && Length(Running->WorldInput()) <= 0.1f) return;
    // The faster it moves, the more the real velocity counts over the input. With a factor of 1,
    // half the maximum speed turns the facing halfway from input to velocity. A maximum speed of 0
    // gives no pace, which avoids dividing by it.
    const float pace = Running->MaxSpeed() > 0 ? Length(lateral) / Running->MaxSpeed() : 0;
    Vector3 facing = Swing(Running->WorldInput(), lateral, pace * RotationFromVelocityFactor);
    if (_aiming) facing = Swing(facing, _worldAim, AimInputCurve.Evaluate(_aimFactor));
    if (IsAutoAimActive(controller, firing)) facing = ApplyAutoAiming(facing, Length(aimInput));
    // A facing no longer than 0.1 is too short to give a steady direction, so the rotation stays.
    // Otherwise the turn is capped: 180 degrees a second with a step of 0.02 seconds allows 3.6
    // degrees a call.
    if (LengthSquared(facing) > 0.01f) {
        Avatar->SetRotation(
            RotateTowards(Avatar->Rotation(), LookRotation(facing), RotationSpeed * Time::PhysicsStep()));
    }
}

Vector3 AimingControllable::GetAimInput(const Control::Controller& controller) const {
    if (const std::optional<Vector3> point = TryGetMouseWorldPosition(controller)) {
        // Taken into input space because GetWorldAimDirection converts mouse and stick alike back
        // to the world. Being normalized, it does not grow with the cursor's distance from the
        // avatar.
        return CameraController::WorldToInput(Normalized(Flattened(*point - Avatar->Position())));
    }
    return {controller.GetAxis(AimHorizontalActionId), 0, controller.GetAxis(AimVerticalActionId)};
}

// An empty result sends GetAimInput to the axes. It comes from another aim method, a mouse that is
// disallowed or absent, no camera controller, or a ray that misses the plane.
std::optional<Vector3> AimingControllable::TryGetMouseWorldPosition(const Control::Controller& controller) const {
    if (controller.GetAimMethod() != AimMethod::Point || !AllowMouseAiming || !controller.HasMouse()) return {};
    const Ref<CameraController> view = CameraController::Instance();
    if (!view) return {};
    const Ray ray = view->Camera()->ScreenPointToRay(controller.GetMousePosition());
    // The plane is level and at the avatar's own height, so the point does not depend on the
    // terrain or objects under the cursor.
    const std::optional<float> distance = Plane::Through(Avatar->Position(), Direction::Up).Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

Vector3 AimingControllable::GetWorldAimDirection(Vector3 aim, bool firing) {
    // Recorded on each call, ahead of the return below, so that the first call of a burst can be
    // told from the later ones.
    const bool wasFiring = std::exchange(_wasFiring, firing);
    if (InitialAimFromFacing && firing) {
        // A burst starts from the facing, in input space like the aim, and strong enough aim
        // replaces that at once. With an active threshold of 0.1, a later aim of 0.05 leaves the
        // held direction as it is.
        if (!wasFiring) _lastAimDirection = CameraController::WorldToInput(Avatar->Forward());
        if (Length(aim) >= ActiveAimThreshold) _lastAimDirection = aim;
        aim = _lastAimDirection;
    }
    if (!IsRoundPlaying() || (Damageable && Damageable->IsDestroyed())) return {};
    // The clamp evens out diagonals: axes of (1, 0, 1) have length 1.41 and are cut to 1.
    return CameraController::InputToWorld(ClampLength(aim, 1));
}

// Mouse aiming is checked first and rules auto-aim out in either mode, unless
// AllowAutoAimWithMouse is set.
bool AimingControllable::IsAutoAimActive(const Control::Controller& controller, bool firing) const {
    if (controller.GetAimMethod() == AimMethod::Point && AllowMouseAiming && !AllowAutoAimWithMouse) return false;
    return AutoAim == AutoAimMode::Always || (AutoAim == AutoAimMode::WhenFiring && firing);
}

Vector3 AimingControllable::ApplyAutoAiming(Vector3 facing, float aimInputMagnitude) {
    const float inputFactor = std::max(AutoAimForInput.Evaluate(aimInputMagnitude), 0.0f);
    float bestScore = 0, strength = 0;
    Vector3 chosen;
    LocateAutoAimPoints([&](Vector3 point, float weight) {
        // The elevation angle lies between the offset and its level part, while the elevation
        // delta keeps the sign of the height, so its curve can treat targets above and below
        // differently.
        const Vector3 offset = point - Host().Position(), level = Flattened(offset);
        const float pull = inputFactor * AutoAimForAngle.Evaluate(Angle(facing, level)) *
                           AutoAimForElevationAngle.Evaluate(Angle(offset, level)) *
                           AutoAimForElevationDelta.Evaluate(offset.y) * AutoAimForDistance.Evaluate(Length(offset));
        // The weight helps to choose a candidate but does not strengthen its pull. A pull of 0.4
        // with weight 2 scores 0.8 and beats a pull of 0.6 with weight 1, yet the strength is then
        // 0.4. Ties keep the earlier candidate, and a score of 0 is not chosen.
        if (pull * weight <= bestScore) return;
        bestScore = pull * weight;
        strength = pull;
        chosen = level;
    });
    // Without a candidate the smoothing starts over, so the next one is eased in from 0.
    if (strength <= 0) {
        _autoAimStrength = _autoAimStrengthVelocity = 0;
        return facing;
    }
    // Only the strength is smoothed. When another candidate wins, the direction switches at once,
    // and the avatar's limited rotation speed softens the change.
    _autoAimStrength =
        SmoothDamp(_autoAimStrength, strength, _autoAimStrengthVelocity, AutoAimSmoothTime, Infinity, Time::Delta());
    return Lerp(facing, chosen, _autoAimStrength);
}

// An object may be visited more than once, through several colliders or through a collider and the
// group. ApplyAutoAiming ignores equal scores, so repeats do not alter its choice.
void AimingControllable::LocateAutoAimPoints(FunctionRef<void(Vector3, float)> visit) const {
    const auto offer = [&](const SceneObject& object) {
        if (AutoAimCheckIfDamageable) {
            // Looked for on the object itself and not above it, so a damageable on a parent does
            // not make a child collider count.
            const Ref<Damage::Damageable> target = object.GetComponent<Damage::Damageable>();
            if (!target || !target->CanReceiveDamageFrom(Damager)) return;
        }
        const Ref<AutoAimTarget> marker = object.GetComponent<AutoAimTarget>();
        visit(object.Position(), marker ? marker->Weight : 1);
    };

    const Vector3 here = Host().Position();
    // The fixed buffer bounds the query, so in a crowd some colliders in range may be left out.
    std::array<Ref<Collider>, MaxAutoAimColliders> buffer;
    for (const Ref<Collider> collider : Physics::OverlapSphere(here, AutoAimMaxDistance, buffer, AutoAimLayerMask))
        offer(collider->Host());

    const Ref<Groups::ObjectGroupsManager> groups = Groups::ObjectGroupsManager::Instance();
    if (!groups || AutoAimGroupId.empty()) return;
    // Members need neither a collider nor a matching layer, so their range is checked here by
    // position.
    for (const Ref<SceneObject> member : groups->All[AutoAimGroupId]->Objects()) {
        if (member && Distance(member->Position(), here) <= AutoAimMaxDistance) offer(*member);
    }
}

}
