/*
 * Loads the yard from its template, fouls or washes the ground, and checks how the rock, moss,
 * tuft, garden and flower beds respond. Pollute only rewrites the map, so the tests let a second
 * pass, or switch objects off and on, before they look. Results are read where the components
 * leave them: in renderer properties, enabled flags and the objects in the scene.
 */
#include "interaction/effects/ColoredMaterial.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "world/environment/EnvironmentTest.h"

// The yard of what the pollution of the ground acts on, each seen doing its job as the ground is fouled and washed.

namespace Corvantis::Environment {
namespace {

class EnvironmentYardTest : public SceneTest {
protected:
    void SetUp() override {
        LoadScene(R"({ "Name": "Yard", "Template": "Scenes/EnvironmentYard" })");
        // The yard has no image of its own.
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Failed to load initial environment")));
    }

    /// The west of x = -16 and the east of x = 16; it blends in between.
    static void Pollute(float west, float east) {
        PixelBuffer& map = At<EnvironmentCamera>("Yard/Environment").ReadableStateTexture;
        map.Reset({2, 1});
        map.At(0, 0) = Color32::From({west, 0, 0});
        map.At(1, 0) = Color32::From({east, 0, 0});
    }

    // Empty while no tint has been set, so the caller asserts that there is one before reading its
    // colour.
    static std::optional<Color> Tint(std::string_view path) {
        return At<Renderer>(path).SlotProperties(0).GetColor(PropertyId("_Tint"));
    }
};

TEST_F(EnvironmentYardTest, TheEastGreysAndLosesItsMossAsItIsFouledAndComesBackWhenWashed) {
    struct Case {
        float Pollution;
        Color Rock;
        bool Moss;
    };
    for (const auto& [pollution, rock, moss] :
         {Case{1, Color{96 / 255.0f, 96 / 255.0f, 96 / 255.0f, 1}, false}, Case{0, Color::White, true}}) {
        // The fouled case runs first, so the clean one proves that the change is undone.
        Pollute(0, pollution);
        RunSeconds(1);
        ASSERT_TRUE(Tint("Yard/Rock")) << pollution;
        EXPECT_THAT(Tint("Yard/Rock")->ToVector(), IsNear(rock.ToVector(), 0.02f)) << pollution;
        EXPECT_EQ(At<SpriteRenderer>("Yard/Moss").IsEnabled(), moss) << pollution;
    }
}

TEST_F(EnvironmentYardTest, ATuftsShaderIsToldHowFouledItStandsInSharedSteps) {
    const auto value = [] {
        // No pollution is -1, so a property that was never set cannot pass for clean ground.
        return At<Renderer>("Yard/Tuft").Properties.GetFloat(PropertyId("_Pollution")).value_or(-1);
    };
    Pollute(0, 0);
    RunSeconds(1);
    EXPECT_EQ(value(), 0);
    Pollute(0, 0.6f);
    RunSeconds(1);
    // 0.6 is reported as the step 0.5, not as it was painted.
    EXPECT_EQ(value(), 0.5f);
    Pollute(0, 1);
    RunSeconds(1);
    EXPECT_EQ(value(), 1);
}

TEST_F(EnvironmentYardTest, ShootsComeUpOnlyOnCleanGroundAndFlowersOpenOnlyThere) {
    // The garden answers to the east, so the clean west does not make anything grow here.
    Pollute(0, 1);
    RunSeconds(1);
    EXPECT_TRUE(FindComponents<Effects::Colored>().empty());
    Pollute(0, 0);
    RunSeconds(1);
    const std::vector<Ref<Effects::Colored>> shoots = FindComponents<Effects::Colored>();
    EXPECT_GE(shoots.size(), 5u);
    for (const Ref<Effects::Colored> shoot : shoots) {
        EXPECT_THAT(Distance(shoot->Host().Position(), At("Yard/Garden").Position()),
                    testing::AllOf(testing::Ge(0.5f - 1e-4f), testing::Le(2 + 1e-4f)));
    }

    Pollute(1, 0);
    // The beds make their choice when they are enabled, so they must be switched off and on to
    // take in the new map.
    At("Yard/Beds").SetActive(false);
    At("Yard/Beds").SetActive(true);
    EXPECT_FALSE(At("Yard/Beds/West").ActiveSelf());
    EXPECT_TRUE(At("Yard/Beds/East").ActiveSelf());
}

}
}
