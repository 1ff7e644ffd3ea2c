/*
 * Checks the pollution map from its values to its picture: how a sample is split by height, how
 * changes drawn by the camera are read back, and how land and sea are coloured by it.
 * EnvironmentPicture supplies an even half-polluted map and a quiet brush, so a change in a
 * reading comes from the brush and the read-back under test. WorldShaderPicture gives the map one
 * flat colour and reads a pixel of the rendered world.
 */
#include "platform/content/Templates.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "support/PictureTest.h"
#include "world/environment/EnvironmentCamera.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Environment {
namespace {

using Creatures::Element;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(EnvironmentStateTest, TheLiquidLevelSplitsEarthFromWater) {
    struct Case {
        float Elevation, Earth, Water, Pollution;
    };
    // Of the colour (1, 0.8, 0.2), red is earth, green is air and blue is water. Above -0.5 the
    // ground has earth pollution 1 and water 0; at exactly -0.5 it already counts as water, with 0
    // and 0.2. Fire takes whichever of the two applies at that height.
    for (const Case expected :
         {Case{3, 1, 0, 1}, Case{-0.49f, 1, 0, 1}, Case{-0.5f, 0, 0.2f, 0.2f}, Case{-2, 0, 0.2f, 0.2f}}) {
        EnvironmentState state;
        state.Set({1, 0.8f, 0.2f}, expected.Elevation);
        EXPECT_EQ(state.PollutionEarth, expected.Earth) << expected.Elevation;
        EXPECT_EQ(state.PollutionWater, expected.Water) << expected.Elevation;
        EXPECT_EQ(state.PollutionAir, 0.8f) << expected.Elevation;
        EXPECT_EQ(state.PollutionForElement(Element::Fire), expected.Pollution) << expected.Elevation;
        EXPECT_EQ(state.PollutionForElement(Element::Water), expected.Water) << expected.Elevation;
    }
}

/// The world of every level over a bare 64 units, whose image is half polluted everywhere.
class EnvironmentPicture : public PictureTest {
protected:
    void Load(std::string_view camera = R"({ "Type": "EnvironmentCamera" })") {
        // A grey of 128 reads as 128 / 255 = 0.502, within the 0.01 allowed around one half.
        AddFile("Levels/Environment/Test.png", PixelBuffer({64, 64}, {128, 128, 128, 255}).EncodePng());
        // Literal braces are doubled because the text goes through Format, which replaces {0} with
        // the camera component.
        LoadScene(Format(R"({{ "Name": "World", "Template": "Levels/World",
            "Children": [{{ "Name": "Environment", "Components": [{0}] }}] }})",
                         camera));
    }

    /// A cleaning brush that asks for no read-backs of its own.
    static SceneObject& AddBrush(Vector3 position) {
        AddFile("Tests/QuietBrush.json", R"({ "Template": "World/Brushes/Cleaning",
            "Components": [{ "Type": "EnvironmentUpdateRequest", "RequestOnUpdate": false }] })");
        return Instantiate(Templates::Load("Tests/QuietBrush"), position, {});
    }

    static float EarthAt(float x, float z) { return EnvironmentManager::StateAt({x, 0, z}).PollutionEarth; }
};

TEST_F(EnvironmentPicture, ReadBacksComeTwiceASecondOrSoonerWhenAsked) {
    Load();
    EXPECT_NEAR(EarthAt(8, 8), 0.5f, 0.01f);
    SceneObject& brush = AddBrush({8, 0, 8});
    // StateAt answers from the last copy read back. At 0.3 s it still holds the old value although
    // the brush has been at work; by 0.6 s the half-second read-back has come.
    RunSeconds(0.3f);
    EXPECT_GT(EarthAt(8, 8), 0.3f) << "read back before its time";
    RunSeconds(0.3f);
    EXPECT_LT(EarthAt(8, 8), 0.05f);
    // The other three quarters must be untouched, which would catch a map that is mirrored or has
    // its axes swapped.
    for (const Vector2& elsewhere : {Vector2(-8, 8), Vector2(8, -8), Vector2(-8, -8)}) {
        EXPECT_NEAR(EarthAt(elsewhere.x, elsewhere.y), 0.5f, 0.01f) << elsewhere.x << ", " << elsewhere.y;
    }

    brush.SetPosition({-8, 0, -8});
    RunFrames(3);
    EXPECT_NEAR(EarthAt(-8, -8), 0.5f, 0.01f);
    // Three frames alone left the old value in place; after a request with no delay, the same
    // three frames bring the new one.
    EnvironmentManager::Instance()->RequestStateUpdate(0);
    RunFrames(3);
    EXPECT_LT(EarthAt(-8, -8), 0.45f);
}

