/*
 * Keeps each collider's fixture in step with its object, material and body. Setters and scene
 * callbacks only call Invalidate, which reports the collider to the PhysicsWorld once; Synchronize
 * later fits the shape, joins the fixture to its body and places it in the simulation. LeaveWorld
 * undoes that but keeps the fixture for reuse until the collider is destroyed. The concrete
 * colliders supply just the geometry, through Fit or Resize.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/internal/PhysicsWorld.h"

namespace Corvantis {

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
    type.Field("DynamicFriction", &PhysicsMaterial::DynamicFriction)
        .Field("StaticFriction", &PhysicsMaterial::StaticFriction)
        .Field("Bounciness", &PhysicsMaterial::Bounciness)
        .Field("FrictionCombine", &PhysicsMaterial::FrictionCombine)
        .Field("BounceCombine", &PhysicsMaterial::BounceCombine);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("IsTrigger", &Collider::_isTrigger)
        .Field("Material", &Collider::_material)
        .Operation("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    _isTrigger = trigger;
    Invalidate();
}

void Collider::SetMaterial(Ref<PhysicsMaterial> material) {
    _material = material;
    _ownSurface.reset();
    Invalidate();
}

Surface Collider::GetSurface() const {
    return _ownSurface.value_or(_material ? Surface(*_material) : Surface());
}

void Collider::SetFriction(float dynamicFriction, float staticFriction) {
    if (!AcceptForPhysics({dynamicFriction, staticFriction, 0}, "friction", this)) return;
    // Starting from the present surface keeps the bounciness and combine rules. From here on the
    // copy hides later changes to the material's own values.
    Surface surface = GetSurface();
    surface.DynamicFriction = dynamicFriction;
    surface.StaticFriction = staticFriction;
    // On the first call the old value is empty and so differs from any surface, even one equal to
    // the material's.
    if (std::exchange(_ownSurface, surface) != surface) Invalidate();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    return GetComponentInParent<Rigidbody>(Search::IncludeInactive);
}

Bounds Collider::WorldBounds() {
    // Fits a fresh shape rather than reading the fixture, which may be out of date or not exist
    // yet.
    Shape shape;
    return Fit(shape) ? shape.WorldBounds() : Bounds{Host().Position()};
}

std::optional<RaycastHit> Collider::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    Service<PhysicsWorld>().Synchronized();
    // Comes before the fixture is looked at, because bringing the world up to date can create,
    // move or withdraw it.
    const std::optional<Ray> ray = AcceptRay(origin, direction);
    // The negated comparison also turns away a NaN distance.
    if (!ray || !(maxDistance >= 0) || !_fixture || !_fixture->InWorld) return std::nullopt;
    const std::optional<SurfacePoint> point = _fixture->Shape.Cast(*ray, 0, maxDistance);
    return point ? std::optional(MakeHit(*this, *point)) : std::nullopt;
}

void Collider::Invalidate() {
    // An inactive collider is not marked; OnEnable reports it afresh, which covers whatever
    // changed in the meantime. The mark keeps several changes in a row from reporting it twice.
    if (IsActiveAndEnabled() && !std::exchange(_isStale, true)) Service<PhysicsWorld>().NoteStale(*this);
}

void Collider::LeaveWorld() {
    if (!_fixture) return;
    Service<PhysicsWorld>().Unsynchronized().Withdraw(*_fixture);
    _body = {};
    // The body must drop its pointer to the fixture and spread its mass over the remaining ones.
    // Clearing fixture->Body also lets Synchronize add the fixture to a body's list again.
    if (Body* body = std::exchange(_fixture->Body, nullptr)) {
        std::erase(body->Fixtures, _fixture.get());
        body->Rebalance();
    }
}

void Collider::OnEnable() {
    Invalidate();
}

void Collider::OnDisable() {
    LeaveWorld();
}

void Collider::OnDestroy() {
    // The simulation has to let go of the fixture before the destructor frees it.
    if (_fixture) Service<PhysicsWorld>().Unsynchronized().Forget(*_fixture);
}

void Collider::OnPoseChanged() {
    // Pose changes that arrive while the body's _isShowing is set do not make the collider stale.
    if (!_body || !_body->_isShowing) Invalidate();
}

void Collider::OnParentChanged() {
    Invalidate();
}

void Collider::OnLayerChanged() {
    Invalidate();
}

Fixture& Collider::GetFixture() {
    constexpr size_t UsualPairCount = 8;
    if (!_fixture) {
        _fixture = std::make_unique<Fixture>();
        _fixture->Owner = this;
        _fixture->Pairs.reserve(UsualPairCount);
    }
    return *_fixture;
}

void Collider::Synchronize() {
    // Cleared even for an inactive collider, or the next Invalidate would take it for already
    // reported and do nothing.
    _isStale = false;
    if (!IsActiveAndEnabled()) return;

    Ref<Rigidbody> body = AttachedBody();
    // A switched-off body makes the collider scenery; the search does not go on to a body further
    // up.
    if (body && !body->IsActiveAndEnabled()) body = {};
    // Runs while the fixture still points to the old body, so that body loses it and is rebalanced
    // before a new one takes it.
    if (body != _body) LeaveWorld();

    Fixture& fixture = GetFixture();
    Shape& shape = fixture.Shape;
    // The order matters: the object's pose and scale are checked before Fit uses them, and the
    // bounds can be checked only once the shape is fitted.
    const bool hasShape = AcceptForPhysics(Host().Position(), "position", this) &&
                          AcceptForPhysics(Host().Rotation(), this) &&
                          AcceptForPhysics(Host().WorldScale(), "scale", this) && Fit(shape) &&
                          AcceptForPhysics(shape.WorldBounds().Max(), "size", this);
    if (!hasShape || (body && !body->DetectCollisions())) return LeaveWorld();

    // Compared before the next lines overwrite the old layer and trigger flag.
    const bool rulesChanged = fixture.Layer != Host().Layer() || fixture.IsTrigger != _isTrigger;
    fixture.Layer = Host().Layer();
    fixture.IsTrigger = _isTrigger;
    fixture.Surface = GetSurface();
    if (body) {
        Body& state = body->_state;
        // Joins the body's list only if the fixture had no body, so repeated updates do not list
        // it twice.
        if (!std::exchange(fixture.Body, &state)) state.Fixtures.push_back(&fixture);
        _body = body;
        // The object may be standing between two steps, but the shape belongs where the body is.
        const Quaternion toLocal = Inverse(body->Host().Rotation());
        // With an unturned body object at (10, 0, 0) and a shape at (12, 0, 0), this stores (2, 0,
        // 0).
        fixture.LocalPosition = toLocal * (shape.Position - body->Host().Position());
        fixture.LocalRotation = toLocal * shape.Rotation;
        fixture.FollowBody();
        // Needed at each update, not just on joining, because the size or local position may have
        // changed; it reads the values set above.
        state.Rebalance();
    }

    Simulation& simulation = Service<PhysicsWorld>().Unsynchronized();
    simulation.Place(fixture);
    if (rulesChanged) simulation.Refilter(fixture);
}

void PrimitiveCollider::Describe(TypeBuilder<PrimitiveCollider>& type) {
    type.Base<Collider>().Field("Center", &PrimitiveCollider::_center);
}

bool PrimitiveCollider::Fit(Shape& shape) {
    shape.Position = Host().TransformPoint(_center);
    shape.Rotation = Host().Rotation();
    // Comes after the rotation is set, since a capsule turns it further. The absolute scale keeps
    // sizes positive on mirrored objects.
    Resize(shape, glm::abs(Host().WorldScale()));
    return true;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<PrimitiveCollider>().Field("Radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Invalidate();
}

void SphereCollider::Resize(Shape& shape, Vector3 scale) const {
    shape.SetSphere(_radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<PrimitiveCollider>()
        .Field("Radius", &CapsuleCollider::_radius)
        .Field("Height", &CapsuleCollider::_height)
        .Field("Axis", &CapsuleCollider::_axis);
}

void CapsuleCollider::SetSize(float radius, float height) {
    _radius = radius;
    _height = height;
    Invalidate();
}

void CapsuleCollider::Resize(Shape& shape, Vector3 scale) const {
    const auto along = static_cast<int>(_axis);
    // The radius follows the larger scale of the two axes across the capsule, found by counting on
    // from its own axis modulo 3.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The second value is half the straight part: radius 0.5 and height 2 at scale 1 give 2 / 2 -
    // 0.5 = 0.5.
    shape.SetCapsule(radius, _height * scale[along] / 2 - radius);
    // The shape's capsule lies along Y. A quarter turn about Z lays it along X, and one about X
    // lays it along Z; the sign is of no matter, as both ends are alike.
    if (_axis != Axis::Y) shape.Rotation *= AngleAxis(90, _axis == Axis::X ? Direction::Forward : Direction::Right);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<PrimitiveCollider>().Field("Size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Invalidate();
}

void BoxCollider::Resize(Shape& shape, Vector3 scale) const {
    // The shape takes half extents, so a size of (2, 4, 2) at scale 1 becomes (1, 2, 1).
    shape.SetBox(glm::abs(_size) * scale / 2.0f);
}

}
