/*
 * Loads one scene full of components that switch something else and reads back what each changed:
 * objects, enabled components, sprites, time scales, volume, shader detail. The fixture adds two
 * language files, loads the scene before each test and offers static helpers that change the
 * language or the quality through shared managers and look objects up by path. Expectations that
 * follow a language or quality change come without a frame between, so those switches must act
 * within the call. Tweens, fades and time scales are given frames or seconds first.
 */
#include "characters/ArenaTest.h"
#include "framework/behaviours/TweenedScale.h"
#include "framework/timing/Framerate.h"
#include "framework/timing/Timing.h"
#include "gameflow/quality/QualityManager.h"
#include "gameflow/settings/SettingsManager.h"
#include "interaction/effects/Variation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "world/environment/EnvironmentParticles.h"

// The yard of switches, each seen doing its job in a round: on waking, by the language and by the quality.

namespace Corvantis {
namespace {

class SwitchYardTest : public ArenaTest {
protected:
    // The constructor runs before SetUp, so both languages are in place when the scene loads. They
    // give the same sprite id different values, so the sprite on the sign tells which language is
    // in force.
    SwitchYardTest() {
        AddFile(
            "Languages/English.json",
            R"({ "Id": "English", "LanguageSprites": [{ "Id": "SignWelcome", "Value": "Interface/Sprites/Home" }] })");
        AddFile("Languages/Maori.json",
                R"({ "Id": "Maori", "LanguageSprites": [{ "Id": "SignWelcome", "Value": "Interface/Sprites/Map" }] })");
    }

    void SetUp() override {
        LoadScene(R"({ "Name": "Yard", "Template": "Scenes/SwitchYard" })");
        AwaitArrival();
    }

    static void SetLanguage(std::string id) {
        Settings::SettingsManager::Instance()->Data().SetLanguageId(std::move(id));
    }
    static void SetQuality(Quality::Level level) { Quality::QualityManager::Instance()->SetSpecifiedLevel(level); }

    // Joins the names of the active children in child order, with no separator. None active gives
    // an empty string and two give both names run together, so a match with a single name also
    // proves that no sibling is showing.
    static std::string Shown(std::string_view path) {
        std::string shown;
        for (int child = 0; child < At(path).ChildCount(); ++child) {
            if (At(path).Child(child).ActiveSelf()) shown += At(path).Child(child).Name();
        }
        return shown;
    }

    static std::string SpriteOf(std::string_view path) { return At<Image>(path).Sprite->AssetName(); }

    // Inactive children are searched as well, so a renderer counts even when its object is off.
    // all_of is true for an empty range, and the expectation before it keeps a path without
    // renderers from passing. A false result means that at least one renderer is disabled.
    static bool AllRenderersEnabled(std::string_view path) {
        std::vector<Ref<Renderer>> renderers = At(path).GetComponentsInChildren<Renderer>(Search::IncludeInactive);
        EXPECT_FALSE(renderers.empty()) << path;
        return std::ranges::all_of(renderers, [](const Ref<Renderer>& renderer) { return renderer->IsEnabled(); });
    }
};

TEST_F(SwitchYardTest, WakingSwitchesObjectsAndComponentsAndSetsTheRotationAndPace) {
    EXPECT_EQ(Shown("Yard/Wake"), "");
    EXPECT_FALSE(At<AudioSource>("Yard/Mute").IsEnabled());
    EXPECT_THAT(At("Yard/Post").Forward(), IsNear(Vector3{1, 0, 0}, 1e-4f));
    EXPECT_EQ(Service<Application>().TargetFrameRate, 30);
    EXPECT_EQ(Service<Clock>().PhysicsStep, 0.025f);
    EXPECT_EQ(Service<Clock>().MaxFrameTime, 0.2f);
    EXPECT_EQ(Physics::SolverIterations(), 4);
    // The lookup itself is expected to throw, which is how the test sees that there is nothing to
    // find at this path.
    EXPECT_THROW(At("Yard/Copy"), std::exception);
    // The keeper has left the yard for the top of the scene, where it outlasts the scene.
    EXPECT_TRUE(At("Keeper").IsActive());

    // The pole is tilted only after waking, so a frame has to run before its children can answer
    // it. The flag must still face straight along -z. The board must only stay level, with no y in
    // its forward, and may face any way round.
    At("Yard/Pole").SetEulerAngles({0, 0, -35});
    RunFrames();
    EXPECT_THAT(At("Yard/Pole/Flag").Forward(), IsNear(Vector3{0, 0, -1}, 1e-4f));
    const SceneObject& board = At("Yard/Pole/Board");
    EXPECT_NEAR(board.Forward().y, 0, 1e-4f);
    EXPECT_GT(Length(Flattened(board.Forward())), 0.99f);

    const SpriteRenderer& badge = At<SpriteRenderer>("Yard/Badge/Picture");
    EXPECT_EQ(std::pair(badge.SortingLayer, badge.SortingOrder), std::pair(2, 5));
}

TEST_F(SwitchYardTest, APopperShrinksAwayAndGrowsBackAndTimeCanBeSlowed) {
    Util::SetActiveTweened& popper = At<Util::SetActiveTweened>("Yard/Popper");
    SceneObject& model = At("Yard/Popper/Model");
    // Hiding takes time and showing starts at once. After 0.1 s the model is still active but no
    // longer at scale 1, and after 0.3 s it is inactive. Show makes it active before any frame has
    // run, and the scale is back at 1 within another 0.3 s.
    popper.Hide();
    RunSeconds(0.1f);
    EXPECT_TRUE(model.ActiveSelf());
    EXPECT_NE(model.LocalScale().x, 1);
    RunSeconds(0.2f);
    EXPECT_FALSE(model.ActiveSelf());
    popper.Show();
    EXPECT_TRUE(model.ActiveSelf());
    RunSeconds(0.3f);
    EXPECT_THAT(model.LocalScale(), IsNear(Vector3(1), 1e-4f));

    At("Yard/Slow").SetActive(true);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0.5f);
    At<Timing::SetTimeScale>("Yard/Slow").Pause();
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0);
    At("Yard/Slow").SetActive(false);
    // The pause left the global scale at 0, so it is put back by hand before the next part, which
    // concerns the round's own TimeScale and not this one.
    Time::SetScale(1);

