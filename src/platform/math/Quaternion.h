#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/Vector.h"

namespace Corvantis {

/// `Quaternion()` is no rotation. `a * b` turns by b first, then by a.
using Quaternion = glm::quat;

/// From degrees, applied about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float x, float y, float z) {
    return FromEuler({x, y, z});
}
/// Each angle is in 0..360.
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns z to `forward`, with y as near to `up` as it can be. No rotation for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Direction::Up);
/// The shortest turn from one direction to the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);

inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}

/// In degrees, 0..180.
float Angle(Quaternion a, Quaternion b);
/// The short way round; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

inline bool IsFinite(Quaternion q) {
    return IsFinite(Vector4(q.x, q.y, q.z, q.w));
}

/// Scales, then turns, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}

template <>
struct fmt::formatter<glm::quat> : fmt::formatter<fmt::string_view> {
    auto format(const glm::quat& q, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
    }
};
