/*
 * Plays short rounds with the HUD on top and checks that views, pausing, sound, lives, toasts and
 * scene changes agree with the state of the round. LoadLevel registers a scene under the name
 * "Hud" and loads it, and Play goes on from there until the "Playing" view is up. View and Round
 * look their objects up on each call, so they stay usable after a scene change. The last tests
 * leave the round and follow the scene manager to the region map.
 */
#include "characters/control/PlayerController.h"
#include "characters/players/Player.h"
#include "gameflow/audio/AudioManager.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/scenes/SceneManager.h"
#include "gameflow/settings/SettingsManager.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Devices.h"
#include "support/SceneTest.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/hud/Briefing.h"
#include "ui/hud/GameOverHudModel.h"
#include "ui/hud/HudModel.h"
#include "ui/hud/PausedHudModel.h"
#include "ui/regionmap/MapCameraController.h"
#include "ui/regionmap/MapLocation.h"
#include "ui/widgets/UiLives.h"
#include "ui/widgets/UiPlayerToasts.h"

namespace Corvantis::Ui {
namespace {

using Audio::AudioManager;
using Audio::AudioState;
using Difficulty::DifficultyLevel;

class HudTest : public SceneTest {
protected:
    // The text in more is pasted after the "Round" child, so it must start with a comma. The scene
    // is loaded by name through the loader, which lets a later test expect "Hud" again when the
    // level is replayed.
    static void LoadLevel(const std::string& more = "") {
        AddFile("Scenes/Hud.json", R"({ "Template": ["Tests/Arena", "Levels/Hud"], "Children": [
            { "Name": "Round", "Components": [{ "Type": "GameplayEvents", "OnIntro": [] }] })" +
                                       more + "] }");
        Service<SceneLoader>().LoadNow("Hud");
    }
    void Play() {
        LoadLevel();
        ASSERT_TRUE(RunUntil([] { return View() == "Playing"; }));
        RunSeconds(1.5f);
    }
    static std::string_view View() { return At<MenuViewGroup>("Hud").SelectedName(); }
    static Gameplay::GameplayRound& Round() { return *Gameplay::GameplayManager::CurrentRound(); }
};

TEST_F(HudTest, PausingTheBriefingStartsItAgainAndItsEndBringsTheSoundBack) {
    LoadLevel(R"(, { "Name": "Briefing", "Template": "Levels/Level1/Briefing" })");
    // Seven seconds in, the second shot is up. Two seconds after resuming, the first one is up
    // again, which shows a restart and not a continuation.
    RunSeconds(7);
    EXPECT_TRUE(At("Briefing/Shot2").IsActive());
    EXPECT_EQ(AudioManager::Instance()->State(), AudioState::Briefing);

    At<HudModel>("Hud").TogglePaused();
    // The wait is longer than the 15 seconds allowed below for the whole briefing, so a briefing
    // that ran on under the pause would have ended the intro.
    RunSeconds(20);
    EXPECT_TRUE(Round().IsIntro());
    At<PausedHudModel>("Hud/Paused").Resume();
    RunSeconds(2);
    EXPECT_TRUE(At("Briefing/Shot1").IsActive());

    ASSERT_TRUE(RunUntil([] { return View() == "Playing"; }, 15));
    EXPECT_FALSE(At("Briefing/Shot3").IsActive());
    EXPECT_EQ(AudioManager::Instance()->State(), AudioState::Normal);
}

TEST_F(HudTest, PausingAgainWhileTheViewFadesOutStillPausesAndCanBeLeft) {
    Play();
    // The first tap pauses and the second resumes; the third comes 0.05 s later, while the view is
    // still on its way out, and has to pause again.
    for (const float wait : {1.2f, 0.05f, 1.2f}) {
        Devices::TapKey("Escape");
        RunSeconds(wait);
    }
    // The view, the round and the controller's static flag hold the pause separately, so all three
    // are checked after both changes.
    EXPECT_EQ(View(), "Paused");
    EXPECT_TRUE(Round().Paused());
    EXPECT_TRUE(Control::PlayerController::PauseMenuOpen());

    Devices::TapKey("Escape");
    RunSeconds(0.5f);
    EXPECT_EQ(View(), "Playing");
    EXPECT_FALSE(Round().Paused());
    EXPECT_FALSE(Control::PlayerController::PauseMenuOpen());
}

TEST_F(HudTest, LivesShrinkAwayAndToastsTakeTurns) {
    Play();
    const UiLives& lives = *FindComponent<UiLives>();
    Players::Player& player = *Round().Player();
    const auto shown = [&] {
        return std::ranges::count_if(lives.Icons, [](auto life) { return life->Icon->Host().IsActive(); });
    };
    EXPECT_EQ(shown(), 3);
    // The row holds more icons than the player's maximum number of lives, and the first one beyond
    // it must stay hidden.
    EXPECT_FALSE(lives.Icons[player.MaxLives()]->Host().IsActive());
    player.AddLives(-1);
    // The icon of a lost life stays active while it shrinks, so the count drops after a wait and
    // not at once.
    EXPECT_EQ(shown(), 3);
    RunSeconds(0.3f);
    EXPECT_EQ(shown(), 2);

    std::vector<std::string> toasts;
    // Four toasts are queued a frame apart, but the repeats of "one" and "two" must be dropped
    // while the first pair is showing or waiting.
    for (const char* key : {"one", "two", "one", "two"}) {
        player.AddToast(key);
        RunFrames();
    }
    for (int turn = 0; turn < 4; ++turn) {
        // Collects all toasts present in a turn: "ONE" in the first, "TWO" in the second and none
        // in the last two. Two toasts on screen together would add extra entries.
        for (const auto toast : FindComponents<UiPlayerToast>()) toasts.push_back(toast->Text->Text());
        RunSeconds(2.05f);
    }
    EXPECT_THAT(toasts, testing::ElementsAre("ONE", "TWO"));
}

TEST_F(HudTest, LosingTheFinalLevelGoesBackToTheMapWithoutTheCreditsOrAHarderCampaign) {
    LoadLevel(R"(, { "Name": "Level", "Components": [{ "Type": "LevelManager", "Data": "Campaign/Level5" }] })");
    ASSERT_TRUE(RunUntil([] { return View() == "Playing"; }));
    ASSERT_TRUE(Round().Level() && Round().Level()->IsFinal());
    Round().End(Gameplay::GameplayResult::Died);
    ASSERT_TRUE(RunUntil([] { return View() == "GameOver"; }, 1));

    bool credits = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            // The flag stays set once a dialog has been seen, because the credits could come and
            // go before the scene starts loading.
            credits = credits || Dialogs::DialogManager::Instance()->Showing();
            return Scenes::SceneManager::Instance()->Loading();
        },
        12));
    EXPECT_FALSE(credits);
    EXPECT_EQ(Settings::SettingsManager::Instance()->Data().Difficulty(), DifficultyLevel::Normal);
}

