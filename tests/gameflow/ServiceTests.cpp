/*
 * Runs the long-lived services for scenes, audio and quality against the small campaign, mostly
 * through simulated seconds, and reads the results from the mixer, the graphics settings and the
 * scene's objects. Stored settings reach a service only through a restart, so tests that need them
 * call RestartWith before they load a scene.
 */
#include "gameflow/CampaignTest.h"
#include "gameflow/audio/AudioManager.h"
#include "gameflow/quality/QualityManager.h"
#include "gameflow/scenes/SceneManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "ui/menus/LoadingModel.h"

namespace Corvantis {
namespace {

using Audio::AudioManager;
using Audio::AudioState;
using Scenes::SceneManager;
using testing::ElementsAre;
using testing::HasSubstr;

class ServiceTest : public CampaignTest {
protected:
    static void LoadSceneWithLoadingScreen() {
        LoadScene(
            R"({ "Components": [{ "Type": "LoadingModel", "Content": "./Cover" }], "Children": [{ "Name": "Cover" }] })");
    }
};

TEST_F(ServiceTest, ASceneLoadsBehindTheLoadingScreenAndLaterRequestsJoinIt) {
    LoadSceneWithLoadingScreen();
    AddFile("Scenes/Map.json", "{}");
    SceneManager& scenes = *SceneManager::Instance();
    // This delay holds for one load and is back at 0 afterwards. It makes up 2 of the roughly 3 s
    // measured below.
    scenes.LoadingDelay = 2;
    Time::SetScale(0);

    const Promise<std::string> load = scenes.LoadRegionMap();
    // A request made during a load gets the promise of that load, and its own target is dropped:
    // the result is still Map.
    EXPECT_EQ(scenes.LoadHome(), load);
    EXPECT_TRUE(Ui::LoadingModel::Showing());
    // Loading sets the time scale back to 1, although the game was paused when it began.
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(0.9f);
    EXPECT_EQ(AudioManager::Instance()->State(), AudioState::Loading);
    EXPECT_FALSE(SceneManager::IsInRegionMap());

    ASSERT_TRUE(RunUntil([&] { return !scenes.Loading(); }));
    EXPECT_EQ(load.Result(), "Map");
    EXPECT_TRUE(SceneManager::IsInRegionMap());
    EXPECT_NEAR(scenes.LoadingDuration(), 3, 0.1f);
    EXPECT_EQ(scenes.LoadingDelay, 0);
    EXPECT_EQ(AudioManager::Instance()->State(), AudioState::Normal);
}

TEST_F(ServiceTest, AMissingOrBrokenSceneLeavesTheCurrentOneUsable) {
    LoadSceneWithLoadingScreen();
    AudioManager::Instance()->SetState(AudioState::Briefing, 0);
    AddFile("Scenes/Broken.json", R"({ "Children": [{ "Name": "A", "Components": [{ "Type": "Nonsense" }] }] })");
    // The first scene fails because its file is absent, the second because a component type in it
    // is unknown. Both must reject the promise, hide the loading screen and bring back the
    // Briefing audio state.
    for (const auto& [scene, problem] : {std::pair("Nowhere", "Scenes/Nowhere.json: there is no such file"),
                                         std::pair("Broken", "Scenes/Broken.json:1: ")}) {
        const Promise<std::string> load = SceneManager::Instance()->Load(scene);
        RunSeconds(2);
        EXPECT_TRUE(load.IsRejected()) << scene;
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(problem)));
        // The loading model belongs to the scene that was there before, so its presence shows that
        // the failed load did not tear that scene down.
        EXPECT_TRUE(Ui::LoadingModel::Instance() && !Ui::LoadingModel::Showing()) << scene;
        EXPECT_EQ(AudioManager::Instance()->State(), AudioState::Briefing) << scene;
    }
    // A failed load must not stay pending, or this request would join it instead of starting.
    EXPECT_TRUE(SceneManager::Instance()->Reload().IsRunning());
}

TEST_F(ServiceTest, VolumesGlideToTheSettingsWhilePaused) {
    UserSettings().SetMusicVolume(0.5f);
    const AudioMixer& mixer = *AudioManager::Instance()->Settings()->Mixer;
    Time::SetScale(0);
    RunFrames();
    // Half volume is 20 * log10(0.5), about -6.02 dB.
    EXPECT_NEAR(*mixer.GetFloat("MusicVolume"), -6.02f, 0.01f);
    // Silence is held at -80 dB, as the logarithm of zero has no finite value.
    EXPECT_EQ(mixer.GetFloat("HappyVolume"), -80);

    UserSettings().SetSound(false);
    RunSeconds(0.25f);
    // -7.8 dB is an amplitude of about 0.41, so the glide is under way but not finished.
    EXPECT_NEAR(*mixer.GetFloat("MasterVolume"), -7.8f, 0.5f);
    RunSeconds(2);
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), -80);
}

TEST_F(ServiceTest, TheFirstMusicOutlivesItsSceneAndFades) {
    const char* music = R"({ "Components": [{ "Type": "MusicManager" }, { "Type": "AudioSource" },
                                            { "Type": "VolumeFade", "Duration": 3, "Volume": 0.5 }] })";
    LoadScene(music);
    const Ref<AudioSource> source = FindComponent<AudioSource>();
    LoadScene(music);
    RunSeconds(1.5f);
    // The second scene brings a music object of its own, which gives way to the one already
    // playing.
    EXPECT_THAT(FindComponents<AudioSource>(), ElementsAre(source));
    EXPECT_EQ(source->Volume, 0.5f);
    // This makes 3.5 s in all, past the fade's Duration of 3.
    RunSeconds(2);
    EXPECT_EQ(source->Volume, 0);
}

