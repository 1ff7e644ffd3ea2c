/*
 * Checks the queries that turn a world position into terrain data: elevation, bounds, the terrain
 * in charge of a point, and the weight of each texture layer. The first tests load terrain assets
 * into a scene, while the later ones build a tiny terrain in memory, so that the expected weights
 * can be worked out by hand.
 */
#include "gameflow/scenes/LevelManager.h"
#include "platform/content/Asset.h"
#include "platform/scene/Scene.h"
#include "support/SceneTest.h"
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Terrains {
namespace {

/// One terrain of 128 by 128 units from (-64, -4, -64): an island of height 0.4 with a river of lava at x = 12.
class TerrainUtilTest : public SceneTest {
protected:
    // The extra text goes in straight after the western terrain, so it has to bring its own
    // leading comma.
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
    // The far corner still belongs to the terrain and maps to (1, 1), while a hundredth of a unit
    // further there is no data point.
    EXPECT_THAT(TerrainUtil::TryGetDataPoint({64, 0, 64}), testing::Optional(IsNear(Vector2(1, 1))));
    EXPECT_EQ(TerrainUtil::TryGetDataPoint({64.01f, 0, 0}), std::nullopt);
    EXPECT_EQ(Levels::LevelManager::Instance()->Size().x, 128);

    // Of two, the later one answers only inside its own bounds, which hold its range of heights too.
    LoadTerrains(
        R"(, { "Name": "East", "Position": [64, -4, -64], "Components": [{ "Type": "Terrain", "Data": "Levels/Obstacles/Island/Terrain" }] })");
    // East covers x from 64 to 192. The point at 500 lies in neither terrain and falls to the
    // first one, West.
    EXPECT_EQ(TerrainUtil::GetActiveAt({100, 0, 0}).Get(), At("East").GetComponent<Terrain>().Get());
    EXPECT_EQ(TerrainUtil::GetActiveAt({0, 0, 0}).Get(), At("West").GetComponent<Terrain>().Get());
    EXPECT_EQ(TerrainUtil::GetActiveAt({500, 0, 0}).Get(), At("West").GetComponent<Terrain>().Get());
    EXPECT_NEAR(TerrainUtil::GetElevationAt({128 + 12, 0, 0}), -0.9f, 0.02f);
    // Within East's x and z but far above its heights, so West answers here too.
    EXPECT_EQ(TerrainUtil::GetActiveAt({100, 50, 0}).Get(), At("West").GetComponent<Terrain>().Get());
    EXPECT_EQ(Levels::LevelManager::Instance()->Size().x, 256);
}

TEST_F(TerrainUtilTest, TheSizeOfSeveralTerrainsIncludesTheOrigin) {
    LoadScene(R"({ "Name": "Level", "Components": [{ "Type": "LevelManager" }] },
        { "Name": "A", "Position": [100, 0, 0], "Components": [{ "Type": "Terrain", "Data": "Levels/Obstacles/Island/Terrain" }] },
        { "Name": "B", "Position": [100, 0, 0], "Components": [{ "Type": "Terrain", "Data": "Levels/Obstacles/Island/Terrain" }] })");
    // Both terrains span x from 100 to 228. Their own width is 128, and taking in the origin makes
    // it 228.
    EXPECT_EQ(Levels::LevelManager::Instance()->Size().x, 228);
}

/// A terrain of 4 by 4 units at the origin with two layers, whose map of 2 by 2 texels gives the second layer only
/// to its eastern column.
class TerrainLayerTest : public SceneTest {
protected:
    TerrainLayerTest() {
        _data.Size = {4, 1, 4};
        _data.Heights = Heightfield({4, 4}, 2, {0, 0, 0, 0});
        _data.Layers = {{}, {.Texture = Assets::Find<Texture>("Interface/Sprites/Home")}};
        // The map needs its size before texels can be written. Each texel covers 2 units, so the
        // centres lie at 1 and 3 along both axes.
        _data.Alphamap.Reset({2, 2});
        for (const int32_t row : {0, 1}) _data.Alphamap.At(1, row) = {255, 0, 0, 255};
        SceneObject::Create("Ground").AddComponent<Terrain>([&](Terrain& terrain) { terrain.Data = _data; });
    }

    static float EastAt(float x, float z) { return TerrainUtil::GetTextureAlphaAt({x, 0, z}, 1); }

private:
    TerrainData _data;
};

TEST_F(TerrainLayerTest, WeightsBlendBetweenTexelCentresButNotAlongTheLastColumnOrRow) {
    EXPECT_EQ(EastAt(1, 1), 0);
    // Halfway between the centres at 1 and 3 the weight is 0.5, and at 2.5 it is 0.75. Past the
    // centre of the last row there is no next row to blend with, and x = 2 then takes the western
    // texel whole, hence the 0 below.
    EXPECT_NEAR(EastAt(2, 1), 0.5f, 1e-5f);
    EXPECT_NEAR(EastAt(2.5f, 1), 0.75f, 1e-5f);
    EXPECT_EQ(EastAt(3.5f, 1), 1) << "the last column";
    EXPECT_EQ(EastAt(2, 3.5f), 0) << "the last row, without blending";
    EXPECT_EQ(EastAt(-9, 1), 0) << "clamped onto the first column";
    EXPECT_EQ(TerrainUtil::GetTextureAlphaAt({1, 0, 1}, 0), 1);
    EXPECT_EQ(TerrainUtil::GetTextureAlphaAt({3.5f, 0, 1}, 2), 0) << "no such layer";

    // Data points run from 0 to 1 and are not blended. The results fit rounding to the nearest
    // texel: 0.4 times 2 is 0.8, which gives texel 1, and 0.2 times 2 is 0.4, which gives texel 0.
    EXPECT_EQ(TerrainUtil::GetTextureAlphaAtDataPoint({0.4f, 0}, 1), 1);
    EXPECT_EQ(TerrainUtil::GetTextureAlphaAtDataPoint({0.2f, 0}, 1), 0);
    EXPECT_EQ(TerrainUtil::GetTextureAlphaAtDataPoint({0.9f, 0}, -1), 0);
}

TEST_F(TerrainLayerTest, TexelPointsPutTheCentresOfTexelsOnWholeNumbers) {
    // A position is divided by the texel size of 2 and moved back by half a texel: 1 becomes 0, 3
    // becomes 1 and 4.9 becomes 1.95. Results of -0.25 and 2.05 are refused below, so a point
    // slightly beyond the terrain's edge at 4 can still have one.
    EXPECT_THAT(TerrainUtil::TryGetAlphamapPoint({1, 0, 3}), testing::Optional(IsNear(Vector2(0, 1))));
    EXPECT_THAT(TerrainUtil::TryGetAlphamapPoint({4.9f, 0, 1}), testing::Optional(IsNear(Vector2(1.95f, 0), 1e-5f)));
    EXPECT_EQ(TerrainUtil::TryGetAlphamapPoint({5.1f, 0, 1}), std::nullopt);
    EXPECT_EQ(TerrainUtil::TryGetAlphamapPoint({0.5f, 0, 1}), std::nullopt);
    // Here the -0.25 and the 4 that come out are brought back to the first and last texel instead
    // of being refused.
    EXPECT_THAT(TerrainUtil::TryGetAlphamapPointClamped({0.5f, 0, 9}), testing::Optional(IsNear(Vector2(0, 1))));

    EXPECT_EQ(TerrainUtil::GetTextureLayer(1), Assets::Find<Texture>("Interface/Sprites/Home"));
    // An index past either end of the two layers gives an empty texture.
    EXPECT_FALSE(TerrainUtil::GetTextureLayer(2));
    EXPECT_FALSE(TerrainUtil::GetTextureLayer(-1));
}

}
}
