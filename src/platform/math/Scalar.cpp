/*
 * Holds the scalar helpers that are more than a line of arithmetic. The angle functions build on
 * Repeat, the integer conversions all end in TruncateToInt, and SmoothDamp runs the vector version
 * along x.
 */
#include "platform/math/Scalar.h"

#include "platform/math/Vector.h"

namespace Corvantis {

bool Approximately(float a, float b) {
    // The tolerance grows with the values: near 1000 it is about 0.001, while 0 only matches 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // With a length of 360, -30 gives 330. The clamp catches results that rounding pushes just
    // outside.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // The largest int32_t has no exact float, so the test is against the power of two above it.
    if (value >= 0x1p31f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::max(value, -0x1p31f));
}

int32_t FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int32_t CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int32_t RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    Vector2 alongX(velocity, 0);
    const float next = SmoothDamp(Vector2(current, 0), Vector2(target, 0), alongX, smoothTime, maxSpeed, dt).x;
    velocity = alongX.x;
    // Unlike a vector, a number also comes to rest when it lands on the target, or leaves it downwards.
    if ((target > current) != (next > target)) return next;
    velocity = 0;
    return target;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    // Going from 350 to 10 aims at 370, so the result can leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, dt);
}

}
