#pragma once

#include "platform/content/Asset.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Surface.h"
#include "platform/scene/Component.h"

namespace Corvantis {

class Shape;
struct Fixture;

class PhysicsMaterial : public Asset, public Surface {
public:
    static void Describe(TypeBuilder<PhysicsMaterial>& type);
};

/// A shape that follows its object's pose, scale and layer. It is part of the nearest Rigidbody on or above its object,
/// and without one it is scenery. Two colliders meet only if a body is involved.
///
/// Callbacks go to both colliders' objects and to their bodies' objects, after the step: all exits first, then entries
/// and stays from the oldest pair on. Whoever heard of an entry hears of the exit, even when inactive by then, unless
/// one of the two colliders is destroyed.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    /// A trigger stops nothing, and reports what overlaps it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// None stands for a Surface with its defaults.
    Ref<PhysicsMaterial> Material() const { return _material; }
    void SetMaterial(Ref<PhysicsMaterial> material);
    /// The material's, but for what SetFriction has changed.
    Surface GetSurface() const;
    /// For this collider alone, until it gets another material.
    void SetFriction(float dynamicFriction, float staticFriction);

    Ref<Rigidbody> AttachedBody() const;

    /// These two also work while the collider is switched off.
    Bounds WorldBounds();
    Vector3 ClosestPointOnBounds(Vector3 point) { return WorldBounds().ClosestPoint(point); }
    /// Against this collider alone.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity);

protected:
    /// Gives the shape its kind, size and world pose. False when there is nothing to collide with.
    virtual bool Fit(Shape& shape) = 0;
    /// To be called when Fit would now give another result.
    void Invalidate();
    /// Ends its contacts and overlaps, until it is next brought up to date.
    void LeaveWorld();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    Fixture& GetFixture();
    void Synchronize();

    bool _isTrigger = false;
    Ref<PhysicsMaterial> _material;
    std::optional<Surface> _ownSurface;
    std::unique_ptr<Fixture> _fixture;
    Ref<Rigidbody> _body;  ///< While it is in the world.
    bool _isStale = false;
};

/// Sizes and centres are in the object's own units.
class PrimitiveCollider : public Collider {
public:
    static void Describe(TypeBuilder<PrimitiveCollider>& type);

    Vector3 Center() const { return _center; }

private:
    /// The shape already has the object's rotation; the scale is never negative.
    virtual void Resize(Shape& shape, Vector3 scale) const = 0;
    bool Fit(Shape& shape) final;

    Vector3 _center;
};

/// It grows with the largest of the object's three scales.
class SphereCollider : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void Resize(Shape& shape, Vector3 scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider : public PrimitiveCollider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetSize(float radius, float height);

private:
    void Resize(Shape& shape, Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

class BoxCollider : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    void Resize(Shape& shape, Vector3 scale) const override;

    Vector3 _size{1};
};

}
