/*
 * Checks how a player's score and lives change, which listeners hear of it, and where the values
 * stop. The first test gathers all notifications in one string, so their order is tested along
 * with their number. The second pushes both counters to the limits of a 32-bit integer.
 */
#include "characters/ArenaTest.h"
#include "gameflow/progress/ProgressManager.h"

namespace Corvantis::Players {
namespace {

using PlayerTest = ArenaTest;

TEST_F(PlayerTest, ScoreCountsOnlyInPlayAndLivesStayWithinTheirRow) {
    Play();
    Players::Player& player = Player();
    std::string heard;
    player.Scored.Add(this, [&] { heard += 's'; });
    player.LivesChanged.Add(this, [&] { heard += 'l'; });
    Progress::ProgressManager::Instance()->OnProgress.Add(
        this,
        [&](Progress::ProgressAction, std::string_view id, float value) { heard += Format("<{0} {1}>", id, value); });

    EXPECT_TRUE(player.AddScore(0));
    EXPECT_TRUE(player.AddScore(7));
    EXPECT_EQ(player.Score(), 7);
    EXPECT_TRUE(player.AddLives(-1));
    EXPECT_EQ(player.Lives(), 2);
    EXPECT_TRUE(player.AddLives(99));
    EXPECT_EQ(player.Lives(), player.MaxLives());
    EXPECT_TRUE(player.AddLives(1));
    // Progress is reported before the score event, even for a score of 0. The third change of
    // lives, made at the maximum, returns true but notifies nobody.
    EXPECT_EQ(heard, "<Score 0>s<Score 7>ll");

    Gameplay::GameplayManager::CurrentRound()->End(Gameplay::GameplayResult::Died);
    EXPECT_FALSE(player.AddScore(5));
    EXPECT_EQ(player.Score(), 7);
}

TEST_F(PlayerTest, ScoreAndLivesStopAtTheEndsOfTheirRangeRatherThanWrapAround) {
    Play();
    Players::Player& player = Player();
    player.AddScore(INT32_MAX);
    player.AddScore(INT32_MAX);
    EXPECT_EQ(player.Score(), INT32_MAX);
    // From the maximum the first call only leads to -1. The second would pass the minimum and is
    // clamped, and the third has to stay there.
    player.AddScore(INT32_MIN);
    player.AddScore(INT32_MIN);
    player.AddScore(INT32_MIN);
    EXPECT_EQ(player.Score(), INT32_MIN);

    player.AddLives(INT32_MAX);
    EXPECT_EQ(player.Lives(), player.MaxLives());
    // Lives have no floor at zero. The first call starts from a positive count and ends just above
    // the minimum, so a second is needed to reach it.
    player.AddLives(INT32_MIN);
    player.AddLives(INT32_MIN);
    EXPECT_EQ(player.Lives(), INT32_MIN);
}

}
}
