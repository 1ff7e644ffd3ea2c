/*
 * Puts creatures into a river of lava and checks when they are reset, where they come back, and
 * how their running speed drops near lava or on pollution. A test loads the island, moves the
 * creature by setting its position, and lets time run until the components react. A reset takes
 * control from the player and later gives it back, and the tests wait on both moments.
 */
#include "characters/ArenaTest.h"
#include "characters/control/RunningControllable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneLoader.h"
#include "world/environment/EnvironmentMaxSpeed.h"
#include "world/environment/EnvironmentReset.h"

namespace Corvantis::Environment {
namespace {

/// The island of obstacles: dry ground at 0.4 around the start, and a river of lava from (12, -15) to (12, 8) whose bed
/// lies at -0.9, 2 units either side of x = 12.
class LavaTest : public ArenaTest {
protected:
    void PlayOnTheIsland() {
        Service<SceneLoader>().LoadNow("Obstacles");
        AwaitArrival();
    }

    // Looks the component up on the creature in play at that moment, so a reference kept from
    // before a swap still means the earlier creature's.
    static EnvironmentReset& Reset() { return *Creature().GetComponent<EnvironmentReset>(); }

    /// Lets the creature stand at each place long enough to be checked there.
    void WalkThrough(std::initializer_list<Vector3> places) {
        for (const Vector3& place : places) {
            Creature().Host().SetPosition(place);
            // Setting a position records nothing by itself; the component needs frames at each
            // place to notice it and add a checkpoint.
            RunFrames(2);
        }
    }
};

TEST_F(LavaTest, ACreatureInLavaSinksAndComesBackAtTheNewestCheckpointWithSafeGroundAllRound) {
    PlayOnTheIsland();
    EnvironmentReset& reset = Reset();
    RunSeconds(1);
    EXPECT_THAT(reset.Checkpoints(), testing::IsEmpty()) << "standing still records nothing";

    // With the lava's edge at 9.5, the last three places are 4, 2.5 and 1 away from it. The search
    // refuses 1 and 2.5 and accepts 4.
    WalkThrough({{2, 0.4f, 0}, {4, 0.4f, 0}, {5.5f, 0.4f, 0}, {7, 0.4f, 0}, {8.5f, 0.4f, 0}});
    ASSERT_EQ(reset.Checkpoints().size(), 5u);
    Creature().Host().SetPosition({12, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return reset.Resetting(); }, 1));
    EXPECT_FALSE(Player().HasControlled());
    EXPECT_TRUE(Creature().Damageable->Danger());

    AwaitArrival();
    // The lava begins at 9.5, so the two newest are too near.
    EXPECT_THAT(Position(), IsNear(Vector3(5.5f, 0.4f, 0), 0.2f));
}

TEST_F(LavaTest, ResetsAreSpacedByTheirCooldownAndResumeAfterACreatureWasSwappedOutMidway) {
    PlayOnTheIsland();
    EnvironmentReset& reset = Reset();
    reset.ResetCooldown = 3;
    WalkThrough({{0, 0.4f, -4}, {0, 0.4f, -2}});
    Creature().Host().SetPosition({12, 0, 0});
    ASSERT_TRUE(RunUntil([] { return !Player().HasControlled(); }, 1));
    ASSERT_TRUE(RunUntil([] { return Player().HasControlled(); }, 3));
    Creature().Host().SetPosition({12, 0, 0});
    // One second is well inside the cooldown of 3, so standing in lava must not take control away
    // yet.
    RunSeconds(1);
    EXPECT_TRUE(Player().HasControlled()) << "still cooling down";
    EXPECT_TRUE(RunUntil([] { return !Player().HasControlled(); }, 2));

    // Swapped out while it sinks, and chosen again later, it is still kept out of the lava.
    reset.ResetCooldown = 0;
    // The wait above ended as soon as control was lost, so this reset has to finish before another
    // can be set off.
    AwaitArrival();
    Creature().Host().SetPosition({12, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return reset.Resetting(); }, 1));
    Choose(Creatures::Element::Earth);
    Creature().Host().SetPosition({0, 0.4f, -3});
    RunSeconds(2);
    Choose(Creatures::Element::Water);
    Creature().Host().SetPosition({12, 0, 0});
    // This fails if the reset that the swap cut short leaves the creature unable to start a new
    // one.
    EXPECT_TRUE(RunUntil([] { return !Player().HasControlled(); }, 1));
}

