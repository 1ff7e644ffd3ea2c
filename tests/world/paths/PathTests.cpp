#include "world/paths/Path.h"

#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using Paths::Path;

class PathTest : public SceneTest {
protected:
    static Path& MakePath(std::vector<Vector3> points, bool closed = false, Vector3 at = {}) {
        Path& path = Make<Path>([&](Path& made) {
            made.Points = std::move(points);
            made.Closed = closed;
        });
        path.Host().SetPosition(at);
        return path;
    }

    // Along x. Each stretch of the spline runs x = 5u + 10u² - 5u³ from its start, or the mirror of that.
    static Path& Straight(Vector3 at = {}) { return MakePath({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false, at); }
};

TEST_F(PathTest, FractionsRunFromTheFirstControlPointToTheLast) {
    const Path& five = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    const Path& one = MakePath({{0, 0, 0}});
    EXPECT_FLOAT_EQ(five.GetUnclampedFractionAt(2), 0.5f);
    EXPECT_FLOAT_EQ(five.GetUnclampedFractionAt(6), 1.5f);
    EXPECT_FLOAT_EQ(five.GetFractionAt(6), 1);
    EXPECT_FLOAT_EQ(five.GetFractionAt(-1), 0);
    EXPECT_FLOAT_EQ(one.GetUnclampedFractionAt(2), 0);
}

TEST_F(PathTest, MeasuresOpenAndClosedPathsOnceThrough) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::vector<Vector3> Points;
        bool Closed;
        float Length;
    } cases[] = {
        {{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false, 20},
        {{{0, 0, 0}, {10, 0, 0}}, false, 10},
        {{{0, 0, 0}, {10, 0, 0}}, true, 20},  // There and back.
        {{{0, 0, 0}}, true, 0},
        // It passes its start halfway round, and goes on.
        {{{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {-10, 0, 0}}, true, 40},
    };
    for (const auto& [points, closed, length] : cases) {
        EXPECT_NEAR(MakePath(points, closed).ComputeDistance(), length, 1e-3f) << fmt::format("{}", points.size());
    }
    // Round a loop that can never meet its start again, it still stops.
    EXPECT_TRUE(std::isnan(MakePath({{0, 0, 0}, {10, 0, 0}, {nan, 0, 0}}, true).ComputeDistance()));
}

TEST_F(PathTest, MeasuresBetweenIndicesInWholeSteps) {
    const Path& path = Straight();
    const struct {
        float From, To;
        int32_t Resolution;
        float Length;
    } cases[] = {
        {0, 2, 4, 20},            // The last quarter step lands on 2.
        {0, 0.05f, 10, 0},        // Not one step.
        {0.5f, 1.5f, 2, 11.25f},  // From x = 4.375 to x = 15.625.
        {0, 1.9f, 2, 15.625f},    // The rest after the last whole step is left out.
        {-3, 9, 1, 20},           // Clamped to the control points.
        {1.5f, 0.5f, 10, 0},
    };
    for (const auto& [from, to, resolution, length] : cases) {
        EXPECT_NEAR(path.GetDistanceBetween(from, to, resolution), length, 1e-3f) << from << " to " << to;
    }
}

TEST_F(PathTest, FindsTheClosestPointNearTheClosestControlPoint) {
    // Moved off the origin, so that the answer goes through the path's space and back.
    const Path& open = Straight({100, 0, 0});
    float index = 0, distance = 0;
    // Samples a tenth apart: at 1.4 the spline is at x = 14.48, at 1.3 at 13.315.
    EXPECT_THAT(open.GetClosestPointTo({114, 3, 0}, index, distance, 10), IsNear(Vector3(114.48f, 0, 0)));
    EXPECT_NEAR(index, 1.4f, 1e-4f);
    EXPECT_NEAR(distance, std::sqrt(0.48f * 0.48f + 9), 1e-4f);

    // A closed square bulges out between its corners: halfway along its second side it is at (11.25, 0, 5).
    const Path& square = MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    EXPECT_THAT(square.GetClosestLocalPointTo({13, 0, 5}, index, distance, 10), IsNear(Vector3(11.25f, 0, 5)));
    EXPECT_NEAR(index, 1.5f, 1e-4f);
    EXPECT_NEAR(distance, 1.75f, 1e-4f);
    // Exactly at a control point, no sample beats it.
    EXPECT_THAT(square.GetClosestLocalPointTo({10, 5, 0}, index, distance, 10), IsNear(Vector3(10, 0, 0)));
    EXPECT_FLOAT_EQ(index, 1);
    EXPECT_FLOAT_EQ(distance, 5);
}

TEST_F(PathTest, APathWithoutPointsHasNoClosestPoint) {
    const Path& empty = MakePath({});
    float index = 0, distance = 0;
    EXPECT_EQ(empty.GetClosestControlPointToLocal({1, 2, 3}, distance), -1);
    EXPECT_EQ(distance, std::numeric_limits<float>::max());
    EXPECT_THROW(empty.GetClosestPointTo({}, index, distance, 10), std::logic_error);
    EXPECT_THROW(empty.GetClosestLocalPointTo({}, index, distance, 10), std::logic_error);
    EXPECT_EQ(empty.ComputeDistance(), 0);
    EXPECT_EQ(empty.GetDistanceBetween(0, 5, 10), 0);
}

TEST_F(PathTest, APositionThatIsNotANumberOrTooFarOffStillGetsAControlPoint) {
    const Path& path = Straight();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Vector3& position : {Vector3(nan, 0, 0), Vector3(1e30f, 0, -1e30f), Vector3(-INFINITY)}) {
        float index = -1, distance = 0;
        EXPECT_EQ(path.GetClosestControlPointToLocal(position, distance), 0) << fmt::format("{}", position);
        EXPECT_THAT(path.GetClosestLocalPointTo(position, index, distance, 10), IsNear(Vector3(0)));
        EXPECT_EQ(index, 0);
    }
}

}
}
