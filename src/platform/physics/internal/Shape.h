#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <memory>
#include <variant>

#include "platform/core/FunctionRef.h"
#include "platform/math/Triangle.h"
#include "platform/physics/internal/Bullet.h"

namespace Corvantis {

class Heightfield;
class TriangleMesh;

/// A point on a shape, and the distance to it from whatever was tested against the shape.
struct SurfacePoint {
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

/// A collider's geometry at its size and place in the world. Changing it allocates nothing.
///
/// A sphere, a capsule and a box are all "everything within a radius of a core box", whose extents may be zero. That
/// gives casts and sphere overlaps one exact answer for the three, where Bullet's own are good to a centimetre.
class Shape {
public:
    enum class Kind { Sphere, Capsule, Box, Mesh, Terrain };

    Vector3 Position;
    Quaternion Rotation;

    Shape();

    void SetSphere(float radius);
    /// Along y. `halfLength` is from the middle to the centre of either cap.
    void SetCapsule(float radius, float halfLength);
    void SetBox(Vector3 extents);
    void SetMesh(std::shared_ptr<TriangleMesh> mesh, Vector3 scale);
    /// Solid all the way down. It must not be rotated.
    void SetTerrain(const Heightfield& heights);

    Kind GetKind() const { return _kind; }
    bool IsRound() const { return _kind <= Kind::Capsule; }
    bool IsConvex() const { return _kind <= Kind::Box; }
    btCollisionShape& ForBullet();

    Bounds WorldBounds() const;
    /// The next three are for convex shapes. This is the radius of the largest sphere around Position inside it.
    float InnerRadius() const { return _radius + std::min({_core.x, _core.y, _core.z}); }
    float Volume() const;
    /// About its own axes, for a mass of 1.
    Vector3 Inertia() const;

    /// Moves a sphere, which may have no radius, along the ray. One that starts inside misses.
    std::optional<SurfacePoint> Cast(const Ray& ray, float radius, float maxDistance) const;
    bool OverlapsSphere(Vector3 center, float radius) const;
    /// This shape must be convex.
    bool Overlaps(const Shape& other) const;

    /// For a mesh or a terrain: visits, in world space, the triangles that may reach into the box.
    void VisitTriangles(const Bounds& box, FunctionRef<void(const Triangle&)> visit) const;

    /// Where this convex shape is within `reach` of a terrain; distances below zero are depths. Returns how many.
    size_t FindTerrainContacts(const Shape& terrain, float reach, std::span<SurfacePoint> contacts) const;

private:
    Vector3 ToLocal(Vector3 point) const { return Inverse(Rotation) * (point - Position); }
    Vector3 ToWorld(Vector3 point) const { return Position + Rotation * point; }
    const btConvexShape& Convex() const;
    void SetConvex(Kind kind, Vector3 core, float radius);

    /// These work in the shape's own frame.
    template <class Visit>
    void ForEachTriangle(Vector3 from, Vector3 to, Vector3 extents, Visit visit) const;
    std::optional<SurfacePoint> CastTriangles(const Ray& ray, float radius, float start, float end) const;

    Kind _kind = Kind::Sphere;
    Vector3 _core;
    float _radius = 0;
    Bounds _localBounds;
    std::shared_ptr<TriangleMesh> _mesh;
    const Heightfield* _heights = nullptr;
    std::variant<btEmptyShape, btSphereShape, btCapsuleShape, btBoxShape, btScaledBvhTriangleMeshShape> _bullet;
};

/// The stretch of the ray, up to `maxDistance`, that is inside the box.
std::optional<std::pair<float, float>> ClipRay(const Ray& ray, float maxDistance, Vector3 min, Vector3 max);

/// Whether a contact of a round shape is only the edge where the next piece of a smooth surface begins, given a
/// nearer one. Heeding it would make whatever slides across the seam hop.
bool IsSeam(const SurfacePoint& contact, const SurfacePoint& nearer);

}
