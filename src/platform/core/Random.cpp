/*
 * Draws random numbers, points and rotations from one generator, kept as a service, so each draw
 * shifts what later callers get. Points are found by rejection and use up a varying number of
 * draws.
 */
#include "platform/core/Random.h"

#include <bit>

#include "platform/core/Service.h"

namespace Corvantis::Random {
namespace {

/// PCG32. Unlike the standard library's distributions it gives the same numbers everywhere.
struct Generator {
    int32_t Seed = 0;
    uint64_t State = 0;

    uint32_t Next() {
        State = State * 6364136223846793005u + 1442695040888963407u;
        return std::rotr(static_cast<uint32_t>(((State >> 18) ^ State) >> 27), static_cast<int>(State >> 59));
    }
};

// Points outside the ball are drawn again, which keeps the rest evenly spread; so are those next
// to the centre, since Normalized needs a length to divide by.
template <int N>
VectorOf<N> InsideUnitBall() {
    VectorOf<N> point;
    do {
        for (int axis = 0; axis < N; ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (LengthSquared(point) > 1 || LengthSquared(point) < 1e-8f);
    return point;
}

}

void SetSeed(int32_t seed) {
    Service<Generator>() = {seed, static_cast<uint32_t>(seed) * 0x9E3779B97F4A7C15u};
}

int32_t Seed() {
    return Service<Generator>().Seed;
}

float Value() {
    // 24 bits fit a float exactly, and dividing by the largest such number makes 1 reachable.
    return static_cast<float>(Service<Generator>().Next() >> 8) / 0xFFFFFF;
}

float Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float Range(Vector2 range) {
    return Range(range.x, range.y);
}

int32_t Range(int32_t min, int32_t max) {
    // 64 bits hold the width between any two ends. It may be negative: Range(5, 2) has width -3
    // and offsets 0 to 2, so it gives 5, 4 or 3.
    const int64_t width = int64_t{max} - min;
    if (width == 0) return min;
    const auto offset =
        static_cast<int64_t>(static_cast<uint64_t>(std::abs(width)) * Service<Generator>().Next() >> 32);
    return static_cast<int32_t>(width > 0 ? min + offset : min - offset);
}

Vector2 InsideUnitCircle() {
    return InsideUnitBall<2>();
}

Vector3 InsideUnitSphere() {
    return InsideUnitBall<3>();
}

Vector3 OnUnitSphere() {
    return Normalized(InsideUnitBall<3>());
}

Quaternion Rotation() {
    const Vector4 unit = Normalized(InsideUnitBall<4>());
    return {unit.w, unit.x, unit.y, unit.z};
}

}