    At("Yard/SlowPlay").SetActive(true);
    RunFrames();
    EXPECT_EQ(Gameplay::GameplayManager::CurrentRound()->TimeScale, 0.25f);
}

TEST_F(SwitchYardTest, AJingleFadesInAndOut) {
    At("Yard/Jingle").SetActive(true);
    const AudioSource& jingle = At<AudioSource>("Yard/Jingle");
    // The volume is 0 as soon as the object is active, before a frame has run. The checks then
    // fall at 0.25 s on the way up, at 0.75 s with the full 0.8 reached, and at 2.1 s with the
    // sound faded out again.
    EXPECT_EQ(jingle.Volume, 0);
    RunSeconds(0.25f);
    EXPECT_THAT(jingle.Volume, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.75f)));
    RunSeconds(0.5f);
    EXPECT_NEAR(jingle.Volume, 0.8f, 1e-4f);
    RunSeconds(1.35f);
    EXPECT_NEAR(jingle.Volume, 0, 1e-4f);
}

TEST_F(SwitchYardTest, TheLanguageChoosesTheSignTheGreetingAndTheChant) {
    struct Case {
        std::string Language, Sprite, Greeting;
        bool Chant;
    };
    // A language that no option names leaves the default; an option that is not Active hides its object all the same.
    for (const auto& [language, sprite, greeting, chant] :
         {Case{"Maori", "Interface/Sprites/Map", "Carving", true}, Case{"English", "Interface/Sprites/Home", "", false},
          Case{"Maori", "Interface/Sprites/Map", "Carving", true}}) {
        // Maori comes first and last with English between, so the switches are seen to work in
        // both directions and to give the same result a second time.
        SetLanguage(language);
        EXPECT_EQ(SpriteOf("Yard/Sign"), sprite) << language;
        EXPECT_EQ(Shown("Yard/Greeting"), greeting) << language;
        EXPECT_EQ(Shown("Yard/Flags"), language == "Maori" ? "Maori" : "Other") << language;
        EXPECT_EQ(At<AudioSource>("Yard/Chant").IsEnabled(), chant) << language;
    }
}

// The level goes down one step at a time, so each loss can be pinned to its step: the pebbles go
// at Low while the smog stays, and the smog, fern and frond go at VeryLow. The shader limit moves
// along, from 200 at Low to 100 at VeryLow and 300 at High.
TEST_F(SwitchYardTest, TheLowestQualityDropsSmogAndDecorationAndTheNextBringsThemBack) {
    SetQuality(Quality::Level::Medium);
    EXPECT_TRUE(At<ParticleSystem>("Yard/Smog").IsEnabled());
    EXPECT_TRUE(At<Environment::EnvironmentParticles>("Yard/Smog").IsEnabled());
    EXPECT_TRUE(AllRenderersEnabled("Yard/Fern"));
    EXPECT_TRUE(At<Effects::Wavy>("Yard/Frond").IsEnabled());
    EXPECT_TRUE(At("Yard/Pebbles").ActiveSelf());

    SetQuality(Quality::Level::Low);
    EXPECT_TRUE(At<ParticleSystem>("Yard/Smog").IsEnabled());
    EXPECT_FALSE(At("Yard/Pebbles").ActiveSelf());

    EXPECT_EQ(Service<GraphicsQuality>().MaxShaderLod, 200);

    SetQuality(Quality::Level::VeryLow);
    EXPECT_EQ(Service<GraphicsQuality>().MaxShaderLod, 100);
    EXPECT_FALSE(At<ParticleSystem>("Yard/Smog").IsEnabled());
    EXPECT_FALSE(At<Environment::EnvironmentParticles>("Yard/Smog").IsEnabled());
    EXPECT_FALSE(AllRenderersEnabled("Yard/Fern"));
    EXPECT_FALSE(At<Effects::Wavy>("Yard/Frond").IsEnabled());

    // The pebbles switched their own object off, and still hear of the change.
    SetQuality(Quality::Level::High);
    EXPECT_EQ(Service<GraphicsQuality>().MaxShaderLod, 300);
    EXPECT_TRUE(At<ParticleSystem>("Yard/Smog").IsEnabled());
    EXPECT_TRUE(AllRenderersEnabled("Yard/Fern"));
    EXPECT_TRUE(At("Yard/Pebbles").ActiveSelf());
}

}
}
