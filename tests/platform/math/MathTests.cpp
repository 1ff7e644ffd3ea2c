/*
 * Checks rotations, conversions to integers, curves and noise at the places where such code tends
 * to break: straight up and down, exact opposites, halves, NaN and values beyond the integer
 * range. Rotations are compared by the angle between them, because different Euler angles can
 * describe the same rotation.
 */
#include "platform/math/Noise.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndSurviveTheRoundTripThroughAngles) {
    EXPECT_THAT(FromEuler(0, 90, 0) * Direction::Forward, IsNear(Direction::Right));
    EXPECT_THAT(FromEuler(90, 0, 0) * Direction::Forward, IsNear(Direction::Down));
    // Fixes the order of the turns: roll takes right to up, pitch takes up to forward and yaw
    // takes forward to right.
    EXPECT_THAT(FromEuler(90, 90, 90) * Direction::Right, IsNear(Direction::Right));
    EXPECT_NEAR(SignedAngle(Direction::Forward, Direction::Left, Direction::Up), -90, 1e-3f);

    // At a pitch of 90 or -90 yaw and roll turn about the same line, so the angles may come back
    // different though the rotation is the same.
    for (const Vector3& angles :
         {Vector3(10, 200, 340), Vector3(90, 30, 50), Vector3(-90, 30, 50), Vector3(0, -1, 0)}) {
        const Quaternion rotation = FromEuler(angles);
        EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.05f);
        EXPECT_LT(Angle(LookRotation(rotation * Direction::Forward, rotation * Direction::Up), rotation), 0.05f);
    }
    // Back has no single shortest turn from forward, and Up is parallel to the default up
    // direction, so both need a fallback axis.
    for (const Vector3& to : {Direction::Back, Direction::Up}) {
        EXPECT_THAT(FromToRotation(Direction::Forward, to) * Direction::Forward, IsNear(to));
        EXPECT_THAT(LookRotation(to) * Direction::Forward, IsNear(to));
    }
    EXPECT_EQ(LookRotation({}), Quaternion());
}

TEST(MathTest, ConversionsToIntegersSaturate) {
    EXPECT_EQ(FloorToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(1e30f), INT32_MAX);
    EXPECT_EQ(FloorToInt(-Infinity), INT32_MIN);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(12.5f), 12);
    // A byte of colour rounds as RoundToInt does, a half to the even byte.
    EXPECT_EQ(Color32::From({NAN, -1, 2, 0.5f}), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(Color32::From({2.5f / 255, 3.5f / 255, 1.0f / 3, 254.49f / 255}), (Color32{2, 4, 85, 254}));
}

TEST(MathTest, CurvesAndNoiseAreContinuous) {
    // A quarter of the way from time 1 to 3, the value is 2 + 0.25 * 4 = 3. Past the end the last
    // value holds.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(9), 6);

    float low = 1, high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float noise = PerlinNoise(x, x * 0.37f);
        ASSERT_NEAR(noise, PerlinNoise(x + 0.01f, x * 0.37f), 0.02f);
        low = std::min(low, noise);
        high = std::max(high, noise);
    }
    // Without this, noise that stayed constant would pass the test for smoothness.
    EXPECT_GT(high - low, 0.5f);
}

}
}
