#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <optional>

#include "platform/math/Triangle.h"
#include "platform/physics/internal/Bullet.h"

namespace Corvantis {

/// Triangles sorted into a tree, which all colliders of one mesh share.
class TriangleMesh {
public:
    /// There must be at least one.
    explicit TriangleMesh(std::span<const Triangle> triangles) {
        for (const auto& [a, b, c] : triangles) _triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
        _tree.emplace(&_triangles, true);
    }

    btBvhTriangleMeshShape& Tree() { return *_tree; }

private:
    btTriangleMesh _triangles;
    std::optional<btBvhTriangleMeshShape> _tree;
};

}