class EnvironmentRatePicture : public EnvironmentPicture, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Rates, EnvironmentRatePicture, testing::Values(30, 144));

TEST_P(EnvironmentRatePicture, ASlowChangeAddsUpAtAnyFrameRate) {
    // A change of a fifth of an 8-bit step in each render.
    AddFile("Materials/SlowFold.json", R"({ "Shader": "Shaders/UpdateEnvironment", "Cull": "None", "Depth": "Ignore",
        "Properties": { "_CleaningRate": 0.025, "_FoulingRate": 0.025 } })");
    // The frame time is set before loading, so the scene runs at the tested rate from its first
    // frame.
    FrameTime = 1.0 / GetParam();
    Load(R"({ "Type": "EnvironmentCamera", "UpdateStateMaterial": "Materials/SlowFold" })");
    AddBrush({8, 0, 8});
    RunSeconds(4);
    // Four seconds at 0.025 a second take 0.1 off, leaving 0.4. At 30 frames a second that is
    // 0.00083 a frame against an 8-bit step of 0.0039, so rounding each frame to 8 bits would lose
    // the change. The tolerance is about three such steps.
    EXPECT_NEAR(EarthAt(8, 8), 0.5f - 4 * 0.025f, 0.012f);
    EXPECT_NEAR(EarthAt(-8, -8), 0.5f, 0.01f);
}

/// Looks straight down from above a point, at a land of 128 units whose map is all one colour: the scene has no image
/// of its own.
class WorldShaderPicture : public PictureTest {
protected:
    Color ColorAt(Vector3 point, std::string_view map) {
        LoadScene(Format(R"({{ "Name": "World", "Template": ["Levels/World", "Levels/Obstacles/Island"],
            "Children": [{{ "Name": "Environment", "Components": [{{ "Type": "EnvironmentCamera", "InitialColor": "{0}" }}] }}] }},
            {{ "Name": "Eye", "Position": [{1}, 30, {2}], "Rotation": [90, 0, 0],
              "Components": [{{ "Type": "Camera", "Orthographic": true, "OrthographicSize": 2, "FarClip": 100 }}] }})",
                         map, point.x, point.z));
        // The missing image is reported as a problem on loading; it is expected here and taken out
        // of the log, and the map falls back to InitialColor.
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Failed to load initial environment state")));
        RunFrames(2);
        return Capture().At(32, 32).ToColor();
    }
};

TEST_F(WorldShaderPicture, TheLandShowsEarthPollutionAndTheSeaWaterPollution) {
    // The origin lies on the island and z = -55 in the sea, still inside the 128 units.
    for (const Vector3& place : {Vector3(0, 0, 0), Vector3(0, 0, -55)}) {
        const bool sea = place.z < 0;
        const Color clean = ColorAt(place, "#000000"), earth = ColorAt(place, "#FF0000"),
                    water = ColorAt(place, "#0000FF");
        const auto differs = [](Color a, Color b) { return Distance(a.ToVector(), b.ToVector()) > 0.15f; };
        // Red must change the land and leave the sea alone, and blue the other way round. The
        // threshold of 0.15 lets small differences in rendering pass.
        EXPECT_EQ(differs(clean, earth), !sea) << fmt::format("{} {} {}", clean, earth, water);
        EXPECT_EQ(differs(clean, water), sea) << fmt::format("{} {} {}", clean, earth, water);
    }
}

using EnvironmentSizeTest = SceneTest;

TEST_F(EnvironmentSizeTest, APlaneScaledToTheLevelCoversIt) {
    LoadScene(
        R"({ "Name": "Level", "Components": [{ "Type": "LevelManager", "UseTerrainSize": false, "ExplicitSize": [96, 8, 48] }] },
        { "Name": "Plane", "Children": [{ "Name": "Mesh", "Components": [{ "Type": "MeshRenderer", "Enabled": false }] }],
          "Components": [{ "Type": "EnvironmentScaledToSize" }] })");
    // The 96 by 48 level gives a scale of 9.6 by 4.8; its height of 8 is not used. The mesh starts
    // disabled and must be switched on by the component.
    EXPECT_THAT(At("Plane").LocalScale(), IsNear(Vector3(9.6f, 1, 4.8f), 1e-4f));
    EXPECT_TRUE(At<MeshRenderer>("Plane/Mesh").IsEnabled());
}

}
}
