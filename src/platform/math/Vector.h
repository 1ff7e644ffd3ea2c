/*
 * Names the glm types that the rest of the code uses and wraps glm's functions in templates over
 * the number of components. Most are built from one another: Dot gives LengthSquared, which gives
 * Length, and that gives Distance and Normalized. The damping and projection functions are only
 * declared here.
 */
#pragma once

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "platform/math/Scalar.h"

namespace Corvantis {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Matrix4 = glm::mat4;

/// The world's axes, which are left-handed.
namespace Direction {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
}

template <int N>
using VectorOf = glm::vec<N, float>;

// N is deduced from the arguments, so both must already be float vectors of one size; a braced
// list does not match.
template <int N>
float Dot(VectorOf<N> a, VectorOf<N> b) {
    return glm::dot(a, b);
}

inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

template <int N>
float LengthSquared(VectorOf<N> v) {
    return Dot(v, v);
}

template <int N>
float Length(VectorOf<N> v) {
    return std::sqrt(LengthSquared(v));
}

template <int N>
float Distance(VectorOf<N> a, VectorOf<N> b) {
    return Length(a - b);
}

/// The zero vector for anything too short to have a direction.
template <int N>
VectorOf<N> Normalized(VectorOf<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : VectorOf<N>(0);
}

// Comparing squares spares short vectors the root. An infinite limit leaves finite vectors as they
// are.
template <int N>
VectorOf<N> ClampLength(VectorOf<N> v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? v * (maxLength / Length(v)) : v;
}

/// Less than 0.00001 apart.
template <int N>
bool Approximately(VectorOf<N> a, VectorOf<N> b) {
    // Compares squares, so the limit is 0.00001 times itself, about 1e-10.
    return LengthSquared(a - b) < 9.9999994e-11f;
}

template <int N>
bool IsFinite(VectorOf<N> v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

template <int N>
VectorOf<N> Lerp(VectorOf<N> from, VectorOf<N> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <int N>
VectorOf<N> MoveTowards(VectorOf<N> current, VectorOf<N> target, float maxDistance) {
    const float distance = Distance(current, target);
    // With 10 to go and a step of 3, it moves 0.3 of the way. The test for zero keeps a negative
    // step, which moves away from the target, from dividing by zero.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

/// The vector without its height.
constexpr Vector3 Flattened(Vector3 v) {
    return {v.x, 0, v.z};
}

// The part of `v` along `onto`, which need not be of length 1; zero when `onto` is zero.
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);

/// In degrees, 0..180; 0 when either vector has no direction.
float Angle(Vector3 from, Vector3 to);
/// In degrees, positive for a clockwise turn seen from the tip of the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

// The velocity carries the motion from step to step, so the caller keeps it between calls and
// passes the same one back.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed, float dt);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float dt);

}

// Writes the components with two decimals, as in (1.00, 2.50, 0.00), reading them as an array
// through the first one's address.
template <int N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<fmt::string_view> {
    auto format(const glm::vec<N, float>& v, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f})", fmt::join(&v[0], &v[0] + N, ", "));
    }
};
