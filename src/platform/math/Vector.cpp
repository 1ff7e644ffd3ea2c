/*
 * Implements the vector operations that need more than a line, with one damping template behind
 * both SmoothDamp overloads.
 */
#include "platform/math/Vector.h"

namespace Corvantis {
namespace {

template <int N>
VectorOf<N> Damp(VectorOf<N> current, VectorOf<N> target, VectorOf<N>& velocity, float smoothTime, float maxSpeed,
                 float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).

    const VectorOf<N> change = ClampLength(current - target, maxSpeed * smoothTime);
    const VectorOf<N> drift = (velocity + omega * change) * dt;
    velocity = (velocity - omega * drift) * decay;
    const VectorOf<N> next = current - change + (change + drift) * decay;

    // A positive product means that the step went past the target, so it lands there and the
    // velocity is dropped.
    if (Dot(target - current, next - target) <= 0) return next;
    velocity = {};
    return target;
}

}

Vector3 Project(Vector3 v, Vector3 onto) {
    const float lengthSquared = LengthSquared(onto);
    return lengthSquared > 0 ? onto * (Dot(v, onto) / lengthSquared) : Vector3();
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

float Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(LengthSquared(from) * LengthSquared(to));
    // Rounding can push the cosine of parallel vectors just over 1, for which acos gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * RadiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Parallel and opposite vectors have no cross product and count as positive, so a half turn is
    // 180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed, float dt) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, dt);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float dt) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, dt);
}

}
