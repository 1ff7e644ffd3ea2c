/*
 * Checks the strips built along paths and the loading of path components from a scene. The first
 * two tests hand BuildPathStrip plain points and a height function, without a scene, and read back
 * corners, quads, texture coordinates and alpha. Corners come in pairs, one pair for each sample
 * along the path, so sample n starts at corner 2n. The last test writes settings as scene JSON and
 * compares the loaded fields.
 */
#include "world/paths/PathGenerators.h"

#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using namespace Paths;

TEST(PathStripTest, LaysTextureDistanceAlongThePathAsThePathMeasuresIt) {
    const std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    const PathStripSettings settings{.Width = 2,
                                     .UvScale = {2, 1},
                                     .FadeInDistance = 5,
                                     .FadeOutDistance = 5,
                                     .ConformToTerrain = true,
                                     .TerrainHeightOffset = 0.25f};
    // The 5 cuts each stretch into six pieces, so 12 pieces need 13 pairs of corners. The height
    // function lifts the far end by 20 / 10 = 2, and TerrainHeightOffset adds 0.25.
    const PathStrip strip = BuildPathStrip(points, false, 5, settings, [](Vector3 p) { return p.x / 10; });

    // Two stretches of six pieces, and a corner on each side of each point.
    ASSERT_EQ(strip.Vertices.size(), 26u);
    ASSERT_EQ(strip.Quads.size(), 12u);
    const PathMeshVertex &first = strip.Vertices[0], &across = strip.Vertices[1], &last = strip.Vertices[25];
    // The first side is on the left, seen from above going along x, and the quads run clockwise from it.
    EXPECT_THAT(first.Position, IsNear(Vector3(0, 0.25f, 1)));
    EXPECT_THAT(across.Position, IsNear(Vector3(0, 0.25f, -1)));
    EXPECT_THAT(last.Position, IsNear(Vector3(20, 2.25f, -1)));
    EXPECT_EQ(strip.Quads[0], (std::array<uint32_t, 4>{0, 2, 3, 1}));
    EXPECT_THAT(first.Uv, IsNear(Vector2(0, 0)));
    // U counts the flat length of 20. Measured along the lifted strip it would be about 20.1,
    // giving 40.2, well beyond the tolerance.
    EXPECT_THAT(last.Uv, IsNear(Vector2(2 * 20, 1), 1e-3f));
    // The ends fade, and the middle does not.
    EXPECT_FLOAT_EQ(first.Alpha, 0);
    // Corner 12 belongs to sample 6, the middle point at x = 10, which is farther from both ends
    // than the fades of 5 reach.
    EXPECT_FLOAT_EQ(strip.Vertices[12].Alpha, 1);
    EXPECT_FLOAT_EQ(last.Alpha, 0);

    const auto flat = [](Vector3) { return 0.0f; };
    // A single point and two points that coincide both leave the strip no length and no direction,
    // and both are refused.
    EXPECT_THROW(BuildPathStrip(std::vector<Vector3>{{1, 0, 1}}, false, 5, settings, flat), std::invalid_argument);
    const std::vector<Vector3> twice{{1, 0, 1}, {1, 0, 1}};
    EXPECT_THROW(BuildPathStrip(twice, false, 5, settings, flat), std::invalid_argument);
}

TEST(PathStripTest, AClosedStripEndsWhereItBeganWithoutFading) {
    const std::vector<Vector3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    const PathStrip strip =
        BuildPathStrip(square, true, 3, {.FadeInDistance = 5, .FadeOutDistance = 5}, [](Vector3) { return 0.0f; });
    // Four sides, the closing one included, of four pieces each make 16 pieces. The 17th pair,
    // corners 32 and 33, repeats the first.
    ASSERT_EQ(strip.Vertices.size(), 2u * 17);
    EXPECT_THAT(strip.Vertices.front().Position, IsNear(strip.Vertices[32].Position));
    EXPECT_THAT(strip.Vertices[1].Position, IsNear(strip.Vertices[33].Position));
    for (const PathMeshVertex& vertex : strip.Vertices) EXPECT_FLOAT_EQ(vertex.Alpha, 1);
}

using PathGeneratorTest = SceneTest;

// The game reads few of the generators' settings, but scenes may write any of them, and must still load with each.
TEST_F(PathGeneratorTest, ScenesLoadTheSettingsThatOnlyTravelWithAPath) {
    LoadScene(R"({ "Name": "Path", "Components": [{ "Type": "Path", "Points": [[0, 0, 0], [10, 0, 0]] },
        { "Type": "PathCollider", "Path": ".", "Width": 3, "InsideWidthVariation": 0.5, "OffsetMax": 2 },
        { "Type": "PathMesher", "Path": ".", "UseSortingLayer": false, "SortingOrder": 4, "TilingLength": 2,
          "ConstrainHeightSpace": "World" },
        { "Type": "PathFiller", "UvTilingInterval": [0.5, 0.25] },
        { "Type": "PathOffsetter", "PathToOffset": ".", "Offset": [0, 1, 0] },
        { "Type": "PathPlacer", "Method": "ByAngle", "ObjectsForAngles": [{ "AngleRange": [0, 90] }],
          "FlipProbability": 0.5 }] })");
    const auto& collider = At<PathCollider>("Path");
    EXPECT_EQ(collider.Width, 3);
    EXPECT_EQ(collider.InsideWidthVariation, 0.5f);
    EXPECT_EQ(collider.OffsetMax, 2);
    EXPECT_EQ(collider.Height, 5) << "what a file leaves out keeps its default";
    const auto& mesher = At<PathMesher>("Path");
    EXPECT_FALSE(mesher.UseSortingLayer);
    EXPECT_EQ(mesher.SortingOrder, 4);
    EXPECT_EQ(mesher.TilingLength, 2);
    EXPECT_EQ(mesher.ConstrainHeightSpace, PathMesher::HeightSpace::World);
    EXPECT_EQ(At<PathFiller>("Path").UvTilingInterval, Vector2(0.5f, 0.25f));
    // The "." in the scene stands for the object that holds the component, so it finds the Path
    // beside it.
    EXPECT_EQ(At<PathOffsetter>("Path").PathToOffset, Ref(&At<Path>("Path")));
    const auto& placer = At<PathPlacer>("Path");
    EXPECT_EQ(placer.Method, PathPlacer::ObjectPlacementMethod::ByAngle);
    ASSERT_EQ(placer.ObjectsForAngles.size(), 1u);
    EXPECT_EQ(placer.ObjectsForAngles[0].AngleRange, Vector2(0, 90));
    EXPECT_EQ(placer.FlipProbability, 0.5f);
}

}
}
