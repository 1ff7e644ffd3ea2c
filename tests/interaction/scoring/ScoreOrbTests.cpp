/*
 * Checks the worth of score orbs and their way to the creature: a score is packed into an orb's
 * size, the orb is drawn in, and the size is turned back into points and healing. The first test
 * needs no scene, as it uses an object of its own; the others work on the shared instance in a
 * loaded arena.
 */
#include "characters/ArenaTest.h"
#include "interaction/scoring/ScoreParticles.h"

namespace Corvantis::Scoring {
namespace {

using ScoreOrbTest = ArenaTest;

ScoreParticles& Orbs() {
    return *ScoreParticles::Instance();
}

TEST(ScoreOrbWorthTest, TravelsInTheSizeAndComesBackInStepsOfTen) {
    const ScoreParticles orbs;
    struct Row {
        float Score;
        float Size;
        int32_t Paid;
        int32_t Healing;
    };
    for (const Row row : {
             // Scores of 20 to 200 map evenly to sizes of 0.25 to 2, and 50 is 30 of the 180
             // points above 20. Anything outside is held to the ends, so 10 pays 20 and 900 pays
             // 200.
             Row{50, 0.25f + 1.75f * 30 / 180, 50, 2},
             Row{10, 0.25f, 20, 1},  // Nothing is smaller than the smallest orb.
             Row{20, 0.25f, 20, 1},
             Row{65, 0.6875f, 60, 2},  // 6.5 tens round to the even neighbour.
             Row{110, 1.125f, 110, 3},
             Row{200, 2, 200, 5},
             Row{900, 2, 200, 5},
         }) {
        SCOPED_TRACE(row.Score);
        const float size = orbs.GetSizeForScore(row.Score);
        EXPECT_NEAR(size, row.Size, 1e-5f);
        EXPECT_EQ(orbs.GetScoreForSize(size), row.Paid);
        EXPECT_EQ(orbs.GetHealingForSize(size), row.Healing);
    }
}

TEST_F(ScoreOrbTest, AnOrbFliesToTheCreatureAndPaysItsScoreAndHealingOnce) {
    Play();
    Creature().Damageable->Damage(40);
    const float health = Creature().Health();
    const auto origin = Creature().Origin->Position();
    // An orb is drawn in from 30 units but not from 30.01: this one, worth 200, never pays, so the
    // total stops at 100.
    Orbs().Emit(origin + Vector3(0, 0, 30.01f), 200);
    Orbs().Emit(origin + Vector3(0, 0, 30), 50);
    // The nearest orb arrives first, though it is emitted last.
    Orbs().Emit(origin + Vector3(6, 0, 0), 50);
    ASSERT_TRUE(RunUntil([] { return Player().Score() > 0; }, 5));
    EXPECT_EQ(Player().Score(), 50);
    EXPECT_EQ(Creature().Health(), health + 2);
    ASSERT_TRUE(RunUntil([] { return Player().Score() >= 100; }, 10));
    EXPECT_EQ(Creature().Health(), health + 4);
    RunSeconds(8);
    EXPECT_EQ(Player().Score(), 100);
}

TEST_F(ScoreOrbTest, AnOrbAbsorbedWhileTheRoundIsPausedPaysOnce) {
    Play();
    Gameplay::GameplayManager::CurrentRound()->Pause();
    RunFrames(2);
    ASSERT_EQ(Time::Scale(), 0);
    // Nothing moves now, and the system does not age its particles, but the orbs are still steered and absorbed.
    Orbs().Emit(Creature().Origin->Position() + Vector3(0, 0.1f, 0), 110);
    // Ten frames give a second payment time to happen; the score would then read 220.
    RunFrames(10);
    EXPECT_EQ(Player().Score(), 110);
    EXPECT_EQ(Orbs().ParticleSystem->ParticleCount(), 0);
}

TEST_F(ScoreOrbTest, NoOrbComesBeforePlayOrFromTheWorldsOrigin) {
    LoadScene(R"({ "Name": "Arena", "Template": "Tests/Arena" })");
    RunFrames(1);
    // Play has not begun, so this orb is dropped.
    Orbs().Emit({0, 1, 2}, 50);
    EXPECT_EQ(Orbs().ParticleSystem->ParticleCount(), 0);
    AwaitArrival();
    // Left at the world's origin, it emits nothing. The one below is moved away in its callback,
    // before it emits.
    Make<EmitScoreParticle>();
    RunFrames(2);
    EXPECT_EQ(Orbs().ParticleSystem->ParticleCount(), 0);
    Make<EmitScoreParticle>([](EmitScoreParticle& orb) {
        orb.Host().SetPosition({0, 0, 4});
        orb.Offset = {1, 0, 0};
    });
    RunFrames(2);
    EXPECT_EQ(Orbs().ParticleSystem->ParticleCount(), 1);
}

}
}
