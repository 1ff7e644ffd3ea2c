/*
 * Keeps two poses in step: that of the scene object and that in _state, which physics works on.
 * FollowObject compares the object's pose with the last shown one and copies a difference into
 * _state, while Show goes the other way and writes a pose to the object. The setters refuse values
 * that AcceptForPhysics turns down. Enabling passes on the settings and the pose before the body
 * joins the PhysicsWorld; disabling takes its fixtures out before the body itself.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/internal/PhysicsWorld.h"

namespace Corvantis {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("Mass", &Rigidbody::Mass)
        .Field("Drag", &Rigidbody::Drag)
        .Field("AngularDrag", &Rigidbody::AngularDrag)
        .Field("UseGravity", &Rigidbody::UseGravity)
        .Field("FreezeRotation", &Rigidbody::FreezeRotation)
        .Field("IsKinematic", &Rigidbody::_isKinematic)
        .Field("DetectCollisions", &Rigidbody::_detectCollisions)
        .Property("Velocity", &Rigidbody::Velocity)
        .Operation("SetKinematic", &Rigidbody::SetKinematic)
        .Operation("SetDetectCollisions", &Rigidbody::SetDetectCollisions);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // The new value is stored before the comparison, so a call that changes nothing ends here
    // without waking the body.
    if (std::exchange(_isKinematic, kinematic) == kinematic) return;
    PassOnSettings();
    if (kinematic) {
        // SetVelocity and SetAngularVelocity ignore a kinematic body, so they could not clear a
        // leftover speed later.
        _state.Velocity = _state.AngularVelocity = {};
        StopWhereShown();
    }
    _state.Wake();
    for (Fixture* fixture : _state.Fixtures) Service<PhysicsWorld>().Unsynchronized().Refilter(*fixture);
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (std::exchange(_detectCollisions, detect) == detect) return;
    _state.Wake();
    // At once, so that switching off and on again still ends its overlaps.
    while (!detect && !_state.Fixtures.empty()) _state.Fixtures.back()->Owner->LeaveWorld();
    InvalidateColliders();
}

Vector3 Rigidbody::Position() {
    // Code may have moved the object since the last step, and this takes that move over before the
    // answer is given.
    FollowObject();
    return _state.Position;
}

Quaternion Rigidbody::Rotation() {
    FollowObject();
    return _state.Rotation;
}

Vector3 Rigidbody::CenterOfMass() {
    Service<PhysicsWorld>().Synchronized();
    FollowObject();
    return _state.Center();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!AcceptForPhysics(position, "position", this)) return;
    Host().SetPosition(position);
    // Read back rather than copied from the argument: FollowObject compares exactly, and any
    // rounding in the object would look like a move.
    _shownPosition = Host().Position();
    // Setting the previous position too makes this a teleport, with no stretch between two steps
    // to show the object on.
    _state.Position = _state.PreviousPosition = position;
    _state.Wake();
    for (const Fixture* fixture : _state.Fixtures) fixture->Owner->Invalidate();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!AcceptForPhysics(rotation, this)) return;
    Host().SetRotation(rotation);
    _state.Rotation = _state.PreviousRotation = _shownRotation = Host().Rotation();
    for (const Fixture* fixture : _state.Fixtures) fixture->Owner->Invalidate();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Setting the velocity it already has does not wake the body, so code may repeat the call
    // every frame.
    if (!AcceptForPhysics(velocity, "velocity", this) || _isKinematic || velocity == _state.Velocity) return;
    _state.Velocity = velocity;
    _state.Wake();
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!AcceptForPhysics(velocity, "angular velocity", this) || _isKinematic || velocity == _state.AngularVelocity)
        return;
    _state.AngularVelocity = velocity;
    _state.Wake();
}

void Rigidbody::AddForce(Vector3 force) {
    if (!AcceptForPhysics(force, "force", this) || _isKinematic || force == Vector3()) return;
    _state.Force += force;
    _state.Wake();
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position) {
    // Both values are checked first, so a refused position does not leave a force without its
    // torque.
    if (!AcceptForPhysics(force, "force", this) || !AcceptForPhysics(position, "position", this) || _isKinematic)
        return;
    AddForce(force);
    // A force of (0, 0, 10) applied at (2, 0, 0) from the centre of mass adds a torque of (0, -20,
    // 0).
    _state.Torque += Cross(position - CenterOfMass(), force);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier) {
    // One check of the shifted origin covers both the centre and the modifier.
    if (!AcceptForPhysics(center + Direction::Down * upwardsModifier, "position", this)) return;
    const Vector3 offset = CenterOfMass() - center;
    // The share falls in a straight line: with radius 10 and distance 4 it is 0.6, so a force of
    // 500 pushes with 300. The modifier bends the direction only and does not count towards the
    // distance.
    const float share = radius > 0 ? Clamp01(1 - Length(offset) / radius) : 1;
    const Vector3 direction = Normalized(offset + Direction::Up * upwardsModifier);
    // A body exactly at the origin of the push has no direction to go, so it goes up.
    AddForce((direction == Vector3() ? Direction::Up : direction) * (force * share));
}

void Rigidbody::OnEnable() {
    PassOnSettings();
    FollowObject();
    Service<PhysicsWorld>().Add(*this);
    InvalidateColliders();
}

void Rigidbody::OnDisable() {
    // Comes before the fixtures leave, because it still has to invalidate their owners.
    StopWhereShown();
    // Otherwise a force added before disabling would act in the first step after enabling. The
    // loop below ends only because LeaveWorld takes the fixture off the list.
    _state.Force = _state.Torque = {};
    while (!_state.Fixtures.empty()) _state.Fixtures.back()->Owner->LeaveWorld();
    Service<PhysicsWorld>().Remove(*this);
    if (Host().IsActive()) InvalidateColliders();
}

void Rigidbody::OnPoseChanged() {
    // The exchange must come last: an inactive body would otherwise be marked stale without being
    // noted, and its later moves would be passed over. Moves made by Show itself do not count.
    if (!_isShowing && IsActiveAndEnabled() && !std::exchange(_isStale, true)) Service<PhysicsWorld>().NoteStale(*this);
}

void Rigidbody::PassOnSettings() {
    constexpr float SmallestMass = 1e-4f;
    // Has to compare before the copy below overwrites the old value.
    if (_state.UseGravity != UseGravity) _state.Wake();
    // Zero and negative masses become 0.0001. With the arguments in this order a NaN does too,
    // since std::max keeps the first when the comparison fails.
    _state.Mass = std::max(SmallestMass, Mass);
    _state.Drag = Drag;
    _state.AngularDrag = AngularDrag;
    _state.UseGravity = UseGravity;
    _state.FreezeRotation = FreezeRotation;
    _state.IsKinematic = _isKinematic;
}

void Rigidbody::InvalidateColliders() {
    Host().ForEachInTree([](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (KindOf<Collider>.Includes(*component)) static_cast<Collider&>(*component).Invalidate();
        }
    });
}

void Rigidbody::FollowObject() {
    const Vector3 position = Host().Position();
    const Quaternion rotation = Host().Rotation();
    if (position == _shownPosition && rotation == _shownRotation) return;
    // A refused pose is undone by putting the object back where the body is.
    if (!AcceptForPhysics(position, "position", this) || !AcceptForPhysics(rotation, this)) {
        return Show(_state.Position, _state.Rotation);
    }
    // Each part is taken only if it changed. Turning an object shown between two steps must not
    // also pull the body back to that in-between position.
    if (position != _shownPosition) _state.Position = _state.PreviousPosition = _shownPosition = position;
    if (rotation != _shownRotation) _state.Rotation = _state.PreviousRotation = _shownRotation = rotation;
    _state.Wake();
}

void Rigidbody::StopWhereShown() {
    // The shown pose may lie between two steps; adopting it keeps the object from jumping when the
    // body stops.
    _state.Position = _state.PreviousPosition = _shownPosition;
    _state.Rotation = _state.PreviousRotation = _shownRotation;
    _showsState = true;
    for (const Fixture* fixture : _state.Fixtures) fixture->Owner->Invalidate();
}

void Rigidbody::Show(Vector3 position, Quaternion rotation) {
    // Tells OnPoseChanged that this move comes from physics and is not a teleport by code.
    _isShowing = true;
    Host().SetPose(position, rotation);
    _isShowing = false;
    _shownPosition = Host().Position();
    _shownRotation = Host().Rotation();
    // An object reports a move only if its pose has been read since the last one.
    for (const Fixture* fixture : _state.Fixtures) fixture->Owner->Host().LocalToWorld();
}

}
