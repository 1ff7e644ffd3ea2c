/*
 * Puts machines into a small yard scene and steps simulated time until a behaviour tree ends, an
 * event fires or health drops, then compares positions and times. The walking tests give a
 * scuttler a tree of their own and read how it ended from the fixture's Ended, which is filled in
 * by the listener that Seeker() adds. So the scene has to be loaded first, Seeker() called next,
 * and the tree restarted where its end may already have passed unheard. The fighting tests use the
 * machines' own trees and note times of warning and strike in locals that start at -1, meaning not
 * yet.
 */
#include "characters/MachineYardTest.h"
#include "characters/abilities/DamageArcAbility.h"
#include "characters/abilities/ProjectileAbility.h"
#include "characters/ai/AiController.h"
#include "characters/ai/AiPather.h"
#include "characters/control/Carryable.h"
#include "characters/control/CarryingControllable.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Ai {
namespace {

TEST_F(MachineYardTest, AMachineWalksRoundAWallUntilItIsDestroyed) {
    // SeekerAt() is evaluated as an argument, so the tree file it adds exists before PlayYard()
    // loads the scene that names it.
    PlayYard(R"({ "Name": "Goal", "Position": [-4, 0.4, 0] },)" + SeekerAt({-16, 0.4f, 0}));
    AiCharacter& machine = Seeker();

    const auto [around, aroundTime] = Walk(machine);
    EXPECT_EQ(Ended, TaskStatus::Success);
    // Start and goal both lie at z = 0 and the wall reaches from z = -8 to 8, so a path that
    // strays more than 8 units aside has gone past one of its ends.
    EXPECT_GT(around, 8) << "round the end of the wall";
    EXPECT_LT(Distance(machine.Host().Position(), At("Goal").Position()), 1.5f);

    // The second walk starts from the same point as the first, so that the two times compare. The
    // tree ended with the first walk and Walk() merely waits, hence the restart, which comes a
    // second after the wall has gone.
    Destroy(At("Wall"));
    machine.Host().SetPosition({-16, 0.4f, 0});
    RunSeconds(1);
    machine.BehaviourTree()->Restart();
    const auto [straight, straightTime] = Walk(machine);
    EXPECT_EQ(Ended, TaskStatus::Success);
    EXPECT_LT(straight, 1.5f);
    // If the way round took 8 seconds, the straight way must take less than 6.
    EXPECT_LT(straightTime, aroundTime * 0.75f);
}

TEST_F(MachineYardTest, AMachineDoesNotSeekAcrossWater) {
    // The water lies at x = 12, between the start at x = 4 and the goal at x = 20, so no path
    // joins them.
    PlayYard(R"({ "Name": "Goal", "Position": [20, 0.4, 0] },)" + SeekerAt({4, 0.4f, 0}));
    AiCharacter& machine = Seeker();
    // The tree has already ended by the time Seeker() adds its listener, so Ended is still empty
    // here. The restart makes the tree fail a second time, now with the listener in place.
    EXPECT_FALSE(machine.BehaviourTree()->IsRunning());
    machine.BehaviourTree()->Restart();
    RunFrames(2);
    EXPECT_EQ(Ended, TaskStatus::Failure) << "at once";
    RunSeconds(2);
    // Two more seconds would show up a machine that reported failure and yet crept towards the
    // water.
    EXPECT_LT(Distance(machine.Host().Position(), Vector3(4, 0.4f, 0)), 0.1f);
    EXPECT_FALSE(machine.GetComponent<AiPather>()->CanMove());
}

TEST_F(MachineYardTest, StopHaltsAMachineOnItsWay) {
    // Both branches run side by side: Seek walks while the sequence waits one second and then
    // stops the machine. Seek fails on finding it stopped, and that failure ends the whole tree.
    AddFile("Tests/Trees/SeekAndStop.json", R"(
        { "Variables": { "Goal": null },
          "Root": { "Type": "Parallel", "Children": [
              { "Type": "Seek", "target": { "Variable": "Goal" } },
              { "Type": "Sequence", "Children": [{ "Type": "Wait", "Duration": 1 }, { "Type": "Stop" }] }] } })");
    PlayYard(R"({ "Name": "Goal", "Position": [-30, 0.4, 0] },
                { "Name": "Machine", "Template": "Machines/Scuttler", "Position": [-14, 0.4, 0],
                  "Components": [{ "Type": "AiCharacter", "CanHibernate": false },
                                 { "Type": "BehaviourTree", "Tree": "Tests/Trees/SeekAndStop",
                                   "Variables": { "Goal": "/Goal" } }] })");
    AiCharacter& machine = Seeker();
    machine.BehaviourTree()->Restart();
    // The tree has been running since the scene loaded, so the machine is put back at its start to
    // undo whatever it walked before the restart.
    machine.Host().SetPosition({-14, 0.4f, 0});
    const float taken = Walk(machine, 3).second;
    EXPECT_EQ(Ended, TaskStatus::Failure) << "Seek sees its machine stopped";
    // The time is counted from the start of Walk(), right after the restart, so it should match
    // the one second of the Wait.
    EXPECT_NEAR(taken, 1, 0.1f);
    RunSeconds(1);
    EXPECT_LT(Length(machine.Body->Velocity()), 0.5f);
    // It set out from x = -14 towards x = -30. Staying above -22 means that it covered less than 8
    // of those 16 units.
    EXPECT_GT(machine.Host().Position().x, -22);
}

TEST_F(MachineYardTest, FaceTurnsAMachineThroughItsAimUntilItsTreeCompletes) {
    AddFile("Tests/Trees/Face.json", R"(
        { "Variables": { "Goal": null },
          "Root": { "Type": "Sequence", "Children": [
              { "Type": "Face", "Target": { "Variable": "Goal" } }, { "Type": "Wait", "Duration": 0.5 }] } })");
    // From (-14, 0) to the goal at (-20, -6) is (-6, -6) across the ground, the same direction as
    // the (-1, 0, -1) that the avatar is compared with below.
    PlayYard(R"({ "Name": "Goal", "Position": [-20, 0.4, -6] },
                { "Name": "Machine", "Template": "Machines/Scuttler", "Position": [-14, 0.4, 0],
                  "Components": [{ "Type": "AiCharacter", "CanHibernate": false },
                                 { "Type": "BehaviourTree", "Tree": "Tests/Trees/Face",
                                   "Variables": { "Goal": "/Goal" } }] })");
    AiCharacter& machine = Seeker();
    // Without rotation the avatar looks along +z, which is 135 degrees away from the goal, so Face
    // has a real turn to make.
    machine.Avatar->SetRotation({});
    machine.BehaviourTree()->Restart();
    // Face sets the aim when the tree runs, so frames must pass before the controller can be asked
    // about it.
    RunFrames();
    AiController& controller = At<AiController>("Machine");
    EXPECT_EQ(controller.AimTarget(), Ref(&At("Goal")));
    EXPECT_GT(controller.AngleToAimTarget(), 90) << "it looks the other way at first";
    ASSERT_TRUE(RunUntil([&] { return Ended.has_value(); }, 3));
    EXPECT_LT(Angle(machine.Avatar->Forward(), Vector3(-1, 0, -1)), 6);
    EXPECT_FALSE(controller.AimTarget()) << "the completed tree takes its aim away";
    EXPECT_LT(Distance(machine.Host().Position(), Vector3(-14, 0.4f, 0)), 0.2f) << "it turned on the spot";
}

TEST_F(MachineYardTest, AScuttlerPatrolsUntilItSeesACreatureAndThenRunsAtIt) {
    Service<SceneLoader>().LoadNow("MachineYard");
    AwaitArrival();
    AiCharacter& scuttler = At<AiCharacter>("Scuttler");
    const auto distanceTo = [&](std::string_view name) {
        return Distance(scuttler.Host().Position(), At(name).Position());
    };
    // Reaching PostB and then PostA proves a patrol in both directions. Each leg has its own limit
    // of 8 seconds.
    ASSERT_TRUE(RunUntil([&] { return distanceTo("PostB") < 1.5f; }, 8));
    ASSERT_TRUE(RunUntil([&] { return distanceTo("PostA") < 1.5f; }, 8)) << "and back";
    EXPECT_GT(Distance(Position(), scuttler.Host().Position()), 12) << "Wai is out of its sight";

    // In front of it as it sets off again.
    ASSERT_TRUE(RunUntil([&] { return distanceTo("PostA") > 2; }, 4));
    const Vector3 ahead = Flattened(scuttler.Avatar->Forward()) * 8.0f;
    // Wai lands 8 units ahead and 4 to the side in z. The sideways part makes the chase leave the
    // patrol line, which the check on z below depends on.
    Creature().Host().SetPosition(scuttler.Host().Position() + Vector3(ahead.x, 0.1f, ahead.z + 4));
    EXPECT_TRUE(RunUntil([&] { return Distance(Position(), scuttler.Host().Position()) < 2; }, 4));
    EXPECT_GT(scuttler.Host().Position().z, -10.5f) << "off the line that it patrols";

    // Out of its sight, though near enough that it stays awake: it looks round where it last saw Wai, and then takes
    // up its patrol again.
    const Vector3 lastSeen = Creature().Host().Position();
    Creature().Host().SetPosition({2, 0.4f, 8});
    AiPather& pather = At<AiPather>("Scuttler");
    // A destination more than 2 units from where Wai was last seen tells a search point apart from
    // the end of the chase itself.
    ASSERT_TRUE(RunUntil([&] { return pather.CanMove() && Distance(pather.Destination(), lastSeen) > 2; }, 3))
        << "a point to look at";
    EXPECT_LT(Distance(scuttler.Host().Position(), lastSeen), 3);
    // Either post will do, since the patrol may be taken up again at whichever comes first.
    EXPECT_TRUE(RunUntil([&] { return std::min(distanceTo("PostA"), distanceTo("PostB")) < 1.5f; }, 12));
}

TEST_F(MachineYardTest, AHaulerFetchesABarrelAndAfterAWarningThrowsItAtACreature) {
    PlayYard(R"({ "Name": "Barrel", "Template": "Props/Barrel", "Position": [5, 0.4, -10] },
                { "Name": "Hauler", "Template": "Machines/Hauler", "Position": [0, 0.4, -9] })");
    auto& hauler = At<Control::CarryingControllable>("Hauler");
    float pickedUp = -1, thrown = -1, warned = -1;
    // The listeners note times as the events happen. Checking the order afterwards proves that the
    // pick-up came before both the warning and the throw.
    hauler.OnPickedUp.Add(this, [&](Ref<Control::Carryable>) { pickedUp = Time::Now(); });
    const Vector3 standing = Position();
    Vector3 atThrow;
    hauler.OnThrown.Add(this, [&](Ref<Control::Carryable>) {
        thrown = Time::Now();
        atThrow = Position();
    });
    const float health = Creature().Damageable->Health();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Keeps the first frame on which the glow shows. Overwriting it on later frames would
            // shrink the measured gap between warning and throw.
            if (warned < 0 && Warning("Hauler")) warned = Time::Now();
            return Creature().Damageable->Health() < health;
        },
        20));
    EXPECT_GT(pickedUp, 0);
    EXPECT_GT(thrown, pickedUp);
    EXPECT_GT(warned, pickedUp);
    EXPECT_GE(thrown - warned, 0.5f) << "time enough to get away";
    EXPECT_LT(Distance(atThrow, standing), 0.1f) << "Wai stood still";
}

