/*
 * Shapes raw 32-bit draws into ranges, bytes, points and curve-weighted samples. The shared
 * helpers build on Next and Range, so a generator mainly has to supply its bits; RandomGlobal also
 * hands float and range draws straight to the platform. The number of draws each helper makes is
 * part of a seed's sequence, so changing it shifts everything drawn later.
 */
#include "framework/random/RandomNumberGenerator.h"

#include "platform/core/Random.h"

namespace Corvantis::Math::Random {

namespace Shared = Corvantis::Random;

int32_t Bits::ToRange(uint32_t bits, int32_t min, int32_t max) {
    // Equal bounds would make the width 0, and the remainder below would divide by it.
    if (min == max) return min;
    const auto width = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
    // For 5 to 8 the width is 3, so bits of 10 give 5 + 10 % 3 = 6.
    return static_cast<int32_t>(min + int64_t{bits} % width);
}

void RandomNumberGenerator::NextBytes(std::span<uint8_t> buffer) {
    uint32_t bits = 0;
    for (size_t index = 0; index < buffer.size(); ++index) {
        // One draw serves four bytes, lowest first: 0x11223344 yields 44, 33, 22, 11. A shorter
        // last group still costs a whole draw.
        bits = index % 4 == 0 ? Next() : bits >> 8;
        buffer[index] = static_cast<uint8_t>(bits);
    }
}

Vector2 RandomNumberGenerator::InsideRadiusRange(float min, float max) {
    // The root spreads points evenly over the area: in the unit circle a draw of 0.25 lands at
    // distance 0.5, which encloses a quarter of the disc.
    const float distance = std::sqrt(Range(min, max));
    const float angle = Range(0.0f, 2 * Pi);
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

float RandomNumberGenerator::Sample(const Curve& curve, int attempts) {
    return RandomUtil::Sample(curve, this, attempts);
}

float RandomNumberGenerator::Sample(const Curve& curve, float low, float high, int attempts) {
    return RandomUtil::Sample(curve, low, high, this, attempts);
}

RandomXorShift& RandomXorShift::SetSeed(int32_t seed) {
    _seed = seed;
    _state = seed == 0 ? 42 : static_cast<uint32_t>(seed);  // A state of 0 would stay 0.
    return *this;
}

uint32_t RandomXorShift::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
}

RandomGlobal& RandomGlobal::SetSeed(int32_t seed) {
    Shared::SetSeed(seed);
    return *this;
}

int32_t RandomGlobal::Seed() const {
    return Shared::Seed();
}

uint32_t RandomGlobal::Next() {
    return static_cast<uint32_t>(Shared::Range(INT32_MIN, INT32_MAX));
}

float RandomGlobal::NextFloat() {
    return Shared::Value();
}

int32_t RandomGlobal::Range(int32_t min, int32_t max) {
    return Shared::Range(min, max);
}

float RandomGlobal::Range(float min, float max) {
    return Shared::Range(min, max);
}

float RandomUtil::Sample(const Curve& curve, RandomSource* source, int attempts) {
    RandomSource& random = source ? *source : Global;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const float x = random.NextFloat();
        // Rejection sampling: a height of 0.25 keeps about a quarter of the tries at x, and
        // heights of 1 or more keep them all.
        if (random.NextFloat() <= curve.Evaluate(x)) return x;
    }
    return 0;
}

float RandomUtil::Sample(const Curve& curve, float low, float high, RandomSource* source, int attempts) {
    // When every attempt is rejected the inner sample is 0, so the result is low.
    return LerpUnclamped(low, high, Sample(curve, source, attempts));
}

float RandomUtil::Sample(const Curve& curve, Vector2 range, RandomSource* source, int attempts) {
    return Sample(curve, range.x, range.y, source, attempts);
}

}
