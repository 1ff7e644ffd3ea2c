#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Corvantis {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float LargestFloat = std::numeric_limits<float>::max();

/// Unlike std::clamp this allows reversed bounds, as authored ranges may have: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1, here and in the overloads for vectors and colours.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// Equal but for rounding errors.
bool Approximately(float a, float b);

/// Wraps the value into 0..length.
float Repeat(float value, float length);

/// The shortest turn from one angle to the other, in degrees above -180 and up to 180.
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxDelta);

/// Drops the fraction. Unlike a cast, these saturate and turn NaN into 0, the same on every processor.
int32_t TruncateToInt(float value);
int32_t FloorToInt(float value);
int32_t CeilToInt(float value);
/// Halves go to the even neighbour.
int32_t RoundToInt(float value);

/// One step of a critically damped spring that reaches the target in about `smoothTime` and never passes it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
/// The same for degrees, the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

}
