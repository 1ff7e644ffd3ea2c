#include "world/isolines/Isolines.h"

#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using namespace Isolines;

class IsolineTest : public SceneTest {};

/// Samples one apart from the origin, given row by row along x.
FieldGrid Grid(int32_t columns, std::vector<float> values) {
    return {.CellSize = 1,
            .Columns = columns,
            .Rows = static_cast<int32_t>(values.size()) / columns,
            .Values = std::move(values)};
}

std::vector<Vector3> Flat(std::initializer_list<Vector2> points) {
    std::vector<Vector3> flat;
    for (const Vector2& point : points) flat.emplace_back(point.x, 0, point.y);
    return flat;
}

constexpr IsolineOptions KeepAll{.MinPointsInIsoline = 2, .MinDistanceBetweenPoints = 0};

TEST_F(IsolineTest, TracesAClosedLineRoundAPeakEitherWayRound) {
    const FieldGrid peak = Grid(3, {0, 0, 0, 0, 1, 0, 0, 0, 0});
    for (const IsolineDirection direction : {IsolineDirection::Clockwise, IsolineDirection::Anticlockwise}) {
        IsolineOptions options = KeepAll;
        options.Direction = direction;
        const std::vector<Isoline> lines = TraceIsolines(peak, 0.75f, options);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].Closed);
        // A quarter of the way from the peak to its neighbours.
        EXPECT_THAT(lines[0].Points,
                    testing::UnorderedElementsAreArray(Flat({{1.25f, 1}, {1, 1.25f}, {0.75f, 1}, {1, 0.75f}})));
        // Seen from above, with x to the right and z away: anticlockwise turns from +x towards +z.
        const Vector3 a = lines[0].Points[0], b = lines[0].Points[1], c = lines[0].Points[2];
        const float turn = (b.x - a.x) * (c.z - b.z) - (b.z - a.z) * (c.x - b.x);
        EXPECT_EQ(turn > 0, direction == IsolineDirection::Anticlockwise);
    }
    // Thinned to a point a unit, it is too small to keep.
    EXPECT_TRUE(TraceIsolines(peak, 0.75f).empty());
}

TEST_F(IsolineTest, TracesAnOpenLineAcrossASlopeFromEdgeToEdge) {
    const FieldGrid slope = Grid(4, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3});
    const std::vector<Isoline> lines = TraceIsolines(slope, 1.5f, KeepAll);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].Closed);
    const std::vector<Vector3>& points = lines[0].Points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_THAT(points[1], IsNear(Vector3(1.5f, 0, 1)));
    EXPECT_THAT((std::vector{points.front(), points.back()}),
                testing::UnorderedElementsAreArray(Flat({{1.5f, 0}, {1.5f, 2}})));

    IsolineOptions reversed = KeepAll;
    reversed.Direction = IsolineDirection::Reversed;
    EXPECT_EQ(TraceIsolines(slope, 1.5f, reversed)[0].Points, std::vector(points.rbegin(), points.rend()));
}

TEST_F(IsolineTest, SplitsASaddleByTheMeanOfItsCorners) {
    // High at two opposite corners. With the mean inside, the low corners are cut off; otherwise the high ones.
    const FieldGrid saddle = Grid(2, {1, 0, 0, 1});
    const auto pairs = [&](float threshold) {
        std::vector<std::vector<Vector3>> lines;
        for (Isoline& line : TraceIsolines(saddle, threshold, KeepAll)) {
            std::ranges::sort(line.Points, {}, [](Vector3 p) { return std::pair(p.x, p.z); });
            lines.push_back(line.Points);
        }
        return lines;
    };
    EXPECT_THAT(pairs(0.5f), testing::UnorderedElementsAre(Flat({{0.5f, 0}, {1, 0.5f}}), Flat({{0, 0.5f}, {0.5f, 1}})));
    EXPECT_THAT(pairs(0.75f),
                testing::UnorderedElementsAre(Flat({{0, 0.25f}, {0.25f, 0}}), Flat({{0.75f, 1}, {1, 0.75f}})));
}

TEST_F(IsolineTest, SamplesAFieldSafely) {
    // A sample that is not a number counts as low, and the line round it keeps to the grid.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Isoline> lines = TraceIsolines(Grid(3, {1, 1, 1, 1, nan, 1, 1, 1, 1}), 0.5f, KeepAll);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].Points,
                testing::UnorderedElementsAreArray(Flat({{1.5f, 1}, {1, 1.5f}, {0.5f, 1}, {1, 0.5f}})));

    auto& shore = Make<LiquidShoreDistanceField>();
    const FieldGrid grid = SampleField(shore, {-10, -10}, {20, 10}, 5, 2);
    EXPECT_EQ(grid.Columns, 5);
    EXPECT_EQ(grid.Rows, 3);
    EXPECT_THAT(grid.Values, testing::Each(0.0f));
    EXPECT_THROW(grid.At(5, 0), std::out_of_range);
    EXPECT_THROW(grid.At(0, -1), std::out_of_range);

    for (const auto& [size, cell] : {std::pair(Vector2(10), 0.0f),
                                     {Vector2(10), nan},
                                     {Vector2(nan, 1), 1.0f},
                                     {Vector2(1e30f), 1.0f},
                                     {Vector2(1e6f), 1.0f}})
        EXPECT_THROW(SampleField(shore, {}, size, cell), std::invalid_argument) << size.x << " every " << cell;
}

}
}
