/*
 * Checks the numeric helpers against values worked out by hand: smoothing towards a target,
 * fractions and rounding, Catmull-Rom splines, colour conversion and sampled curves. The tests
 * need no scene and call the helpers directly. Many pin an edge, such as an empty range, a
 * parameter past the end or NaN, where a change of formula would show first.
 */
#include "framework/math/Colors.h"
#include "framework/math/Interpolate.h"
#include "framework/math/MathUtil.h"
#include "framework/math/ScriptableCurve.h"
#include "framework/smoothing/Smoothed.h"
#include "support/SceneTest.h"

namespace Corvantis::Math {
namespace {

TEST(SmoothedTest, ItArrivesWithoutOvershootingAndSnaps) {
    Smoothing::SmoothedFloat value(0, 1);
    value.UpdateWithTarget(1, 0.5f);
    // With x = 2 * 0.5 / 1 = 1, the decay is 1 / (1 + x + 0.48x² + 0.235x³) = 1 / 2.715, and the
    // distance of 1 left to go becomes 2 / 2.715.
    EXPECT_NEAR(value.Current, 1 - 2 / 2.715f, 1e-6f);
    for (int frame = 0; frame < 600; ++frame) {
        value.Update(1 / 60.0f);
        ASSERT_LE(value.Current, 1);
    }
    // Exact equality holds because the value snaps to its target once it is close enough.
    EXPECT_EQ(value.Current, 1);

    Smoothing::SmoothedAngle angle(350, 1);
    angle.UpdateWithTarget(10, 0.1f);
    // The short way from 350 to 10 leads up through 360, so the angle must grow.
    EXPECT_GT(angle.Current, 350);

    // The distance 0.09 exceeds 0.01 but its square, 0.0081, does not, so the snap compares
    // squared distances.
    Smoothing::SmoothedVector3 point({0.09f, 0, 0}, 1, 0.01f);
    point.UpdateWithTarget({}, 0.001f);
    EXPECT_EQ(point.Current, Vector3());

    Smoothing::SmoothedFloat limited(0, 0.1f);
    limited.MaxSpeed = 2;
    // One second at a speed of at most 2 can't pass 2, however far the target.
    for (int frame = 0; frame < 100; ++frame) limited.UpdateWithTarget(100, 0.01f);
    EXPECT_THAT(limited.Current, testing::AllOf(testing::Gt(1.5f), testing::Le(2)));
}

TEST(MathUtilTest, FractionsAndRounding) {
    // Each row is value, minimum, maximum and result. When both limits are equal, a value below
    // them gives 0 and one at or above them gives 1.
    const std::array<float, 4> fractions[] = {{5, 0, 10, 0.5f}, {15, 0, 10, 1}, {-1, 0, 10, 0}, {5, 10, 0, 0},
                                              {1, 2, 2, 0},     {2, 2, 2, 1},   {3, 2, 2, 1}};
    for (const auto [x, min, max, expected] : fractions) EXPECT_EQ(MathUtil::Fraction(x, min, max), expected) << x;
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(VectorExtensions::Rounded({0.5f, 1.5f, -2.5f}), Vector3(0, 2, -2));
}

TEST(InterpolateTest, TheSplinePassesThroughItsNodes) {
    const std::vector<Vector3> nodes{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    // An open spline repeats its end nodes. Halfway the weights are -1/16, 9/16, 9/16 and -1/16,
    // so the last node's z of 2 gives -0.125.
    EXPECT_THAT(Interpolate::CatmullRom(nodes, false, 0.5f), IsNear(Vector3(1, 0, -0.125f)));
    // Closed, the third segment runs from the last node back to the first: z = 2 * 9/16 = 1.125.
    EXPECT_THAT(Interpolate::CatmullRom(nodes, true, 2.5f), IsNear(Vector3(0.875f, 0, 1.125f)));
    EXPECT_THAT(Interpolate::CatmullRomTangent(nodes, false, 1), IsNear(Normalized(Vector3(1, 0, 1)), 0.05f));
    EXPECT_THROW(Interpolate::CatmullRom(nodes, false, 3), std::out_of_range);

    std::vector<Vector3> points;
    // One point is added between neighbouring nodes, so three nodes give five points.
    for (auto sequence = Interpolate::NewCatmullRom(nodes, 1, false); auto point = sequence.Next();) {
        points.push_back(*point);
    }
    EXPECT_THAT(points, testing::ElementsAre(nodes[0], IsNear(Vector3(1, 0, -0.125f)), nodes[1], testing::_, nodes[2]));
}

TEST(ColorsTest, ConversionsRoundTrip) {
    EXPECT_FLOAT_EQ(Colors::HsvColor::FromColor(Color::Yellow).h, 60 / 360.0f);
    EXPECT_EQ((Colors::HsvColor{1, 1, 1}.ToColor()), Color::Red);
    // The first six hold the bytes FF, 40 and 20 in each possible order, so every ranking of the
    // channels is tried; the differing top bytes must survive too.
    for (const uint32_t packed : {0x80FF4020u, 0xFF20FF40u, 0xFF4020FFu, 0xFFFF2040u, 0xFF40FF20u, 0x102040FFu, 0u}) {
        EXPECT_EQ(ColorExtensions::ToUint(Colors::HsvColor::FromColor(ColorExtensions::ToColor(packed)).ToColor()),
                  packed);
    }
}

TEST(ScriptableCurveTest, ItReadsTheEntryAtOrBelow) {
    Curves::ScriptableCurve table;
    table.Curve = Curve::Linear(0, 0, 1, 100);
    // The table has entries 0.01 apart and the last is 99, so 1 doesn't reach the curve's end
    // value of 100; 0.509 falls back to entry 50.
    EXPECT_NEAR(table.Evaluate(1), 99, 1e-3f);
    EXPECT_NEAR(table.Evaluate(0.509f), 50, 1e-3f);
    EXPECT_EQ(table.Evaluate(NAN), 0);
}

}
}
