/*
 * Answers casts, overlap tests and terrain contacts for a collider's geometry. Casts and sphere
 * tests are carried into the shape's own frame, where spheres, capsules and boxes are a core box
 * with a radius around it, and meshes and terrains are taken triangle by triangle. The setters
 * keep the kind, the measurements and the Bullet shape in agreement, and the queries rely on that
 * when they choose a branch. Bullet compares two convex shapes, or one and a triangle.
 */
#include "platform/physics/internal/Shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/internal/TriangleMesh.h"
#include "platform/terrain/Heightfield.h"

namespace Corvantis {

namespace {

/// Things scaled to nothing still need a size for the arithmetic to work.
constexpr float SmallestSize = 0.001f;
/// How much Bullet rounds the edges of boxes.
constexpr float BoxMargin = 0.01f;

/// Casts a sphere against anything convex, given its closest point to any other. Each round moves up to the plane
/// that touches it there, which cannot overshoot.
template <class ClosestPoint>
std::optional<SurfacePoint> Advance(const Ray& ray, float radius, float start, float end, ClosestPoint closestPoint) {
    constexpr float CloseEnough = 1e-4f;
    constexpr int32_t MostRounds = 32;

    std::optional<Vector3> normal;
    float travelled = start;
    for (int32_t round = 0; round < MostRounds; ++round) {
        const Vector3 center = ray.PointAt(travelled);
        const Vector3 closest = closestPoint(center);
        const float distance = Distance(center, closest);
        // Nearer than about half the radius, the difference is too short to give a good direction,
        // so the normal of an earlier round is kept. A cast without a radius depends on this, as
        // its distance shrinks to nothing at the hit.
        if (distance > radius * 0.5f + CloseEnough) normal = (center - closest) / distance;
        const float gap = distance - radius;
        // Touching in the very first round means that the cast began inside, which counts as a
        // miss.
        if (!normal || (round == 0 && gap <= 0)) return std::nullopt;

        const float approach = -Dot(ray.Direction, *normal);
        if (approach <= 0) return std::nullopt;
        if (gap < CloseEnough) return SurfacePoint{closest, *normal, travelled};
        // Only the motion along the normal closes the gap: with a gap of 3 and an approach of 0.5,
        // the sphere can move on by 6.
        travelled += gap / approach;
        if (travelled > end + CloseEnough) return std::nullopt;
    }
    return std::nullopt;
}

bool ConvexShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                         const btTransform& poseB) {
    // Measured between the cores, and false when these meet.
    btGjkEpaSolver2::sResults result;
    return !btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result) ||
           result.distance <= a.getMargin() + b.getMargin();
}

/// Adds to the `count` contacts in the buffer; once that is full, in the place of a farther one.
void KeepNearest(std::span<SurfacePoint> buffer, size_t& count, const SurfacePoint& contact) {
    if (count < buffer.size()) {
        buffer[count++] = contact;
        return;
    }
    // The buffer must have room for at least one contact, or there is no farthest to replace.
    SurfacePoint& farthest = *std::ranges::max_element(buffer, {}, &SurfacePoint::Distance);
    if (contact.Distance < farthest.Distance) farthest = contact;
}

/// Finds up to two contacts, which is enough to lie still in a valley.
template <class Add>
void FindSphereContacts(const Heightfield& heights, Vector3 center, float radius, float reach, Add add) {
    if (heights.Covers(center)) {
        const float height = center.y - heights.HeightAt(center);
        // For a centre below the surface, the direction from the closest point would lead deeper
        // in, so the ground's own normal is used.
        if (radius == 0 || height < SmallestSize) {
            const Vector3 normal = heights.NormalAt(center);
            // Turns the height into a distance across the slope: 0.2 under ground whose normal has
            // a y of 0.8 gives -0.16.
            const float distance = height * normal.y;
            if (distance - radius <= reach) add({center - normal * distance, normal, distance - radius});
            return;
        }
    }

    std::array<SurfacePoint, 16> found;
    size_t count = 0;
    heights.ForEachTriangle(center - (radius + reach), center + (radius + reach), [&](const Triangle& triangle) {
        const Vector3 point = triangle.ClosestPoint(center);
        const float distance = Distance(center, point);
        // The normal is a division by this distance, so a centre that lies on the triangle has to
        // be left out.
        if (distance > radius + reach || distance < SmallestSize / 2) return;
        KeepNearest(found, count, {point, (center - point) / distance, distance - radius});
    });
    if (count == 0) return;

    const std::span<SurfacePoint> contacts(found.data(), count);
    const SurfacePoint nearest = *std::ranges::min_element(contacts, {}, &SurfacePoint::Distance);
    add(nearest);
    const SurfacePoint* second = nullptr;
    for (const SurfacePoint& contact : contacts) {
        // The nearest contact passes as a seam of itself, so it is not added twice.
        if (!IsSeam(contact, nearest) && (!second || contact.Distance < second->Distance)) second = &contact;
    }
    if (second) add(*second);
}

}

