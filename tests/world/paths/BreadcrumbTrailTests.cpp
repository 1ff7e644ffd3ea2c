#include "world/paths/BreadcrumbTrail.h"

#include "characters/ArenaTest.h"

namespace Corvantis {
namespace {

/// Ten control points two apart, from Wai's portal along x, so the path is 18 long.
class BreadcrumbTrailTest : public ArenaTest {
protected:
    void SetUp() override {
        Play(R"({ "Name": "Trail", "Components": [
            { "Type": "Path", "Points": [[0, 0, 0], [2, 0, 0], [4, 0, 0], [6, 0, 0], [8, 0, 0], [10, 0, 0], [12, 0, 0],
                                         [14, 0, 0], [16, 0, 0], [18, 0, 0]] },
            { "Type": "BreadcrumbTrail", "ShowOnEnable": true } ],
          "Children": [{ "Name": "Strip", "Components": [
            { "Type": "PathMesher", "UvScale": [2, 1] }, { "Type": "MeshRenderer" }] }] })");
    }

    static BreadcrumbTrail& Trail() { return At<BreadcrumbTrail>("Trail"); }
    static MeshRenderer& Renderer() { return At<MeshRenderer>("Trail/Strip"); }
    static float Shown() { return *Renderer().Properties.GetFloat("_ProgressUvDistance"); }
    static float Opacity() { return *Renderer().Properties.GetFloat("_Opacity"); }

    void StandAt(Vector3 position) {
        Creature().Host().SetPosition(position);
        RunSeconds(3);
    }
};

TEST_F(BreadcrumbTrailTest, ShowsTheWayAheadAndNeverGoesBack) {
    // At the start the lookahead is shown already, in texture units.
    EXPECT_TRUE(Trail().Visible());
    EXPECT_FLOAT_EQ(Opacity(), 1);
    EXPECT_FLOAT_EQ(Shown(), (Trail().ProgressDistance() + 3) * 2);
    EXPECT_LT(Trail().ProgressFraction(), 0.1f);

    StandAt({6, 0, 1.5f});
    EXPECT_GT(Trail().ProgressIndex(), 2);
    EXPECT_LT(Trail().ProgressIndex(), 4);
    const float reached = Trail().ProgressDistance();
    EXPECT_NEAR(reached, 2 * Trail().ProgressIndex(), 0.05f);
    EXPECT_FLOAT_EQ(Shown(), (reached + 3) * 2);

    StandAt({0.5f, 0, 0});
    EXPECT_GT(Trail().ProgressIndex(), 2);
    EXPECT_FLOAT_EQ(Trail().ProgressDistance(), reached);
}

TEST_F(BreadcrumbTrailTest, FadesOutAtTheEndWithTheShownDistanceCapped) {
    StandAt({16.5f, 0, 0});
    EXPECT_FLOAT_EQ(Shown(), 18 * 2);  // Not 16.5 + 3.
    EXPECT_TRUE(Trail().Visible());

    // Summed in tenths, the steps come to a rounding under 18, and smoothing alone never quite arrives.
    StandAt({18.5f, 0, 0});
    EXPECT_TRUE(Trail().Complete());
    EXPECT_FALSE(Trail().Visible());
    EXPECT_FALSE(Renderer().IsEnabled());
    EXPECT_FLOAT_EQ(Trail().Opacity(), 0);
}

TEST_F(BreadcrumbTrailTest, FadesInAndOutAndSwitchesTheRendererOffOnlyOnceHidden) {
    Trail().HideRenderer();
    Trail().SetVisible(false);
    RunFrames();
    EXPECT_FALSE(Renderer().IsEnabled());

    // Hiding halfway through the fade-in fades out from there, and only then switches off.
    Trail().Show();
    EXPECT_TRUE(Renderer().IsEnabled());
    RunSeconds(0.25f);
    EXPECT_GT(Trail().Opacity(), 0.2f);
    Trail().Hide();
    RunSeconds(0.2f);
    EXPECT_TRUE(Renderer().IsEnabled());
    RunSeconds(0.5f);
    EXPECT_FALSE(Renderer().IsEnabled());
    EXPECT_FLOAT_EQ(Trail().Opacity(), 0);

    // Shown again while it fades out, the fade-out that ends does not switch it off.
    Trail().Show();
    RunSeconds(0.6f);
    Trail().Hide();
    RunSeconds(0.25f);
    Trail().Show();
    RunSeconds(1);
    EXPECT_TRUE(Renderer().IsEnabled());
    EXPECT_TRUE(Trail().Visible());
}

}
}

namespace Corvantis {
namespace {

class ShoreTrailTest : public SceneTest {};

TEST_F(ShoreTrailTest, LeadsFromTheStartPastThePumpsWithItsTextureMeasuredAsThePathIs) {
    LoadScene(R"({ "Name": "Level", "Template": "Scenes/Level1" })");
    RunFrames();
    // Loaded as a test's scene, the level looks for its pollution under the test's name.
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("initial environment state")));
    const Paths::Path& path = At<Paths::Path>("Level/Trail");
    const auto passes = [&](Vector3 place) {
        float index = 0, distance = 0;
        path.GetClosestPointTo(place, index, distance, 10);
        return distance;
    };
    EXPECT_LT(passes(At("Level/Start").Position()), 3);
    EXPECT_LT(passes(At("Level/Pump1").Position()), 5);
    EXPECT_LT(passes(At("Level/Pump2").Position()), 5);

    // The baked strip is the one that the trail's own mesher makes. Its v, which runs across it, comes out of the
    // file turned over.
    const Paths::PathMesher& mesher = At<Paths::PathMesher>("Level/Trail");
    const Paths::PathStrip strip = mesher.BuildStrip([](Vector3) { return 0.0f; });
    const Mesh& mesh = *At<MeshRenderer>("Level/Trail").Mesh;
    ASSERT_EQ(mesh.Vertices.size(), strip.Vertices.size());
    for (const Paths::PathMeshVertex& corner : strip.Vertices) {
        EXPECT_TRUE(std::ranges::any_of(mesh.Vertices, [&](const Vertex& vertex) {
            return Distance(Flattened(vertex.Position), Flattened(corner.Position)) < 1e-3f &&
                   Distance(vertex.Uv, Vector2(corner.Uv.x, 1 - corner.Uv.y)) < 1e-3f;
        })) << fmt::format("{} {}", corner.Position, corner.Uv);
    }
    float furthest = 0;
    for (const Vertex& vertex : mesh.Vertices) furthest = std::max(furthest, vertex.Uv.x);
    EXPECT_NEAR(furthest, path.ComputeDistance() * mesher.UvScale.x, 1e-2f);
}

}
}
