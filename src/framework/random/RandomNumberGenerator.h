#pragma once

#include <span>

#include "platform/math/Curve.h"

namespace Corvantis::Math::Random {

/// The ways from 32 random bits to a number, shared by the generators and the hashes.
namespace Bits {

inline float ToUnit(uint32_t bits) {
    return static_cast<float>(bits) * 0x1p-32f;
}

inline float ToRange(uint32_t bits, float min, float max) {
    return min + (max - min) * static_cast<float>(bits) * 0x1p-32f;
}

int32_t ToRange(uint32_t bits, int32_t min, int32_t max);

}

/// Float draws include both their ends; integer ranges exclude their maximum.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual float NextFloat() = 0;
    virtual int32_t Range(int32_t min, int32_t max) = 0;
    virtual float Range(float min, float max) = 0;
    virtual float Range(Vector2 range) = 0;
};

class RandomNumberGenerator : public RandomSource {
public:
    /// Restarts the sequence.
    virtual RandomNumberGenerator& SetSeed(int32_t seed) = 0;
    virtual int32_t Seed() const = 0;
    virtual uint32_t Next() = 0;

    virtual int32_t NextInteger() { return static_cast<int32_t>(Next()); }
    float NextFloat() override { return Bits::ToUnit(Next()); }
    /// Draws nothing when the bounds are equal.
    int32_t Range(int32_t min, int32_t max) override { return min == max ? min : Bits::ToRange(Next(), min, max); }
    float Range(float min, float max) override { return Bits::ToRange(Next(), min, max); }
    float Range(Vector2 range) final { return Range(range.x, range.y); }

    void NextBytes(std::span<uint8_t> buffer);

    Vector2 InsideUnitCircle() { return InsideRadiusRange(0, 1); }
    /// The arguments of these two are squares of the distance from the centre.
    Vector2 InsideRadius(float radius) { return InsideRadiusRange(0, radius); }
    Vector2 InsideRadiusRange(float min, float max);

    /// See RandomUtil::Sample.
    float Sample(const Curve& curve, int attempts);
    float Sample(const Curve& curve, float low, float high, int attempts);
    float Sample(const Curve& curve, Vector2 range, int attempts) { return Sample(curve, range.x, range.y, attempts); }
};

/// Gives the same sequence for a seed on every device.
class RandomXorShift final : public RandomNumberGenerator {
public:
    explicit RandomXorShift(int32_t seed) { SetSeed(seed); }

    RandomXorShift& SetSeed(int32_t seed) override;
    int32_t Seed() const override { return _seed; }
    uint32_t Next() override;

private:
    int32_t _seed = 0;
    uint32_t _state = 0;
};

/// Draws from the platform's one shared sequence.
class RandomGlobal final : public RandomNumberGenerator {
public:
    using RandomNumberGenerator::Range;

    RandomGlobal& SetSeed(int32_t seed) override;
    int32_t Seed() const override;
    uint32_t Next() override;
    float NextFloat() override;
    int32_t Range(int32_t min, int32_t max) override;
    float Range(float min, float max) override;
};

namespace RandomUtil {

inline RandomGlobal Global;

/// A number in 0..1 that is as likely as the curve is high there; 0 when every attempt is rejected. Without a source
/// it draws from the global one.
float Sample(const Curve& curve, RandomSource* source, int attempts);
float Sample(const Curve& curve, float low, float high, RandomSource* source, int attempts);
float Sample(const Curve& curve, Vector2 range, RandomSource* source, int attempts);

}

}
