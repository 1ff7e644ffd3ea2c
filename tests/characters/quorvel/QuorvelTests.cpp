/*
 * Plays through the life of the selectable creatures in the arena: swapping, dying, coming back,
 * healing, using portals and leaving the level. The manager decides which creature is selected,
 * the player holds the controlled one, and Creature() gives the current one. A test that must
 * follow a creature after a swap therefore keeps its own reference to it first. Several tests
 * interrupt a timed sequence to check that its remaining steps do no harm.
 */
#include "characters/ArenaTest.h"
#include "characters/control/RunningControllable.h"
#include "gameflow/scenes/LevelExit.h"
#include "interaction/portals/PortalManager.h"
#include "platform/cameras/VirtualCamera.h"

namespace Corvantis::Creatures {
namespace {

using QuorvelTest = ArenaTest;

TEST_F(QuorvelTest, AChosenCreatureTakesOverThePlaceAndTheHealthOnceTheCooldownIsOver) {
    Play();
    Quorvel& wai = Creature();
    wai.Host().SetPosition({8, 0, 3});
    wai.Damageable->Damage(30);
    Manager().Swap();
    // The swap has just begun its cooldown, so another choice is refused until it is over.
    EXPECT_FALSE(Manager().TrySelect(wai));
    AwaitArrival();
    EXPECT_EQ(Creature().Id, "Whenua");
    EXPECT_THAT(Position(), IsNear(Vector3(8, 0, 3), 0.1f));
    // Health moves with the swap: 30 damage from 100 leaves about 70 for the new creature.
    EXPECT_NEAR(Creature().Health(), 70, 10);
    EXPECT_FALSE(wai.Host().IsActive());
    EXPECT_FALSE(wai.Running->Controlled());
}

TEST_F(QuorvelTest, ACreatureChosenJustAfterADeathKeepsItsOwnHealth) {
    Play();
    Creature().Damageable->Kill();
    // After a death the choice is accepted at once, and the new creature must not inherit the dead
    // one's empty health.
    ASSERT_TRUE(Manager().TrySelect(Manager().GetQuorvelForElement(Element::Fire)));
    EXPECT_EQ(Creature().Health(), 100);
}

TEST_F(QuorvelTest, ACreatureThatNeverUsedAPortalComesBackAtTheInitialOne) {
    Play();
    Creature().Host().SetPosition({20, 0, 0});
    Choose(Element::Air);
    // Without this precondition the return near the origin would not prove the fallback to the
    // initial portal.
    ASSERT_FALSE(Creature().LastUsedPortal());
    // The reference turns false when the camera is destroyed, which lets the test see that it
    // outlives the return for a while and is then cleaned up.
    const Ref<VirtualCamera> camera = Creature().FollowCamera;
    Creature().Damageable->Kill();
    RunSeconds(3.5f);
    EXPECT_EQ(Creature().Id, "Hau");
    EXPECT_LT(Length(Position()), 2);
    EXPECT_EQ(Player().Lives(), 2);
    EXPECT_TRUE(camera);
    RunSeconds(2);
    EXPECT_FALSE(camera);
}

TEST_F(QuorvelTest, SequencesEndQuietlyWhenTheirCreatureDies) {
    Play();
    Creature().Sink(3);
    Creature().TeleportTo({5, 0, 5}, {}, 0);
    // Both sequences are still running when the creature is killed, so their later steps meet a
    // dead creature.
    RunSeconds(0.4f);
    Creature().Damageable->Kill();
    RunSeconds(4);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    EXPECT_TRUE(Player().HasControlled());
}

TEST_F(QuorvelTest, ACreatureSwappedOutInTheMiddleOfATeleportStaysAway) {
    Play();
    Quorvel& wai = Creature();
    wai.TeleportTo({5, 0, 5}, {}, 1);
    // The teleport is cut off by the swap, and its end must not bring the old creature back or
    // return control to it.
    Choose(Element::Fire);
    EXPECT_FALSE(wai.Host().IsActive());
    EXPECT_EQ(Player().Controlled()->Id, "Ahi");
}

TEST_F(QuorvelTest, RegenerationWaitsAfterDamageButNotAfterItsOwnTicks) {
    Play();
    Creature().Damageable->Damage(50);
    RunSeconds(4.9f);
    EXPECT_EQ(Creature().Health(), 50);
    // Three ticks fit into these 2.5 s only if a tick does not restart the wait of about 5 s that
    // damage causes.
    RunSeconds(2.5f);
    EXPECT_EQ(Creature().Health(), 50 + 3 * Creature().ActiveRegenerationAmount);
}

TEST_F(QuorvelTest, LeavingAPortalDuringItsWarmupCallsTheSwapOff) {
    Play(R"({ "Name": "Portal", "Template": "Portals/Fire", "Position": [10, 0, 0] })");
    Creature().Host().SetPosition({10, 0.2f, 0});
    // Long enough to start the warm-up but not to finish it.
    RunSeconds(0.4f);
    Creature().Host().SetPosition({15, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(Creature().Id, "Wai");
}

TEST_F(QuorvelTest, ALevelExitLiftsTheCreatureAndThenTakesItAway) {
    Play(R"({ "Name": "Exit", "Components": [{ "Type": "LevelExit" }] })");
    Quorvel& wai = Creature();
    At<Levels::LevelExit>("Exit").ActivateWithDelay(2);
    RunSeconds(1.9f);
    EXPECT_GT(wai.Avatar->LocalPosition().y, 3);
    EXPECT_EQ(Manager().Selected().Get(), &wai);
    RunSeconds(0.2f);
    // Selection and control end with the delay of 2 s, while the creature's object is only checked
    // for being inactive half a second later.
    EXPECT_FALSE(Manager().Selected() || Player().HasControlled());
    RunSeconds(0.5f);
    EXPECT_FALSE(wai.Host().IsActive());
}

TEST_F(QuorvelTest, TheDifficultyLocksOnceThePlayerHasLeftTheStart) {
    Play();
    // Time spent at the start does not lock the difficulty, so the lock below comes from the
    // distance.
    RunSeconds(5);
    EXPECT_TRUE(Gameplay::GameplayManager::CurrentRound()->CanChangeDifficulty());
    Creature().Host().SetPosition({16, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(Gameplay::GameplayManager::CurrentRound()->CanChangeDifficulty());
}

}
}