TEST_F(LavaTest, CheckpointsFormARingAndTheSearchGoesBackFromTheNewest) {
    PlayOnTheIsland();
    EnvironmentReset& reset = Reset();
    Vector3 location;
    EXPECT_FALSE(reset.TryGetResetLocation({}, location));

    for (int i = 0; i < 10; ++i) reset.AddMovementCheckpoint({-10, 0.4f, -10.0f + static_cast<float>(i)});
    // The ring has ten places, so this eleventh point overwrites the first, at index 0. It is too
    // near the lava, and the search steps back to the tenth point, at z = -10 + 9 = -1.
    reset.AddMovementCheckpoint({8, 0.4f, 0});
    EXPECT_EQ(reset.CheckpointIndex(), 0);
    EXPECT_THAT(reset.Checkpoints()[0], IsNear(Vector3(8, 0.4f, 0)));
    ASSERT_TRUE(reset.TryGetResetLocation({}, location));
    EXPECT_THAT(location, IsNear(Vector3(-10, 0.4f, -1)));

    // When none is safe, the newest serves.
    for (int i = 0; i < 10; ++i) reset.AddMovementCheckpoint({8, 0.4f, static_cast<float>(i)});
    ASSERT_TRUE(reset.TryGetResetLocation({}, location));
    EXPECT_THAT(location, IsNear(Vector3(8, 0.4f, 9)));
    EXPECT_FALSE(reset.IsSuitableResetLocation({12, 0, 0}));
    // Without samples around the point the lava nearby goes unnoticed, so x = 8, passed over
    // above, is now accepted.
    reset.ResetSafetySamples = 0;
    EXPECT_TRUE(reset.IsSuitableResetLocation({8, 0.4f, 0}));
}

TEST_F(LavaTest, OnlyDeepLavaResetsACreatureThatMayNotEnterIt) {
    PlayOnTheIsland();
    EnvironmentReset& reset = Reset();
    reset.ToleratedLavaDepth = 0.5f;
    WalkThrough({{0, 0.4f, -4}, {0, 0.4f, -2}});
    Creature().Host().SetPosition({12, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(Player().HasControlled()) << "0.4 deep";

    // The lava is as deep as before, but 0.4 now exceeds what is tolerated.
    reset.ToleratedLavaDepth = 0.25f;
    Creature().Host().SetPosition({12, 0, 1});
    EXPECT_TRUE(RunUntil([&] { return reset.Resetting(); }, 1));

    Choose(Creatures::Element::Fire);
    WalkThrough({{0, 0.4f, -4}, {0, 0.4f, -2}});
    Creature().Host().SetPosition({12, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(Player().HasControlled()) << "Ahi wades in lava";
    EXPECT_FALSE(Reset().Resetting());
}

TEST_F(LavaTest, RunnersSlowDownBeforeLavaAndPollutionAndRecoverInTheAir) {
    PlayOnTheIsland();
    EnvironmentMaxSpeed& limit = *Creature().GetComponent<EnvironmentMaxSpeed>();
    const float base = Creature().Running->RunningSpeed;
    limit.MaxSpeedForPollution = Curve::Constant(0.8f);
    limit.MaxSpeedInLava = 0.5f;
    SceneObject& probe = SceneObject::Create("Probe");
    // The ground ahead is judged from the probe's pose, so the creature itself need not be moved
    // for each case.
    limit.Transform = probe;

    struct Case {
        Vector3 from;
        float factor;
    };
    // Facing the lava from x = 9, both limits apply and multiply: 0.5 * 0.8 = 0.4. At the second
    // place only the 0.8 for pollution is left.
    for (const Case& c : {Case{{9, 0, 0}, 0.4f}, Case{{0, 0, -5}, 0.8f}}) {
        probe.SetPose(c.from, FromEuler(0, 90, 0));
        RunSeconds(3);
        EXPECT_NEAR(Creature().Running->RunningSpeed, c.factor * base, 0.02f * base) << fmt::format("{}", c.from);
    }

    // A kinematic body does not fall. The probe still stands where 0.8 applied, so the return to
    // full speed comes from the creature being in the air.
    Creature().Body->SetKinematic(true);
    Creature().Host().SetPosition({0, 6, -5});
    RunSeconds(3);
    EXPECT_NEAR(Creature().Running->RunningSpeed, base, 0.02f * base);
}

}
}
