#pragma once

#include <array>
#include <span>

#include "platform/core/Object.h"
#include "platform/math/Vector.h"

namespace Corvantis {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vector3 Point;
    Vector3 Normal;  ///< Away from the other collider.
};

/// A touch of two solid colliders, as one of them sees it.
struct Collision {
    Ref<Corvantis::Collider> Collider;  ///< The other one.
    Ref<Rigidbody> Body;                ///< The other's, if it has one.
    Ref<SceneObject> Object;            ///< That of the other's body, or else of the other collider.
    Vector3 RelativeVelocity;           ///< The other's less our own, before the impact.
    std::array<ContactPoint, 4> Points;
    size_t ContactCount = 0;

    /// Empty for an exit.
    std::span<const ContactPoint> Contacts() const { return {Points.data(), ContactCount}; }
};

}
