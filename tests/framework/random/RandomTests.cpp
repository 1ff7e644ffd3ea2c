/*
 * Pins the exact output of the hash functions and of the seeded generator, so that whatever is
 * derived from a seed stays the same between builds. XXHash is compared with the xxhash library
 * over generated input, and the other hashes and the generator with fixed values. Curve and disc
 * sampling is checked by its statistics over many draws.
 */
#include <xxhash.h>

#include "framework/random/HashFunction.h"
#include "support/SceneTest.h"

namespace Corvantis::Math::Random {
namespace {

TEST(HashTest, XXHashAgreesWithTheReferenceLibrary) {
    RandomXorShift random(1);
    for (size_t length = 0; length < 200; ++length) {
        // Lengths 0, 3, 6 and so on use seed 0, the others a drawn one. The generator starts from
        // a fixed seed, so a failure repeats with the same input.
        const int32_t seed = length % 3 == 0 ? 0 : random.NextInteger();
        std::vector<uint8_t> bytes(length);
        random.NextBytes(bytes);
        std::vector<int32_t> keys(length);
        for (int32_t& key : keys) key = random.NextInteger();

        const XXHash hash(seed);
        ASSERT_EQ(hash.GetHash(bytes), XXH32(bytes.data(), length, seed));
        ASSERT_EQ(hash.GetHash(keys), XXH32(keys.data(), length * 4, seed));
        ASSERT_EQ(hash.GetHash(seed), XXH32(&seed, 4, seed));
    }
}

TEST(HashTest, MurmurHashMatchesThePublishedVectors) {
    // The short keys of four, three, two and one bytes cover a whole block and each size of tail;
    // the sentence has 43 bytes, ten blocks and a tail of three.
    const std::tuple<std::string, uint32_t, uint32_t> vectors[] = {
        {"", 0, 0},
        {"", 1, 0x514E28B7},
        {"", 0xFFFFFFFF, 0x81F16F39},
        {"\x21\x43\x65\x87", 0, 0xF55B516B},
        {"\x21\x43\x65\x87", 0x5082EDEE, 0x2362F9DE},
        {"\x21\x43\x65", 0, 0x7E4A8634},
        {"\x21\x43", 0, 0xA0F7B07A},
        {"\x21", 0, 0x72661CF4},
        {"The quick brown fox jumps over the lazy dog", 0x9747B28C, 0x2FA826CD}};
    for (const auto& [text, seed, expected] : vectors) {
        EXPECT_EQ(MurmurHash(seed).GetHash(std::vector<uint8_t>(text.begin(), text.end())), expected) << text;
    }
    // A key is hashed as its little-endian bytes.
    EXPECT_EQ(MurmurHash(0x5082EDEE).GetHash(static_cast<int32_t>(0x87654321)), 0x2362F9DEu);
}

// These values, and the generator's below, were worked out apart from this code.
TEST(HashTest, TheIntegerHashesKeepTheirValues) {
    EXPECT_EQ(WangHash(7).GetHash(1, 2), 2633786717u);
    EXPECT_EQ(WangDoubleHash(7).GetHash(1), 4182427268u);
    EXPECT_EQ(PcgHash().GetHash(-5, 9, 1234), 2595194371u);
    EXPECT_EQ(PcgHash().Range(10, 20, 3), 18);
    EXPECT_THROW(PcgHash().GetHash(std::span<const int32_t>()), std::invalid_argument);
}

TEST(RandomTest, XorShiftDrawsItsFixedSequence) {
    RandomXorShift random(0);
    // An empty range returns its bound without using up a draw: the next call still gives
    // 11355432, the same first value that SetSeed(0) brings back below.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Next(), 11355432u);
    EXPECT_EQ(random.Range(100, 90), 108);
    EXPECT_EQ(random.Range(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(random.SetSeed(0).NextFloat(), 11355432.0f / 4294967296.0f);
    // Floats just below 2^32 are 256 apart, so 0xFFFFFF80 lies halfway and rounds up to 2^32. The
    // unit range therefore includes 1.
    EXPECT_EQ(Bits::ToUnit(0xFFFFFF80), 1);
}

TEST(RandomTest, SamplesFollowTheirCurveAndDisc) {
    RandomXorShift random(3);
    float sum = 0, furthest = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        sum += random.Sample(Curve::Linear(0, 0, 1, 1), 20);
        furthest = std::max(furthest, Length(random.InsideRadius(4)));
    }
    // The curve acts as a density: one that rises in proportion to x has its mean at 2/3.
    EXPECT_NEAR(sum / 2000, 2.0f / 3, 0.02f);
    // InsideRadius takes the square of the radius, so 4 gives a disc of radius 2.
    EXPECT_NEAR(furthest, 2, 0.01f);
    // A curve with no weight anywhere falls back on the lower end of the range.
    EXPECT_EQ(random.Sample(Curve::Constant(0), Vector2(3, 9), 20), 3);
}

}
}