// Cuts the ray with the two planes of each axis and keeps the stretch common to all three. From x
// = -5 along +x, a box from -1 to 1 gives 4 to 6, or 4 to 5 if maxDistance is 5. A box behind the
// origin gives nothing, because the stretch starts at 0.
std::optional<std::pair<float, float>> ClipRay(const Ray& ray, float maxDistance, Vector3 min, Vector3 max) {
    float start = 0, end = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.Origin[axis], toMax = max[axis] - ray.Origin[axis];
        if (ray.Direction[axis] == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        const float a = toMin / ray.Direction[axis], b = toMax / ray.Direction[axis];
        start = std::max(start, std::min(a, b));
        end = std::min(end, std::max(a, b));
        if (start > end) return std::nullopt;
    }
    return std::pair(start, end);
}

bool IsSeam(const SurfacePoint& contact, const SurfacePoint& nearer) {
    // The normals must be less than 60 degrees apart. Two sides of a valley that each slope by 45
    // degrees have normals at right angles, so both contacts remain.
    return Dot(contact.Point - nearer.Point, nearer.Normal) < 0.003f && Dot(contact.Normal, nearer.Normal) > 0.5f;
}

Shape::Shape() {
    SetSphere(0);
}

void Shape::SetConvex(Kind kind, Vector3 core, float radius) {
    _kind = kind;
    _core = core;
    _radius = radius;
    _localBounds = {{}, core + radius};
}

void Shape::SetSphere(float radius) {
    SetConvex(Kind::Sphere, {}, std::max(radius, SmallestSize));
    _bullet.emplace<btSphereShape>(_radius);
}

void Shape::SetCapsule(float radius, float halfLength) {
    SetConvex(Kind::Capsule, {0, std::max(halfLength, SmallestSize), 0}, std::max(radius, SmallestSize));
    _bullet.emplace<btCapsuleShape>(_radius, 2 * _core.y);
}

void Shape::SetBox(Vector3 extents) {
    SetConvex(Kind::Box, glm::max(extents, SmallestSize), 0);
    // A box whose smallest extent is 0.004 gets a margin of 0.002, so that some core is left
    // inside it.
    _bullet.emplace<btBoxShape>(ToBullet(_core)).setMargin(std::min(BoxMargin, InnerRadius() / 2));
}

