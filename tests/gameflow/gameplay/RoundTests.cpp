/*
 * Plays rounds from intro to game over and checks their states, clock, rating, saved record and
 * the scene content that hooks into them. LoadLevel builds a scene around a level id, takes the
 * current round and records the states it announces; Play then ends the intro and runs frames
 * until the round is playing. After that the tests push score, progress and time by hand. Ending
 * the intro does not start play within the call, so frames have to run in between.
 */
#include <sys/wait.h>

#include "characters/players/Player.h"
#include "gameflow/CampaignTest.h"
#include "gameflow/gameplay/GameplayEvents.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "gameflow/progress/ProgressBehaviour.h"

namespace Corvantis::Gameplay {
namespace {

using Difficulty::DifficultyLevel;
using Progress::ProgressManager;
using testing::ElementsAre;
using testing::HasSubstr;

class RoundTest : public CampaignTest {
protected:
    // The second argument is the JSON of further scene objects, spliced in after the round, and
    // its default is a bare object because the comma before it needs something to follow. The
    // listener is added before the first frame runs, so Intro is recorded too. Announced is not
    // cleared, so a second load in one test adds to the same list.
    void LoadLevel(std::string_view id, std::string_view more = R"({ "Name": "Nothing" })") {
        LoadScene(Format(R"({{ "Name": "Round", "Template": "Tests/Round",
                               "Components": [{{ "Type": "LevelManager", "Data": "{0}" }}] }}, {1})",
                         id, more));
        Round = GameplayManager::CurrentRound();
        Round->OnStateChanged.Add(this, [this](GameplayState state) { Announced.push_back(state); });
        RunFrames();
    }

    // A failed ASSERT_TRUE leaves only this helper, and the test that called it carries on.
    void Play() {
        Round->SetIntroComplete();
        ASSERT_TRUE(RunUntil([&] { return Round->IsPlaying(); }));
    }

    Ref<GameplayRound> Round;
    std::vector<GameplayState> Announced;
};

TEST_F(RoundTest, AWonRoundRunsThroughItsStatesAndAnotherProcessReadsItsRecord) {
    using enum GameplayState;
    LoadLevel("A");
    EXPECT_EQ(Round->Player()->Lives(), 3);
    RunSeconds(5);
    Round->SetIntroComplete();
    RunSeconds(1);
    EXPECT_EQ(Round->State(), Starting);
    RunFrames();
    EXPECT_EQ(Round->State(), Playing);
    // The state is already Playing here, but its announcement has not come yet; it shows up in the
    // list checked further down.
    EXPECT_THAT(Announced, ElementsAre(Intro, Starting));

    RunSeconds(2);
    Round->Player()->AddScore(6);
    ProgressManager::Instance()->Increment("Wells", 5);
    // Meeting the goal does not end the round at once. It is still playing four seconds later and
    // over within two more frames, which makes the 2 + 4 = 6 seconds expected in the record.
    RunSeconds(4);
    EXPECT_EQ(Round->State(), Playing);
    RunFrames(2);
    EXPECT_THAT(Announced, ElementsAre(Intro, Starting, Playing, GameOver));
    EXPECT_EQ(Round->Result(), GameplayResult::Complete);
    // Two shares weighted 3 and 1, the first met in full and the second with 6 points of 12: 3.5 /
    // 4 = 0.875. That is exact in binary, so the record can be compared with ==.
    EXPECT_EQ(Round->Rating(), (3 * 1 + 1 * 6 / 12.0f) / 4);

    Restart();
    const pid_t reader = fork();
    // A failed expectation in the child would not reach the parent's test result, so the child
    // answers through its exit code. _exit ends it without running the exit handlers inherited
    // from the test program.
    if (reader == 0) {
        AddCampaign();
        const Saves::SavedLevelState* record = Level("A").Saved();
        _exit(record && record->Plays == 1 && record->BestScore == 6 && record->BestRating == 0.875f &&
                      std::abs(record->BestDuration - 6) < 0.05f
                  ? EXIT_SUCCESS
                  : EXIT_FAILURE);
    }
    // Starting at -1 keeps a failed wait from looking like success, as 0 means a normal exit with
    // EXIT_SUCCESS.
    int status = -1;
    waitpid(reader, &status, 0);
    EXPECT_EQ(status, 0);
}

TEST_F(RoundTest, ARoundInASceneWithoutAPlayerHasNoneAndCanStillBeWon) {
    LoadScene(R"({ "Name": "Round", "Template": "Tests/Round", "Components": [
                     { "Type": "LevelManager", "Data": "A" }, { "Type": "PlayerManager", "Players": [] }] })");
    Round = GameplayManager::CurrentRound();
    RunFrames();
    EXPECT_FALSE(Round->Player());
    Play();
    RunSeconds(6);
    Round->End(GameplayResult::Complete);
    EXPECT_EQ(Round->Result(), GameplayResult::Complete);
    EXPECT_TRUE(Level("A").Completed());
}

TEST_F(RoundTest, TheFirstEndWins) {
    LoadLevel("B");
    Play();
    RunSeconds(11);
    ProgressManager::Instance()->Increment("Wells");
    // The clock stops at the limit of 10 although 11 seconds have run. The well counted after that
    // comes too late to turn the round into a win.
    EXPECT_EQ(Round->TimeElapsed(), 10);
    RunSeconds(3.1f);
    EXPECT_EQ(Round->Result(), GameplayResult::OutOfTime);

    LoadLevel("B");
    Play();
    ProgressManager::Instance()->Increment("Wells");
    RunSeconds(1);
    // The well is already counted, but its win is still waiting when this call comes a second
    // later, so Died is what stands.
    Round->End(GameplayResult::Died);
    RunSeconds(5);
    EXPECT_EQ(Round->Result(), GameplayResult::Died);
    EXPECT_FALSE(Round->HasRating() || Level("B").Completed());
    EXPECT_EQ(Level("B").Plays(), 2);
}

