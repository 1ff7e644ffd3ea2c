#pragma once

#include <array>

#include "framework/random/RandomNumberGenerator.h"

namespace Corvantis::Math::Random {

/// Turns integer keys into numbers that look random, the same on every device.
class HashFunction {
public:
    virtual ~HashFunction() = default;

    virtual void SetSeed(int32_t seed) = 0;
    virtual uint32_t GetHash(std::span<const int32_t> keys) const = 0;

    uint32_t GetHash(int32_t key) const { return GetHash(std::array{key}); }
    uint32_t GetHash(int32_t x, int32_t y) const { return GetHash(std::array{x, y}); }
    uint32_t GetHash(int32_t x, int32_t y, int32_t z) const { return GetHash(std::array{x, y, z}); }

    /// In 0..1, both included, for the keys of any GetHash.
    float Value(const auto&... keys) const { return Bits::ToUnit(GetHash(keys...)); }
    /// `max` is excluded.
    int32_t Range(int32_t min, int32_t max, const auto&... keys) const {
        return Bits::ToRange(GetHash(keys...), min, max);
    }
    float Range(float min, float max, const auto&... keys) const { return Bits::ToRange(GetHash(keys...), min, max); }
};

/// A hash of bytes. Keys are hashed as their little-endian bytes.
class ByteHash : public HashFunction {
public:
    using HashFunction::GetHash;

    explicit ByteHash(int32_t seed) : _seed(static_cast<uint32_t>(seed)) {}

    void SetSeed(int32_t seed) final { _seed = static_cast<uint32_t>(seed); }
    uint32_t GetHash(std::span<const int32_t> keys) const final { return Hash(std::as_bytes(keys), _seed); }
    uint32_t GetHash(std::span<const uint32_t> keys) const { return Hash(std::as_bytes(keys), _seed); }
    uint32_t GetHash(std::span<const uint8_t> bytes) const { return Hash(std::as_bytes(bytes), _seed); }

private:
    virtual uint32_t Hash(std::span<const std::byte> bytes, uint32_t seed) const = 0;

    uint32_t _seed;
};

/// xxHash32.
class XXHash final : public ByteHash {
public:
    using ByteHash::ByteHash;

private:
    uint32_t Hash(std::span<const std::byte> bytes, uint32_t seed) const override;
};

/// MurmurHash3, in its x86 32-bit form.
class MurmurHash final : public ByteHash {
public:
    using ByteHash::ByteHash;

private:
    uint32_t Hash(std::span<const std::byte> bytes, uint32_t seed) const override;
};

class WangHash : public HashFunction {
public:
    using HashFunction::GetHash;

    explicit WangHash(int32_t seed) : WangHash(seed, 1) {}

    void SetSeed(int32_t seed) final { _seed = GetHashOfInt(static_cast<uint32_t>(seed)); }
    uint32_t GetHash(std::span<const int32_t> keys) const final;
    uint32_t GetHashOfInt(uint32_t data) const;

protected:
    WangHash(int32_t seed, int rounds) : _rounds(rounds) { SetSeed(seed); }

private:
    int _rounds;
    uint32_t _seed = 0;
};

/// Mixes twice wherever WangHash mixes once.
class WangDoubleHash final : public WangHash {
public:
    explicit WangDoubleHash(int32_t seed) : WangHash(seed, 2) {}
};

/// Has no seed, and looks at the first two keys only. Throws without any.
class PcgHash final : public HashFunction {
public:
    using HashFunction::GetHash;

    void SetSeed(int32_t) override {}
    uint32_t GetHash(std::span<const int32_t> keys) const override;
};

}
