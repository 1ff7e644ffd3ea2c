#pragma once

#include "platform/math/Geometry.h"

namespace Corvantis {

/// Its front is the side from which the corners run clockwise.
struct Triangle {
    Vector3 A, B, C;

    /// Zero when the corners lie on a line.
    Vector3 Normal() const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// The distance along the ray to the front. Rays along a shared edge never slip between two triangles.
    std::optional<float> Raycast(const Ray& ray) const;
};

Vector3 ClosestPointOnSegment(Vector3 start, Vector3 end, Vector3 point);

}
