/*
 * Planes, boxes and view frusta for spatial tests. A plane holds the points where Dot(Normal,
 * point) plus its offset is 0.
 */
#include "platform/math/Geometry.h"

namespace Corvantis {

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(ray.Direction, Normal);
    // A ray almost parallel to the plane counts as a miss, which also avoids dividing by nearly 0.
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // From 5 above the ground straight down, approach is -1 and the result 5. A negative result
    // lies behind the origin.
    const float distance = -DistanceTo(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Contains(Vector3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - Center), Extents));
}

bool Bounds::Intersects(const Bounds& other) const {
    // Growing this box by the other's extents reduces the test to a single point. Touching boxes
    // intersect.
    return Bounds{Center, Extents + other.Extents}.Contains(other.Center);
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 extents;
    // Absolute values add up each axis's reach, so the result encloses the turned box: a cube with
    // extents of 1, turned 45 degrees about z, gets about 1.41 in x and y.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(matrix[axis])) * Extents[axis];
    return {Vector3(matrix * Vector4(Center, 1)), extents};
}

Frustum Frustum::FromMatrix(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Inside, each clip coordinate lies between -w and w. Even planes are w plus a row and odd
        // ones w minus it, so normals point inwards.
        const Vector4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = Length(Vector3(plane));
        frustum.Planes[i] = {Vector3(plane) / length, plane.w / length};
        frustum._absoluteNormals[i] = glm::abs(frustum.Planes[i].Normal);
    }
    return frustum;
}

}