TEST_F(MachineYardTest, ASpitterBacksOffFromACreatureAndSpitsOnlyAfterItsWarning) {
    // Out of its sight until Wai comes within 4 units, with nothing to hide behind nearby.
    PlayYard(R"({ "Name": "Spitter", "Template": "Machines/Spitter", "Position": [0, 0.4, 4] })");
    auto& spit = At<Abilities::ProjectileAbility>("Spitter/Model/Spit");
    float warned = -1, fired = -1;
    spit.OnActivated.Add(this, [&](Abilities::Ability&) {
        // Later shots are ignored, because the gap is measured from the first warning to the first
        // shot.
        if (fired < 0) fired = Time::Now();
    });
    // A quiet second shows that the spitter does nothing while Wai is out of its sight, so what
    // follows is caused by Wai's move.
    RunSeconds(1);
    ASSERT_LT(warned, 0);
    ASSERT_LT(fired, 0);
    Creature().Host().SetPosition({0, 0.4f, 0});
    const Vector3 standing = Position();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (warned < 0 && Warning("Spitter")) warned = Time::Now();
            return fired > 0;
        },
        10));
    // Wai was put 4 units from it, so a distance above 7 means that it retreated by more than 3
    // before firing.
    EXPECT_GT(Distance(At("Spitter").Position(), standing), 7) << "it kept its distance before it fired";
    ASSERT_GT(warned, 0);
    EXPECT_GE(fired - warned, 0.5f) << "time enough to get away";
    // Read once the shot has been fired, so the drop awaited next comes from a shot on its way.
    const float health = Creature().Damageable->Health();
    EXPECT_TRUE(RunUntil([&] { return Creature().Damageable->Health() < health; }, 3)) << "its shot reached Wai";
    EXPECT_LT(Distance(Position(), standing), 0.1f) << "Wai stood still";
}

