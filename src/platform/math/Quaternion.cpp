/*
 * Builds, compares and blends rotations on top of glm. Inputs without a direction fall back to no
 * rotation instead of dividing by zero, and blended results are normalized again so that rounding
 * does not build up.
 */
#include "platform/math/Quaternion.h"

namespace Corvantis {

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Direction::Up) * AngleAxis(degrees.x, Direction::Right) *
           AngleAxis(degrees.z, Direction::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flattened(forward));

    // Roll comes first and leaves forward alone, so pitch and yaw are read from forward, and roll
    // from the heights of the other two axes.
    Vector3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};

    Vector3 degrees = radians * RadiansToDegrees;
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, but a rounding error such as -0.00005 becomes 0 rather than almost 360.
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(0.0f, degrees[axis]);
    }
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(Cross(up, z));
    // Taken when `forward` is zero or parallel to `up`, which leaves no sideways axis to build on.
    if (x == Vector3()) return FromToRotation(Direction::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    // The sum points along the half-angle quaternion: for 90 degrees it is 1 and a cross product
    // of length 1, normalized to 0.707 each. Opposite directions would leave nothing to normalize.
    if (Dot(a, b) > -0.999999f) return glm::normalize(Quaternion(1 + Dot(a, b), Cross(a, b)));
    const Vector3 notParallel = std::abs(a.y) < 0.9f ? Direction::Up : Direction::Right;
    return AngleAxis(180, ProjectOnPlane(notParallel, a));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped to measure
    // the shorter way.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}