TEST_F(ServiceTest, QualityIsDetectedOnceAndObjectsFollowIt) {
    const char* scene = R"({ "Name": "Quality", "Components": [
        { "Type": "QualityManager", "AutoDetectThresholds": [{ "Level": "High", "Framerate": 55 }, { "Level": "Low", "Framerate": 35 }] },
        { "Type": "ShaderQuality" },
        { "Type": "PhysicsQuality", "Configuration": [{ "Level": "Low", "FixedDeltaTime": 0.04 }] }] },
        { "Name": "Fancy", "Components": [{ "Type": "QualityObjectThreshold", "MinQuality": "Medium" }] })";
    // At 40 frames per second the 55 needed for High is missed and the 35 for Low is met, so
    // detection must settle on Low.
    FrameTime = 1.0 / 40;
    LoadScene(scene);
    RunSeconds(6.9f);
    // The measurement ends between 6.9 and 7.1 s. Until then the level counts as VeryHigh and
    // Fancy stays active.
    EXPECT_EQ(Quality::QualityManager::DetectedLevel(), Quality::Level::VeryHigh);
    EXPECT_TRUE(At("Fancy").IsActive());
    RunSeconds(0.2f);
    EXPECT_EQ(Service<GraphicsQuality>().Index(), 1);
    EXPECT_EQ(Service<GraphicsQuality>().MaxShaderLod, 200);
    EXPECT_FALSE(At("Fancy").IsActive());
    // The step does not follow a level that changes while the scene runs. The 0.04 set for Low
    // appears only after the restart below, when the scene loads with Low already stored.
    EXPECT_EQ(Time::PhysicsStep(), 0.02f);

    Quality::QualityManager::Instance()->SetSpecifiedLevel(Quality::Level::High);
    EXPECT_TRUE(At("Fancy").IsActive());
    // Choosing a level by hand discards the detected one.
    EXPECT_EQ(Quality::QualityManager::DetectedLevel(), Quality::Level::Unknown);

    // Stored levels are one above the graphics index: 2 is Low, whose index is 1.
    RestartWith("Settings", R"({"DetectedQuality":2})");
    LoadScene(scene);
    EXPECT_EQ(Time::PhysicsStep(), 0.04f);

    // A stored level far below the range must end at the lowest index, not wrap round.
    RestartWith("Settings", R"({"Quality":-2147483648,"VSyncCount":-5})");
    LoadScene(scene);
    EXPECT_EQ(Service<GraphicsQuality>().Index(), 0);
}

TEST_F(ServiceTest, TheStoredQualityIsInForceBeforeAnySceneHasAManager) {
    struct Case {
        const char* Settings;
        int32_t Index;  ///< From 2.
    };
    // A chosen Quality wins over a detected one, and a detected 4 gives index 3. With nothing
    // stored, or with a detected level out of range, the index stays as it was.
    for (const auto& [settings, index] :
         {Case{R"({"Quality":2,"DetectedQuality":4})", 1}, Case{R"({"DetectedQuality":4})", 3}, Case{"{}", 2},
          Case{R"({"DetectedQuality":9})", 2}}) {
        RestartWith("Settings", settings);
        // Starting from 2 makes an untouched index distinguishable from those that the first two
        // cases set.
        Service<GraphicsQuality>().SetIndex(2);
        Quality::QualityManager::ApplyStoredLevel();
        EXPECT_EQ(Service<GraphicsQuality>().Index(), index) << settings;
    }
}

TEST_F(ServiceTest, ThresholdsSwitchComponentsAndHiddenRenderersByQualityAndFrameRate) {
    // A stored 3 is Medium: enough for Busy, too low for Shiny, which needs High.
    RestartWith("Settings", R"({"Quality":3})");
    LoadScene(R"({ "Name": "Quality", "Components": [{ "Type": "QualityManager" }] },
        { "Name": "Busy", "Components": [{ "Type": "MeshRenderer" },
            { "Type": "QualityBehaviorThreshold", "MinQuality": "VeryLow", "MinFps": 30, "Behaviors": [".:MeshRenderer"] }] },
        { "Name": "Shiny", "Components": [{ "Type": "QualityRendererThreshold", "MinQuality": "High" }],
          "Children": [{ "Name": "Gem", "Active": false, "Components": [{ "Type": "MeshRenderer" }] }] })");
    EXPECT_TRUE(At<MeshRenderer>("Busy").IsEnabled());
    // Gem is switched although its object is inactive, so it would not appear wrongly if activated
    // later.
    EXPECT_FALSE(At<MeshRenderer>("Shiny/Gem").IsEnabled());

    // Thresholds look at the frame rate again only when the level changes.
    FrameTime = 1.0 / 20;
    RunSeconds(1);
    EXPECT_TRUE(At<MeshRenderer>("Busy").IsEnabled());
    Quality::QualityManager::Instance()->SetSpecifiedLevel(Quality::Level::VeryHigh);
    // The new level makes Busy check its MinFps of 30 against the measured 20, so it goes off even
    // though the quality rose.
    EXPECT_FALSE(At<MeshRenderer>("Busy").IsEnabled());
    EXPECT_TRUE(At<MeshRenderer>("Shiny/Gem").IsEnabled());
}

}
}
