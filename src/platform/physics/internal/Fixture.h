#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <utility>

#include "platform/physics/Body.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Surface.h"
#include "platform/physics/internal/Shape.h"

class btCollisionAlgorithm;
class btPersistentManifold;
struct btDbvtNode;

namespace Corvantis {

struct FixturePair;

/// What the simulation knows of a Collider.
struct Fixture {
    Ref<Collider> Owner;
    Corvantis::Shape Shape;
    Corvantis::Surface Surface;
    int32_t Layer = 0;
    bool IsTrigger = false;
    std::vector<Ref<Collider>> Ignored;

    Corvantis::Body* Body = nullptr;
    Vector3 LocalPosition;  ///< The shape's pose in the body's frame.
    Quaternion LocalRotation;

    bool InWorld = false;
    bool SeekingPairs = false;
    uint32_t MovedInStep = 0;
    Corvantis::Bounds Bounds;
    btDbvtNode* Leaf = nullptr;
    btCollisionObject Object;
    std::vector<FixturePair*> Pairs;

    bool IsMoving() const { return Body && Body->IsMoving(); }
    Vector3 Displacement() const { return IsMoving() ? Body->Displacement : Vector3(); }
    void WakeNeighbours() const;

    void FollowBody() {
        Shape.Position = Body->Position + Body->Rotation * LocalPosition;
        Shape.Rotation = Body->Rotation * LocalRotation;
    }
};

/// Two fixtures that are near enough to meet soon. It outlasts their parting until both sides have heard of that.
struct FixturePair {
    std::array<Fixture*, 2> Fixtures{};  ///< The first is convex. Both are null once they have parted.
    std::array<Ref<Collider>, 2> Colliders;
    bool IsTrigger = false;
    bool Touching = false;
    Collision Contact;  ///< As the first side sees it; only the points and the velocity are filled in.

    /// For each side, the objects that were told of the entry: the collider's and, if it is another, the body's.
    std::array<std::array<Ref<SceneObject>, 2>, 2> Told;
    bool Entered = false;

    btCollisionAlgorithm* Algorithm = nullptr;
    btPersistentManifold* Manifold = nullptr;

    bool HasParted() const { return !Fixtures[0]; }
    Fixture& Other(const Fixture& fixture) const { return *Fixtures[Fixtures[0] == &fixture]; }
};

inline void Fixture::WakeNeighbours() const {
    for (const FixturePair* pair : Pairs) {
        Corvantis::Body* other = pair->Other(*this).Body;
        if (other && other->Asleep && !pair->IsTrigger && pair->Touching) other->Wake();
    }
}

}