TEST_F(HudTest, ContinuingAfterALostRoundPlaysTheLevelAgain) {
    Play();
    Round().End(Gameplay::GameplayResult::OutOfTime);
    ASSERT_TRUE(RunUntil([] { return View() == "GameOver"; }, 1));
    FindComponent<GameOverHudModel>()->Continue(0.5f);
    // This reference is used before, during and after the load, so the scene manager must outlive
    // the scene it replaces.
    Scenes::SceneManager& scenes = *Scenes::SceneManager::Instance();
    ASSERT_TRUE(scenes.Loading()) << "at once, whatever the delay";
    ASSERT_TRUE(RunUntil([&] { return !scenes.Loading(); }));
    EXPECT_EQ(Scenes::SceneManager::CurrentSceneId(), "Hud");
    EXPECT_EQ(View(), "Intro");
    EXPECT_THAT(LogLines, testing::Not(testing::Contains("HudModel.OnDestroy()"))) << "the old HUD goes without a word";
}

TEST_F(HudTest, GoingBackAsTheMapArrivesIsNoDeadEnd) {
    Scenes::SceneManager& scenes = *Scenes::SceneManager::Instance();
    scenes.LoadingDelay = 0.2f;
    scenes.LoadRegionMap();
    EXPECT_TRUE(RunUntil([&] {
        // Escape is tapped at each check, so presses fall before, during and after the map's
        // arrival; whichever moment they hit, the menu must be reached.
        Devices::TapKey("Escape");
        return scenes.IsMenu();
    }));
}

TEST_F(HudTest, TheMapTellsOfAHarderCampaignHasOnlyItsOwnMusicAndKnowsHowFarItsMarkersAre) {
    Game::Game& game = Gameplay::GameplayRound::Game();
    // Completes the region's numbered levels on Normal, which makes High the step that the map has
    // to announce: the dialog shows in the second pass of the loop below and not in the first.
    for (const Ref<Game::Level> level : game.CurrentRegion()->NumberedLevels()) {
        level->Start();
        level->Complete(0, 1, 60, DifficultyLevel::Normal);
    }
    game.ResetLastPlayed();
    AudioManager& audio = *AudioManager::Instance();
    for (const DifficultyLevel chosen : {DifficultyLevel::Normal, DifficultyLevel::High}) {
        Settings::SettingsManager::Instance()->Data().SetDifficulty(chosen);
        // The happy layer is turned up before each load, so a zero afterwards is the map's doing
        // and not a leftover.
        audio.HappyVolume.Set(1);
        Service<SceneLoader>().LoadNow("RegionMapIslands");
        RunSeconds(3);
        EXPECT_EQ(Dialogs::DialogManager::Instance()->Showing(), chosen == DifficultyLevel::High);
        EXPECT_EQ(audio.HappyVolume.Value.Current + audio.UnpollutedVolume.Value.Current, 0);
    }

    Ref<Maps::MapLocation> closest;
    float distance = 0;
    ASSERT_TRUE(Maps::MapCameraController::Instance()->TryGetClosestLocation(closest, distance));
    EXPECT_EQ(closest->Level()->Id(), "Level1");

    // The field that measures how far the nearest marker is.
    Maps::MapLocationProximityField& field = Make<Maps::MapLocationProximityField>();
    const Vector3 marker = closest->Host().Position();
    // An offset of 3 up and 4 along gives a distance of 5, so height counts in the measure.
    EXPECT_NEAR(field.GetValueAt(marker + Vector3(0, 3, 4)), 5, 1e-4f);
    // The expected value is found by walking over the markers, independently of the field's own
    // search.
    float nearest = LargestFloat;
    for (const auto location : FindComponents<Maps::MapLocation>())
        nearest = std::min(nearest, Distance(location->Host().Position(), Vector3(500, 0, 0)));
    EXPECT_EQ(field.GetValueAt({500, 0, 0}), nearest);
    // With the markers inactive there is nothing to measure, and a newly made field answers with
    // the largest float, even at the origin.
    for (const auto location : FindComponents<Maps::MapLocation>()) location->Host().SetActive(false);
    EXPECT_EQ(Make<Maps::MapLocationProximityField>().GetValueAt({}), LargestFloat);
}

}
}
