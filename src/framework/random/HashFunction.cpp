/*
 * Turns bytes or integer keys into 32-bit hashes. XXHash and MurmurHash eat a byte span from the
 * front through TakeWord and finish in Avalanche, each with its own constants, while WangHash and
 * PcgHash mix the integers directly. The unsigned arithmetic is expected to wrap. Changing a
 * constant, a shift or the order of steps changes the values that callers get for the same keys.
 */
#include "framework/random/HashFunction.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace Corvantis::Math::Random {
namespace {

// TakeWord copies bytes in memory order, so another byte order would give other hashes.
static_assert(std::endian::native == std::endian::little);

constexpr uint32_t PRIME32_1 = 2654435761, PRIME32_2 = 2246822519, PRIME32_3 = 3266489917, PRIME32_4 = 668265263,
                   PRIME32_5 = 374761393;

/// Takes up to four bytes off the front.
uint32_t TakeWord(std::span<const std::byte>& bytes, size_t size = 4) {
    // Starting at zero keeps the upper bytes clear on a short read: the single byte 0xAB becomes
    // 0x000000AB.
    uint32_t word = 0;
    std::memcpy(&word, bytes.data(), size);
    bytes = bytes.subspan(size);
    return word;
}

uint32_t CalcSubHash(uint32_t accumulator, uint32_t lane) {
    return std::rotl(accumulator + lane * PRIME32_2, 13) * PRIME32_1;
}

uint32_t Avalanche(uint32_t hash, int firstShift, uint32_t firstFactor, uint32_t secondFactor) {
    hash = (hash ^ (hash >> firstShift)) * firstFactor;
    hash = (hash ^ (hash >> 13)) * secondFactor;
    return hash ^ (hash >> 16);
}

}

uint32_t XXHash::Hash(std::span<const std::byte> bytes, uint32_t seed) const {
    const auto length = static_cast<uint32_t>(bytes.size());
    uint32_t hash = seed + PRIME32_5;
    if (length >= 16) {
        uint32_t lanes[] = {seed + PRIME32_1 + PRIME32_2, seed + PRIME32_2, seed, seed - PRIME32_1};
        while (bytes.size() >= 16) {
            for (uint32_t& lane : lanes) lane = CalcSubHash(lane, TakeWord(bytes));
        }
        hash = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
    }
    // Of 23 bytes, the lanes take 16, the next loop one word of 4, and the last loop the remaining
    // 3 singly.
    hash += length;
    while (bytes.size() >= 4) hash = std::rotl(hash + TakeWord(bytes) * PRIME32_3, 17) * PRIME32_4;
    while (!bytes.empty()) hash = std::rotl(hash + TakeWord(bytes, 1) * PRIME32_5, 11) * PRIME32_1;
    return Avalanche(hash, 15, PRIME32_2, PRIME32_3);
}

uint32_t MurmurHash::Hash(std::span<const std::byte> bytes, uint32_t seed) const {
    const auto scramble = [](uint32_t word) { return std::rotl(word * 3432918353u, 15) * 461845907u; };
    const auto length = static_cast<uint32_t>(bytes.size());
    uint32_t hash = seed;
    while (bytes.size() >= 4) hash = std::rotl(hash ^ scramble(TakeWord(bytes)), 13) * 5 + 0xE6546B64u;
    if (!bytes.empty()) hash ^= scramble(TakeWord(bytes, bytes.size()));
    // A tail of zero bytes scrambles to 0, so only the length tells it from no tail.
    return Avalanche(hash ^ length, 16, 0x85EBCA6Bu, 0xC2B2AE35u);
}

uint32_t WangHash::GetHash(std::span<const int32_t> keys) const {
    uint32_t hash = _seed;
    // Each key is mixed into the result of the one before, so order matters; without keys the
    // mixed seed comes back.
    for (const int32_t key : keys) hash = GetHashOfInt(hash ^ static_cast<uint32_t>(key));
    return hash;
}

uint32_t WangHash::GetHashOfInt(uint32_t data) const {
    for (int round = 0; round < _rounds; ++round) {
        data = (data ^ 61 ^ (data >> 16)) * 9;
        data = (data ^ (data >> 4)) * 668265261;
        data ^= data >> 15;
    }
    return data;
}

uint32_t PcgHash::GetHash(std::span<const int32_t> keys) const {
    if (keys.empty()) throw std::invalid_argument("PcgHash needs at least one key");
    // Not quite a rotation: the bits that wrap round bring the sign with them.
    const auto rot = [](uint32_t x, int bits) {
        // With x = 0x80000000 and 5 bits this gives 0xFFFFFFF0, where a true rotation gives 0x10.
        return (x << bits) ^ static_cast<uint32_t>(static_cast<int32_t>(x) >> (32 - bits));
    };
    auto i = static_cast<uint32_t>(keys[0]), j = static_cast<uint32_t>(keys.size() > 1 ? keys[1] : 0);
    for (int pass = 0; pass < 3; ++pass) {
        i = rot((i ^ 0xCAFEBABE) + (j ^ 0xFACEB00C), 23);
        // Uses the i just computed, so these two lines cannot be swapped.
        j = rot((i ^ 0xDEADBEEF) + (j ^ 0x8BADF00D), 5);
    }
    return i ^ j;
}

}
