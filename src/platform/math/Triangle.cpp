/*
 * Answers closest-point and ray queries against a triangle, both of which use IsOver to tell
 * whether a point projects onto its face.
 */
#include "platform/math/Triangle.h"

namespace Corvantis {

namespace {

/// Whether the point is straight above or below the triangle, or within a hair of that.
bool IsOver(const Triangle& triangle, Vector3 point) {
    const auto& [a, b, c] = triangle;
    const Vector3 area = Cross(b - a, c - a);
    // Each product below is one corner's share of the area times the squared length, so shares
    // down to -0.0001 pass. A triangle without area has a limit of zero and is refused.
    const float limit = -1e-4f * LengthSquared(area);
    return limit < 0 && Dot(Cross(b - a, point - a), area) >= limit && Dot(Cross(c - b, point - b), area) >= limit &&
           Dot(Cross(a - c, point - c), area) >= limit;
}

}

Vector3 Triangle::Normal() const {
    const Vector3 area = Cross(B - A, C - A);
    const float length = Length(area);
    return length > 0 ? area / length : Vector3();
}

Vector3 Triangle::ClosestPoint(Vector3 point) const {
    if (IsOver(*this, point)) {
        const Vector3 normal = Normal();
        return point - normal * Dot(point - A, normal);
    }
    // Beside the face, or without one, the nearest point lies on an edge.
    return std::min(
        {ClosestPointOnSegment(A, B, point), ClosestPointOnSegment(B, C, point), ClosestPointOnSegment(C, A, point)},
        [point](Vector3 a, Vector3 b) { return LengthSquared(a - point) < LengthSquared(b - point); });
}

std::optional<float> Triangle::Raycast(const Ray& ray) const {
    const Vector3 normal = Normal();
    const float approach = -Dot(ray.Direction, normal);
    const float height = Dot(ray.Origin - A, normal);
    // Refuses rays that run along the face or leave it, and those that start behind it. A zero
    // normal also ends here, before the division.
    if (approach <= 0 || height < 0 || !IsOver(*this, ray.PointAt(height / approach))) return std::nullopt;
    return height / approach;
}

Vector3 ClosestPointOnSegment(Vector3 start, Vector3 end, Vector3 point) {
    const float lengthSquared = LengthSquared(end - start);
    return lengthSquared > 0 ? Lerp(start, end, Dot(point - start, end - start) / lengthSquared) : start;
}

}