void Shape::SetMesh(std::shared_ptr<TriangleMesh> mesh, Vector3 scale) {
    _kind = Kind::Mesh;
    _mesh = std::move(mesh);
    // A scale of -0.0001 becomes -0.001: ForEachTriangle divides by the scale and reads mirroring
    // from its signs.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = Sign(scale[axis]) * std::max(std::abs(scale[axis]), SmallestSize);
    btVector3 min, max;
    _bullet.emplace<btScaledBvhTriangleMeshShape>(&_mesh->Tree(), ToBullet(scale))
        .getAabb(btTransform::getIdentity(), min, max);
    _localBounds = Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

void Shape::SetTerrain(const Heightfield& heights) {
    _kind = Kind::Terrain;
    // Only pointed to, so the heightfield must outlive its use here. Bullet gets an empty shape,
    // as contacts with terrain come from FindTerrainContacts.
    _heights = &heights;
    _localBounds = heights.Bounds();
    _bullet.emplace<btEmptyShape>();
}

btCollisionShape& Shape::ForBullet() {
    return std::visit([](btCollisionShape& shape) -> btCollisionShape& { return shape; }, _bullet);
}

const btConvexShape& Shape::Convex() const {
    if (_kind == Kind::Sphere) return std::get<btSphereShape>(_bullet);
    if (_kind == Kind::Capsule) return std::get<btCapsuleShape>(_bullet);
    return std::get<btBoxShape>(_bullet);
}

Bounds Shape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    // Absolute axes give the farthest reach of a turned box: extents of 1 by 1, turned by 45
    // degrees in their plane, reach 1.41. The radius is added afterwards, as turning does not
    // change it.
    const glm::mat3 reach(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    if (IsConvex()) return {Position, reach * _core + _radius};
    return {Position + axes * _localBounds.Center, reach * _localBounds.Extents};
}

float Shape::Volume() const {
    // A cylinder and a ball: a radius of 0.5 and a half-length of 0.5 give about 1.31. For a
    // sphere _core.y is zero, which leaves the ball.
    return IsRound() ? Pi * _radius * _radius * (2 * _core.y + _radius * 4 / 3) : 8 * _core.x * _core.y * _core.z;
}

Vector3 Shape::Inertia() const {
    btVector3 inertia;
    Convex().calculateLocalInertia(1, inertia);
    return FromBullet(inertia);
}

template <class Visit>
void Shape::ForEachTriangle(Vector3 from, Vector3 to, Vector3 extents, Visit visit) const {
    if (_kind == Kind::Terrain)
        return _heights->ForEachTriangle(glm::min(from, to) - extents, glm::max(from, to) + extents, visit);

    struct Scaler : btTriangleCallback {
        Scaler(Vector3 scale, Visit& visit) : Scale(scale), Next(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            Triangle triangle{FromBullet(corners[0]) * Scale, FromBullet(corners[1]) * Scale,
                              FromBullet(corners[2]) * Scale};
            // An odd number of negative axes mirrors the triangle and would flip its normal, so
            // two corners change places.
            if (Scale.x * Scale.y * Scale.z < 0) std::swap(triangle.B, triangle.C);
            Next(triangle);
        }
        Vector3 Scale;
        Visit& Next;
    } scaler(FromBullet(std::get<btScaledBvhTriangleMeshShape>(_bullet).getLocalScaling()), visit);

    // The tree holds the mesh unscaled, so the box is divided by the scale. A negative scale swaps
    // its ends, hence the min and max below.
    const Vector3 start = from / scaler.Scale, end = to / scaler.Scale, reach = glm::abs(extents / scaler.Scale);
    _mesh->Tree().processAllTriangles(&scaler, ToBullet(glm::min(start, end) - reach),
                                      ToBullet(glm::max(start, end) + reach));
}

void Shape::VisitTriangles(const Bounds& box, FunctionRef<void(const Triangle&)> visit) const {
    const Vector3 center = ToLocal(box.Center);
    ForEachTriangle(center, center, box.Transformed(glm::mat4_cast(Inverse(Rotation))).Extents,
                    [&](const Triangle& local) {
                        visit({ToWorld(local.A), ToWorld(local.B), ToWorld(local.C)});
                    });
}

std::optional<SurfacePoint> Shape::Cast(const Ray& ray, float radius, float maxDistance) const {
    // Starting near the shape, and in its frame, keeps the numbers small and so precise.
    constexpr float RunUp = 0.1f;
    const Ray local{ToLocal(ray.Origin), Inverse(Rotation) * ray.Direction};
    const auto stretch =
        ClipRay(local, maxDistance, _localBounds.Min() - (radius + RunUp), _localBounds.Max() + (radius + RunUp));
    if (!stretch) return std::nullopt;
    const Ray near{local.PointAt(stretch->first), local.Direction};
    const float length = stretch->second - stretch->first;

    std::optional<SurfacePoint> hit;
    if (IsConvex()) {
        // Growing the sphere by the shape's radius leaves only the core to be hit, whose closest
        // point is a simple clamp. The hit then lies on the core and has to be moved out to the
        // surface.
        hit = Advance(near, radius + _radius, 0, length,
                      [this](Vector3 point) { return glm::clamp(point, -_core, _core); });
        if (hit) hit->Point += hit->Normal * _radius;
    } else {
        // Piece by piece, so that a long slanting cast meets only the triangles along it.
        constexpr float Piece = 2;
        constexpr float MostPieces = 256;
        const float slant = Length(Flattened(near.Direction));
        const int32_t pieces = CeilToInt(Clamp(length * slant / Piece, 1, MostPieces));
        // CastTriangles refuses hits past the end of a piece, so the first piece with a hit has
        // the nearest one. A length of 10 with a slant of 1 takes 5 pieces; a slant of 0 takes
        // one.
        for (int32_t i = 0; i < pieces && !hit; ++i)
            hit = CastTriangles(near, radius, length * i / pieces, length * (i + 1) / pieces);
    }
    if (!hit) return std::nullopt;
    return SurfacePoint{ToWorld(hit->Point), Rotation * hit->Normal, stretch->first + hit->Distance};
}

std::optional<SurfacePoint> Shape::CastTriangles(const Ray& ray, float radius, float start, float end) const {
    std::optional<SurfacePoint> nearest;
    ForEachTriangle(
        ray.PointAt(start), ray.PointAt(end), Vector3(radius + SmallestSize), [&](const Triangle& triangle) {
            std::optional<SurfacePoint> hit;
            if (radius > 0) {
                // Advanced from 0 and not from `start`, so that only what is touched at the very
                // beginning of the cast counts as starting inside.
                hit = Advance(ray, radius, 0, end, [&](Vector3 point) { return triangle.ClosestPoint(point); });
            } else if (const auto distance = triangle.Raycast(ray); distance && *distance <= end) {
                hit = SurfacePoint{ray.PointAt(*distance), triangle.Normal(), *distance};
            }
            if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
        });
    return nearest;
}

bool Shape::OverlapsSphere(Vector3 center, float radius) const {
    const Vector3 local = ToLocal(center);
    if (IsConvex()) return Distance(local, glm::clamp(local, -_core, _core)) <= radius + _radius;
    // Deep in the ground there may be no triangle near, yet terrain is solid there. A mesh is only
    // its triangles: a sphere within it that touches none does not overlap.
    if (_kind == Kind::Terrain && _heights->Covers(local) && local.y - radius <= _heights->HeightAt(local)) return true;

    bool overlaps = false;
    ForEachTriangle(local, local, Vector3(radius), [&](const Triangle& triangle) {
        overlaps = overlaps || Distance(local, triangle.ClosestPoint(local)) <= radius;
    });
    return overlaps;
}

bool Shape::Overlaps(const Shape& other) const {
    if (_kind == Kind::Sphere) return other.OverlapsSphere(Position, _radius);
    if (other._kind == Kind::Sphere) return OverlapsSphere(other.Position, other._radius);
    // A shape buried deeper than its size meets no triangle, so its centre is tested first.
    if (other._kind == Kind::Terrain && other.OverlapsSphere(Position, 0)) return true;

    const Vector3 position = other.ToLocal(Position);
    const Quaternion rotation = Inverse(other.Rotation) * Rotation;
    const btTransform pose = ToBullet(position, rotation);
    if (other.IsConvex()) return ConvexShapesOverlap(Convex(), pose, other.Convex(), btTransform::getIdentity());

    bool overlaps = false;
    const Vector3 extents = _localBounds.Transformed(glm::mat4_cast(rotation)).Extents;
    other.ForEachTriangle(position, position, extents, [&](const Triangle& triangle) {
        btTriangleShape shape(ToBullet(triangle.A), ToBullet(triangle.B), ToBullet(triangle.C));
        shape.setMargin(0);
        overlaps = overlaps || ConvexShapesOverlap(Convex(), pose, shape, btTransform::getIdentity());
    });
    return overlaps;
}

size_t Shape::FindTerrainContacts(const Shape& terrain, float reach, std::span<SurfacePoint> contacts) const {
    size_t count = 0;
    const auto add = [&](SurfacePoint contact) {
        contact.Point += terrain.Position;
        KeepNearest(contacts, count, contact);
    };

    // The shape stands on spheres at the corners of its core: ground is too smooth to poke up between them.
    for (int32_t corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1, (corner >> 1) & 1, corner >> 2);
        // Skips the second corner along an axis on which the core has no size: a sphere is left
        // with one corner, a capsule with two, a box with all eight.
        if (glm::any(glm::greaterThan(side, glm::sign(_core)))) continue;
        FindSphereContacts(*terrain._heights, ToWorld(_core * (side * 2.0f - 1.0f)) - terrain.Position, _radius, reach,
                           add);
    }
    return count;
}

}
