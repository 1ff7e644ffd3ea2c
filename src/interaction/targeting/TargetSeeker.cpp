/*
 * Steers a body towards a target that a selector renews at intervals. In each physics step
 * `TargetSeeker` turns the velocity by a limited angle, brings its length closer to the wanted
 * speed and, if asked, turns the body to face its motion. `GroupTargetSelector` supplies the
 * closest member of a group within range and angle. `GroundFollowing` works on its own and keeps a
 * body from sinking below a minimum elevation.
 */
#include "interaction/targeting/TargetSeeker.h"

#include "framework/groups/ObjectGroup.h"
#include "platform/physics/Rigidbody.h"
#include "world/ground/GroundUtil.h"

namespace Corvantis::Targeting {

namespace {

/// A vector without a direction takes the other's at once.
Vector3 DirectionTurnedTowards(Vector3 from, Vector3 to, float maxDegrees) {
    from = Normalized(from);
    to = Normalized(to);
    // One of the two is zero here, so the sum is the other one, or zero if both are.
    if (from == Vector3() || to == Vector3()) return from + to;
    // Takes at most `maxDegrees` of the full turn: for vectors 90 degrees apart and a limit of 6,
    // the result is turned by 6; if they are 4 apart, it reaches `to`.
    return RotateTowards(Quaternion(), FromToRotation(from, to), maxDegrees) * from;
}

}

void GroupTargetSelector::Describe(TypeBuilder<GroupTargetSelector>& type) {
    type.Field("GroupId", &GroupTargetSelector::GroupId)
        .Field("Range", &GroupTargetSelector::Range)
        .Field("MaxAngle", &GroupTargetSelector::MaxAngle);
}

Ref<SceneObject> GroupTargetSelector::SelectTarget() {
    const auto groups = Groups::ObjectGroupsManager::Instance();
    const Ref<Groups::ObjectGroup> group = groups ? groups->All.Get(GroupId) : nullptr;
    Ref<SceneObject> closest;
    float distance = 0;
    // The angle is measured from this object's forward direction, so turning the object changes
    // what it can select.
    if (group) group->TryGetClosestInRange(Host().Position(), Range, closest, distance, Host().Forward(), MaxAngle);
    return closest;
}

void TargetSeeker::Describe(TypeBuilder<TargetSeeker>& type) {
    type.Field("Body", &TargetSeeker::Body)
        .Field("Selector", &TargetSeeker::Selector)
        .Field("TargetUpdateInterval", &TargetSeeker::TargetUpdateInterval)
        .Field("TargetOffset", &TargetSeeker::TargetOffset)
        .Field("AngularSpeed", &TargetSeeker::AngularSpeed)
        .Field("Speed", &TargetSeeker::Speed)
        .Field("Acceleration", &TargetSeeker::Acceleration)
        .Field("LookAtTarget", &TargetSeeker::LookAtTarget)
        .Field("LookAtAngularSpeed", &TargetSeeker::LookAtAngularSpeed)
        .Field("UseGroundFollowing", &TargetSeeker::UseGroundFollowing)
        .Field("VerticalSpeedForElevation", &TargetSeeker::VerticalSpeedForElevation)
        .Property("Target", &TargetSeeker::Target)
        .Operation("SetTarget", &TargetSeeker::SetTarget)
        .Operation("UpdateTarget", &TargetSeeker::UpdateTarget);
}

Ref<Rigidbody> TargetSeeker::TargetBody() const {
    return _target ? _target->GetComponent<Rigidbody>() : nullptr;
}

void TargetSeeker::UpdateTarget() {
    // Each selection replaces the target set before, including one given through `SetTarget`, and
    // clears it when nothing is found. Without a selector the target stays.
    if (Selector) SetTarget(Selector->SelectTarget());
}

void TargetSeeker::OnEnable() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Selector) Selector = GetComponentInChildren<TargetSelector>();
    // Makes the first physics step after enabling select at once instead of waiting out an
    // interval from before.
    _nextTargetUpdate = 0;
}

void TargetSeeker::PhysicsUpdate() {
    if (Time::Now() >= _nextTargetUpdate) {
        UpdateTarget();
        _nextTargetUpdate = Time::Now() + TargetUpdateInterval;
    }
    // Without a target the body keeps its velocity and rotation.
    if (!_target) return;

    const float dt = Time::PhysicsStep();
    const Vector3 toTarget = _target->Position() + TargetOffset - Body->Position();
    // At 180 degrees per second and a step of 0.02 s, the heading turns by up to 3.6 degrees. A
    // body at rest has no heading and takes the target's direction at once.
    const Vector3 heading = DirectionTurnedTowards(Body->Velocity(), toTarget, AngularSpeed * dt);
    // The speed changes apart from the direction, upwards or downwards: from 4 towards 10 with an
    // acceleration of 20, a step of 0.02 s gives 4.4.
    Body->SetVelocity(heading * MoveTowards(Length(Body->Velocity()), Speed, Acceleration * dt));
    if (LookAtTarget) {
        const Vector3 forward = Body->Rotation() * Direction::Forward;
        // Faces the velocity set just above, not the target, so on a curved approach the body
        // looks along its path.
        Body->SetRotation(LookRotation(DirectionTurnedTowards(forward, Body->Velocity(), LookAtAngularSpeed * dt)));
    }
}

void GroundFollowing::Describe(TypeBuilder<GroundFollowing>& type) {
    type.Field("Body", &GroundFollowing::Body).Field("MinElevation", &GroundFollowing::MinElevation);
}

void GroundFollowing::OnEnable() {
    if (!Body) Body = GetComponent<Rigidbody>();
}

void GroundFollowing::PhysicsUpdate() {
    const Vector3 position = Body->Position();
    const float elevation = Ground::GroundUtil::GetElevationAt(position, {}, TriggerMode::Include);
    // Lifts but does not lower: with a minimum of 1, an elevation of 0.3 moves the body up by 0.7,
    // and one of 2 leaves it alone. The velocity is not touched, so a falling body may need
    // lifting again in the next step.
    if (elevation < MinElevation) Body->SetPosition(position + Direction::Up * (MinElevation - elevation));
}

}