TEST_F(RoundTest, PausingStopsTheClockAndAFailingListenerStopsNothing) {
    LoadLevel("B", R"({ "Name": "Relay", "Components": [{ "Type": "GameplayEvents",
                        "OnPlaying": [{ "Call": "SceneObject.SetActive", "Argument": false }] }] })");
    Round->OnStarting.Add(this, [] { throw std::runtime_error("broken"); });
    Play();
    EXPECT_THAT(TakeProblems(),
                ElementsAre("Game.Update(): Error while changing game state from Intro to Starting: broken"));

    Round->Pause();
    // The pause lasts three times as long as the time left, so a clock that kept running would
    // have ended the round.
    RunSeconds(30);
    EXPECT_FALSE(At("Relay").IsActive());
    EXPECT_NEAR(Round->TimeLeft(), 10, 0.05f);
    Round->Resume();
    RunSeconds(1);
    EXPECT_NEAR(Round->TimeLeft(), 9, 0.05f);
}

TEST_F(RoundTest, AStateThatAListenerSetsIsAnnouncedInItsTurn) {
    using enum GameplayState;
    LoadLevel("B");
    std::string heard;
    // The round is ended from inside the announcement of Playing. GameOver must wait until that
    // one is through, which gives "po" and a list still in order.
    Round->OnPlaying.Add(this, [&] { heard += 'p', Round->End(GameplayResult::Died); });
    Round->OnGameOver.Add(this, [&] { heard += 'o'; });
    Play();
    RunFrames(2);
    EXPECT_EQ(heard, "po");
    EXPECT_THAT(Announced, ElementsAre(Intro, Starting, Playing, GameOver));
}

TEST_F(RoundTest, TheDifficultyFollowsTheSettingsUntilThePlayerHasSetOff) {
    LoadLevel("A", R"({ "Name": "Adjuster", "Children": [{ "Name": "Extra", "Active": false }], "Components": [
        { "Type": "DifficultyAdjuster", "High": [{ "Target": "./Extra", "Call": "SceneObject.SetActive", "Argument": true }] }] })");
    Play();
    At("Round/Player").SetPosition({15, 0, 0});
    RunSeconds(4.8f);
    // At about 4.8 s of play a change is still taken, and the lives drop to 1 where the first test
    // has 3 on the same level. The change at about 5.2 s is not: the settings say Normal while the
    // round keeps High.
    UserSettings().SetDifficulty(DifficultyLevel::High);
    RunSeconds(0.4f);
    EXPECT_EQ(Round->Player()->Lives(), 1);
    EXPECT_TRUE(At("Adjuster/Extra").IsActive());

    UserSettings().SetDifficulty(DifficultyLevel::Normal);
    RunFrames();
    EXPECT_FALSE(Round->CanChangeDifficulty());
    EXPECT_EQ(Round->Difficulty(), DifficultyLevel::High);
}

TEST_F(RoundTest, SceneObjectsAddToObjectivesAndCountTowardsThem) {
    AddFile("Wells.json", R"({ "Data": { "Id": "Wells", "Value": 1, "Weight": 1, "Display": "Multiple" } })");
    LoadLevel("A",
              R"({ "Name": "Well", "Components": [{ "Type": "ProgressBehaviour", "Id": "Wells", "Value": 1, "Score": 5,
        "ObjectiveConfig": "Wells", "AddObjectiveToMission": true, "AddObjectiveLocation": true }] })");
    Play();
    Missions::Mission& mission = *Round->Mission;
    Missions::Objective& wells = *mission.Objectives().at(0);
    EXPECT_EQ(wells.Locations().size(), 1u);
    At("Well").SetActive(false);
    EXPECT_TRUE(wells.Locations().empty() && mission.Locations().empty());
    At("Well").SetActive(true);

    At<Progress::ProgressBehaviour>("Well").Activate();
    // Maximize only ever raises a value, so 0.5 leaves the 1 from Activate alone and the counter
    // reads 1/3.
    ProgressManager::Instance()->Maximize("Wells", 0.5f);
    EXPECT_EQ(wells.CounterText(), "1/3");
    EXPECT_EQ(mission.Objectives().at(1)->CounterText(), "5/12");

    std::string events;
    mission.OnComplete.Add(this, [&] { events += "complete "; });
    mission.OnProgress.Add(this, [&] { events += "progress "; });
    ProgressManager::Instance()->Maximize("Wells", 9);
    ProgressManager::Instance()->Increment("Wells");
    // Completion is told before progress, and the increment after it raises neither event again.
    EXPECT_EQ(events, "complete progress ");
}

TEST_F(RoundTest, ContentSlowsAndPausesTheRound) {
    LoadLevel("A", R"({ "Name": "Clock", "Components": [{ "Type": "GameplayTimeScale" }] })");
    auto& clock = At<GameplayTimeScale>("Clock");
    // The component's calls reach the round in the next frame. Frames go on at scale 0, so Play1x
    // can end the pause.
    clock.PlaySlow10x();
    RunFrames();
    EXPECT_FLOAT_EQ(Round->TimeScale, 0.1f);
    clock.Pause();
    RunFrames();
    EXPECT_EQ(Round->TimeScale, 0);
    clock.Play1x();
    RunFrames();
    EXPECT_EQ(Round->TimeScale, 1);
}

}
}
