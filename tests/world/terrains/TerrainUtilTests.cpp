#include "gameflow/scenes/LevelManager.h"
#include "platform/scene/Scene.h"
#include "support/SceneTest.h"
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Terrains {
namespace {

/// One terrain of 128 by 128 units from (-64, -4, -64): an island of height 0.4 with a river of lava at x = 12.
class TerrainUtilTest : public SceneTest {
protected:
    static void LoadTerrains(std::string_view more = "") {
        LoadScene(Format(R"({{ "Name": "Level", "Components": [{{ "Type": "LevelManager" }}] }},
            {{ "Name": "West", "Position": [-64, -4, -64], "Components": [{{ "Type": "Terrain", "Data": "Levels/Obstacles/Island/Terrain" }}] }}{0})",
                         more));
    }
};

TEST_F(TerrainUtilTest, WithoutATerrainTheGroundIsFlatAtZero) {
    EXPECT_EQ(TerrainUtil::GetElevationAt({3, 9, 4}), 0);
    EXPECT_EQ(TerrainUtil::GetWorldBounds().Size(), Vector3());
    EXPECT_EQ(TerrainUtil::GetSteepnessAt({3, 9, 4}), 0);
}

TEST_F(TerrainUtilTest, TheTerrainUnderAPointAnswersForItUpToItsRim) {
    LoadTerrains();
    EXPECT_NEAR(TerrainUtil::GetElevationAt({0, 7, 0}), 0.4f, 0.02f);
    EXPECT_NEAR(TerrainUtil::GetElevationAt({12, 7, 0}), -0.9f, 0.02f);
    EXPECT_THAT(Flattened(TerrainUtil::GetWorldBounds().Min()), IsNear(Vector3(-64, 0, -64), 1e-3f));
    EXPECT_THAT(TerrainUtil::TryGetDataPoint({64, 0, 64}), testing::Optional(IsNear(Vector2(1, 1))));
    EXPECT_EQ(TerrainUtil::TryGetDataPoint({64.01f, 0, 0}), std::nullopt);
    EXPECT_EQ(Levels::LevelManager::Instance()->Size().x, 128);

    // Of two, the later one answers only inside its own bounds, which hold its range of heights too.
    LoadTerrains(
        R"(, { "Name": "East", "Position": [64, -4, -64], "Components": [{ "Type": "Terrain", "Data": "Levels/Obstacles/Island/Terrain" }] })");
    EXPECT_EQ(TerrainUtil::GetActiveAt({100, 0, 0}).Get(), At("East").GetComponent<Terrain>().Get());
    EXPECT_EQ(TerrainUtil::GetActiveAt({0, 0, 0}).Get(), At("West").GetComponent<Terrain>().Get());
    EXPECT_EQ(TerrainUtil::GetActiveAt({500, 0, 0}).Get(), At("West").GetComponent<Terrain>().Get());
    EXPECT_NEAR(TerrainUtil::GetElevationAt({128 + 12, 0, 0}), -0.9f, 0.02f);
    EXPECT_EQ(TerrainUtil::GetActiveAt({100, 50, 0}).Get(), At("West").GetComponent<Terrain>().Get());
    EXPECT_EQ(Levels::LevelManager::Instance()->Size().x, 256);
}

TEST_F(TerrainUtilTest, TheSizeOfSeveralTerrainsIncludesTheOrigin) {
    LoadScene(R"({ "Name": "Level", "Components": [{ "Type": "LevelManager" }] },
        { "Name": "A", "Position": [100, 0, 0], "Components": [{ "Type": "Terrain", "Data": "Levels/Obstacles/Island/Terrain" }] },
        { "Name": "B", "Position": [100, 0, 0], "Components": [{ "Type": "Terrain", "Data": "Levels/Obstacles/Island/Terrain" }] })");
    EXPECT_EQ(Levels::LevelManager::Instance()->Size().x, 228);
}

}
}
