#pragma once

#include <array>
#include <optional>

#include "platform/math/Vector.h"

namespace Corvantis {

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Corvantis::Direction::Forward;  ///< Of length 1.

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

struct Plane {
    Vector3 Normal = Direction::Up;  ///< Of length 1.
    float Offset = 0;                ///< The signed distance of the origin from the plane.

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(Vector3 point) const { return Dot(Normal, point) + Offset; }
    /// The distance along the ray; none when it runs parallel or away.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes. Its faces count as inside.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  ///< Half the size.

    static Bounds FromSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest bounds around this box once it has been transformed.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// What a camera sees: six planes that face inwards.
struct Frustum {
    std::array<Plane, 6> Planes;

    static Frustum FromMatrix(const Matrix4& viewProjection);

    /// May be true for a box just outside a corner. Inline, as every renderer is tested against each camera's.
    bool Intersects(const Bounds& bounds) const {
        for (size_t i = 0; i < Planes.size(); ++i) {
            if (!(Planes[i].DistanceTo(bounds.Center) >= -Dot(_absoluteNormals[i], bounds.Extents))) return false;
        }
        return true;
    }

private:
    /// Of the planes, kept so that a test needs no more than two dot products a plane.
    std::array<Vector3, 6> _absoluteNormals{Direction::Up, Direction::Up, Direction::Up,
                                            Direction::Up, Direction::Up, Direction::Up};
};

struct Rect {
    Vector2 Min;  ///< The bottom left corner.
    Vector2 Size;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    Vector2 Max() const { return Min + Size; }
    Vector2 Center() const { return Min + Size * 0.5f; }
    /// The left and bottom edges are inside, the other two outside.
    bool Contains(Vector2 p) const { return p.x >= Min.x && p.y >= Min.y && p.x < Max().x && p.y < Max().y; }
    bool operator==(const Rect&) const = default;
};

}