TEST_F(MachineYardTest, AScuttlerWarnsBeforeItBitesAndMissesACreatureThatStepsBack) {
    PlayYard(
        R"({ "Name": "Scuttler", "Template": "Machines/Scuttler", "Position": [0, 0.4, -13], "Rotation": [0, 180, 0] })");
    auto& claws = At<Abilities::DamageArcAbility>("Scuttler/Model/Claws");
    float warned = -1, bitten = -1;
    claws.OnActivated.Add(this, [&](Abilities::Ability&) { bitten = Time::Now(); });
    // Forgets the earlier times and runs until the claws next strike. If the glow is already
    // showing, the first check counts as the warning.
    const auto bite = [&] {
        warned = bitten = -1;
        return RunUntil(
            [&] {
                if (warned < 0 && Warning("Scuttler")) warned = Time::Now();
                return bitten > 0;
            },
            10);
    };
    const float health = Creature().Damageable->Health();
    Devices::VirtualPad pad;

    // Back away as soon as it warns.
    ASSERT_TRUE(RunUntil([&] { return Warning("Scuttler"); }, 6));
    EXPECT_LT(Distance(At("Scuttler").Position(), Position()), 2) << "it came up close";
    // The direction is worked out once and the stick stays where it is put, so Wai keeps backing
    // away while bite() runs the frames.
    Hold(pad, "left", Position() - At("Scuttler").Position());
    ASSERT_TRUE(bite());
    // The axes hold their values until set again. Wai has to be standing still for the second half
    // of the test.
    pad.SetAxis("leftx", 0);
    pad.SetAxis("lefty", 0);
    EXPECT_GT(Distance(At("Scuttler").Position(), Position()), 2.5f);
    // The ability activates slightly before its damage can be judged, so both halves allow 0.3
    // seconds before reading health.
    RunSeconds(0.3f);
    EXPECT_EQ(Creature().Damageable->Health(), health) << "missed";

    // Stand still.
    ASSERT_TRUE(bite());
    EXPECT_GT(warned, 0);
    EXPECT_GE(bitten - warned, 0.7f) << "time enough to get away";
    RunSeconds(0.3f);
    EXPECT_LT(Creature().Damageable->Health(), health) << "bitten";
}

}
}
