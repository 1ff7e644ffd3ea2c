#pragma once

#include "platform/core/Random.h"

namespace Corvantis::Math::MathUtil {

inline float FractionUnclamped(float x, float min, float max) {
    return (x - min) / (max - min);
}

inline float FractionUnclamped(float x, Vector2 range) {
    return FractionUnclamped(x, range.x, range.y);
}

/// Where x lies in the range, clamped to 0..1. A reversed range gives 0; an empty one gives 1 from its bound on.
inline float Fraction(float x, float min, float max) {
    if (max <= min) return max == min && x >= max ? 1 : 0;
    return Clamp01(FractionUnclamped(x, min, max));
}

inline float Fraction(float x, Vector2 range) {
    return Fraction(x, range.x, range.y);
}

/// Both ends count.
inline bool IsWithin(float x, Vector2 range) {
    return x >= range.x && x <= range.y;
}

/// Halves go to the even neighbour.
inline float RoundToPlaces(float x, int places) {
    const float scale = std::pow(10.0f, static_cast<float>(places));
    return std::nearbyint(x * scale) / scale;
}

}

namespace Corvantis::Math::VectorUtil {

inline float RandomInRange(Vector2 range) {
    return Corvantis::Random::Range(range);
}

inline Vector3 RandomInRange(Vector2 min, Vector2 max) {
    return {RandomInRange({min.x, max.x}), RandomInRange({min.y, max.y}), 0};
}

inline Vector3 RandomInRange(Vector3 min, Vector3 max) {
    return {RandomInRange({min.x, max.x}), RandomInRange({min.y, max.y}), RandomInRange({min.z, max.z})};
}

}

namespace Corvantis::VectorExtensions {

inline constexpr float Epsilon = 0.00001f;

inline bool IsNearZero(float value, float epsilon = Epsilon) {
    return std::abs(value) < epsilon;
}

/// In every component.
template <int N>
bool IsNearZero(VectorOf<N> v, float epsilon = Epsilon) {
    return glm::all(glm::lessThan(glm::abs(v), VectorOf<N>(epsilon)));
}

inline bool IsNearZero(Quaternion q, float epsilon = Epsilon) {
    return IsNearZero(Vector4(q.x, q.y, q.z, q.w), epsilon);
}

/// Halves go to the even neighbour.
inline Vector3 Rounded(Vector3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

/// Across the ground, whatever the heights.
inline float LateralDistanceTo(Vector3 from, Vector3 to) {
    return Length(Flattened(to - from));
}

}
