#include "characters/ArenaTest.h"
#include "characters/ai/AiCharacter.h"
#include "characters/ai/AiController.h"
#include "characters/ai/AiPather.h"
#include "characters/control/Carryable.h"
#include "characters/control/CarryingControllable.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/navigation/PathRequester.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneLoader.h"
#include "support/PictureTest.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Ai {
namespace {

/// A round on the island that water cuts in two at x = 12, with a wall from z = -8 to 8 at x = -10. Wai starts at
/// (0, -20).
class MachineYardTest : public ArenaTest {
protected:
    void PlayYard(std::string_view objects) {
        AddFile("Scenes/MachineYard.json",
                Format(R"({{ "Template": "Tests/MachineYard", "Children": [{0}] }})", objects));
        Service<SceneLoader>().LoadNow("MachineYard");
        AwaitArrival();
    }

    /// A scuttler that seeks the object "Goal", and notes how its tree ends.
    AiCharacter& Seeker() {
        AiCharacter& machine = At<AiCharacter>("Machine");
        machine.BehaviourTree()->Completed.Add(this, [this](TaskStatus status) { Ended = status; });
        return machine;
    }

    static std::string SeekerAt(Vector3 start) {
        AddFile("Tests/Trees/SeekGoal.json",
                R"({ "Variables": { "Goal": null }, "Root": { "Type": "Seek", "target": { "Variable": "Goal" } } })");
        return Format(R"({{ "Name": "Machine", "Template": "Machines/Scuttler", "Position": [{0}, {1}, {2}],
                            "Components": [{{ "Type": "AiCharacter", "CanHibernate": false }},
                                           {{ "Type": "BehaviourTree", "Tree": "Tests/Trees/SeekGoal",
                                              "Variables": {{ "Goal": "/Goal" }} }}] }})",
                      start.x, start.y, start.z);
    }

    /// Until the tree ends: how far from the middle of the wall's line it strayed, and how long it took.
    std::pair<float, float> Walk(AiCharacter& machine, float seconds = 20) {
        float aside = 0, taken = 0;
        Ended.reset();
        EXPECT_TRUE(RunUntil(
            [&] {
                aside = std::max(aside, std::abs(machine.Host().Position().z));
                taken += static_cast<float>(FrameTime);
                return Ended.has_value();
            },
            seconds));
        return {aside, taken};
    }

    std::optional<TaskStatus> Ended;
};

TEST_F(MachineYardTest, AMachineWalksRoundAWallUntilItIsDestroyed) {
    PlayYard(R"({ "Name": "Goal", "Position": [-4, 0.4, 0] },)" + SeekerAt({-16, 0.4f, 0}));
    AiCharacter& machine = Seeker();

    const auto [around, aroundTime] = Walk(machine);
    EXPECT_EQ(Ended, TaskStatus::Success);
    EXPECT_GT(around, 8) << "round the end of the wall";
    EXPECT_LT(Distance(machine.Host().Position(), At("Goal").Position()), 1.5f);

    Destroy(At("Wall"));
    machine.Host().SetPosition({-16, 0.4f, 0});
    RunSeconds(1);
    machine.BehaviourTree()->Restart();
    const auto [straight, straightTime] = Walk(machine);
    EXPECT_EQ(Ended, TaskStatus::Success);
    EXPECT_LT(straight, 1.5f);
    EXPECT_LT(straightTime, aroundTime * 0.75f);
}

TEST_F(MachineYardTest, AMachineDoesNotSeekAcrossWater) {
    PlayYard(R"({ "Name": "Goal", "Position": [20, 0.4, 0] },)" + SeekerAt({4, 0.4f, 0}));
    AiCharacter& machine = Seeker();
    EXPECT_FALSE(machine.BehaviourTree()->IsRunning());
    machine.BehaviourTree()->Restart();
    RunFrames(2);
    EXPECT_EQ(Ended, TaskStatus::Failure) << "at once";
    RunSeconds(2);
    EXPECT_LT(Distance(machine.Host().Position(), Vector3(4, 0.4f, 0)), 0.1f);
    EXPECT_FALSE(machine.GetComponent<AiPather>()->CanMove());
}

TEST_F(MachineYardTest, StopHaltsAMachineOnItsWay) {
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
    machine.Host().SetPosition({-14, 0.4f, 0});
    const float taken = Walk(machine, 3).second;
    EXPECT_EQ(Ended, TaskStatus::Failure) << "Seek sees its machine stopped";
    EXPECT_NEAR(taken, 1, 0.1f);
    RunSeconds(1);
    EXPECT_LT(Length(machine.Body->Velocity()), 0.5f);
    EXPECT_GT(machine.Host().Position().x, -22);
}

TEST_F(MachineYardTest, FaceTurnsAMachineThroughItsAimUntilItsTreeCompletes) {
    AddFile("Tests/Trees/Face.json", R"(
        { "Variables": { "Goal": null },
          "Root": { "Type": "Sequence", "Children": [
              { "Type": "Face", "Target": { "Variable": "Goal" } }, { "Type": "Wait", "Duration": 0.5 }] } })");
    PlayYard(R"({ "Name": "Goal", "Position": [-20, 0.4, -6] },
                { "Name": "Machine", "Template": "Machines/Scuttler", "Position": [-14, 0.4, 0],
                  "Components": [{ "Type": "AiCharacter", "CanHibernate": false },
                                 { "Type": "BehaviourTree", "Tree": "Tests/Trees/Face",
                                   "Variables": { "Goal": "/Goal" } }] })");
    AiCharacter& machine = Seeker();
    machine.Avatar->SetRotation({});
    machine.BehaviourTree()->Restart();
    RunFrames();
    AiController& controller = At<AiController>("Machine");
    EXPECT_EQ(controller.AimTarget(), Ref(&At("Goal")));
    EXPECT_GT(controller.AngleToAimTarget(), 90) << "it looks the other way at first";
    ASSERT_TRUE(RunUntil([&] { return Ended.has_value(); }, 3));
    EXPECT_LT(Angle(machine.Avatar->Forward(), Vector3(-1, 0, -1)), 6);
    EXPECT_FALSE(controller.AimTarget()) << "the completed tree takes its aim away";
    EXPECT_LT(Distance(machine.Host().Position(), Vector3(-14, 0.4f, 0)), 0.2f) << "it turned on the spot";
}

/// A scuttler west of the wall that only its path follower moves.
class PatherTest : public MachineYardTest {
protected:
    void SetUp() override {
        AddFile("Tests/Trees/Idle.json", R"({ "Root": { "Type": "Wait", "Duration": "Infinity" } })");
        PlayYard(R"({ "Name": "Machine", "Template": "Machines/Scuttler", "Position": [-14, 0.4, 0],
                      "Components": [{ "Type": "AiCharacter", "CanHibernate": false },
                                     { "Type": "BehaviourTree", "Tree": "Tests/Trees/Idle" }] })");
        Pather = At<AiPather>("Machine");
        At<PathRequester>("Machine").PathCompleted.Add(
            this, [this](const NavigationPath&) { Answers.push_back(Time::Now()); });
    }

    Vector3 Position() const { return Pather->Host().Position(); }

    Ref<AiPather> Pather;
    std::vector<float> Answers;  ///< When each path came.
};

TEST_F(PatherTest, ItArrivesNearTheEndOfItsPath) {
    const Vector3 destinations[] = {{-14, 0.4f, -12}, {-22, 0.4f, 4}, {-13, 0.4f, 1}};
    for (const Vector3& destination : destinations) {
        Pather->MoveTo(destination);
        ASSERT_TRUE(RunUntil([&] { return Pather->HasArrived(); }, 8)) << destination.x;
        EXPECT_FALSE(Pather->CanMove());
        EXPECT_LE(Distance(Position(), destination), 1.1f) << destination.x;
        RunSeconds(1);
        EXPECT_LE(Distance(Position(), destination), 1.5f) << "and stays";
    }

    Pather->MoveTo(destinations[2]);
    EXPECT_TRUE(Pather->CanMove()) << "the same point again, once it has arrived";
}

TEST_F(PatherTest, ItAsksForPathsAtItsPaceAndSoonerWhenTheDestinationMovesFar) {
    Pather->MoveTo({-14, 0.4f, -12});
    RunSeconds(0.1f);
    ASSERT_EQ(Answers.size(), 1u) << "at once";
    const float first = Answers[0];
    Pather->MoveTo({-14.5f, 0.4f, -12});
    RunSeconds(0.9f);
    EXPECT_EQ(Answers.size(), 1u) << "less than a unit away";
    RunSeconds(0.2f);
    ASSERT_EQ(Answers.size(), 2u);
    EXPECT_NEAR(Answers[1] - first, 1, 0.05f);

    Pather->MoveTo({-20, 0.4f, -12});
    RunSeconds(0.35f);
    ASSERT_EQ(Answers.size(), 3u);
    EXPECT_NEAR(Answers[2] - Answers[1], 0.25f, 0.05f) << "far away";
}

TEST_F(PatherTest, AMachineHeldAgainstAWallStopsWithoutArriving) {
    Pather->Host().SetPosition({-10.9f, 0.4f, 0});
    At<AiController>("Machine").SetWorldMovement({1, 0, 0}, 10);
    RunSeconds(0.2f);
    Pather->MoveTo({-4, 0.4f, 0});
    RunSeconds(1.9f);
    EXPECT_TRUE(Pather->CanMove());
    EXPECT_LT(Position().x, -10) << "still against the wall";
    RunSeconds(0.3f);
    EXPECT_FALSE(Pather->CanMove());
    EXPECT_FALSE(Pather->HasArrived());
}

TEST_F(MachineYardTest, AScuttlerPatrolsUntilItSeesACreatureAndThenRunsAtIt) {
    Service<SceneLoader>().LoadNow("MachineYard");
    AwaitArrival();
    AiCharacter& scuttler = At<AiCharacter>("Scuttler");
    const auto distanceTo = [&](std::string_view name) {
        return Distance(scuttler.Host().Position(), At(name).Position());
    };
    ASSERT_TRUE(RunUntil([&] { return distanceTo("PostB") < 1.5f; }, 8));
    ASSERT_TRUE(RunUntil([&] { return distanceTo("PostA") < 1.5f; }, 8)) << "and back";
    EXPECT_GT(Distance(Position(), scuttler.Host().Position()), 12) << "Wai is out of its sight";

    // In front of it as it sets off again.
    ASSERT_TRUE(RunUntil([&] { return distanceTo("PostA") > 2; }, 4));
    const Vector3 ahead = Flattened(scuttler.Avatar->Forward()) * 8.0f;
    Creature().Host().SetPosition(scuttler.Host().Position() + Vector3(ahead.x, 0.1f, ahead.z + 4));
    EXPECT_TRUE(RunUntil([&] { return Distance(Position(), scuttler.Host().Position()) < 2; }, 4));
    EXPECT_GT(scuttler.Host().Position().z, -10.5f) << "off the line that it patrols";
}

TEST_F(MachineYardTest, AHaulerFetchesABarrelAndAfterAWarningThrowsItAtACreature) {
    PlayYard(R"({ "Name": "Barrel", "Template": "Props/Barrel", "Position": [5, 0.4, -10] },
                { "Name": "Hauler", "Template": "Machines/Hauler", "Position": [0, 0.4, -9] })");
    auto& hauler = At<Control::CarryingControllable>("Hauler");
    float pickedUp = -1, thrown = -1, warned = -1;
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
            for (const Ref<SceneObject>& child : At("Hauler").Children()) {
                if (warned < 0 && child->Name().find("WindUp") != std::string::npos && child->ActiveSelf())
                    warned = Time::Now();
            }
            return Creature().Damageable->Health() < health;
        },
        20));
    EXPECT_GT(pickedUp, 0);
    EXPECT_GT(thrown, pickedUp);
    EXPECT_GT(warned, pickedUp);
    EXPECT_GE(thrown - warned, 0.5f) << "time enough to get away";
    EXPECT_LT(Distance(atThrow, standing), 0.1f) << "Wai stood still";
}

/// The yard, with its map of pollution really drawn, and clean all over at the start.
class PollutedYardTest : protected OffscreenWindow, public MachineYardTest {
protected:
    PollutedYardTest() : OffscreenWindow{Window({.Size = {64, 64}, .Offscreen = true})} {
        TheWindow.Connect();
        Graphics::SetDrawsScreen(false);
    }

    void PlayCleanYard(std::string_view objects) {
        PlayYard(Format(R"({{ "Name": "Environment", "Components": [{{ "Type": "EnvironmentCamera",
                                                                       "InitialColor": "#000000" }}] }}, {0})",
                        objects));
        EXPECT_THAT(TakeProblems(), testing::Each(testing::HasSubstr("Failed to load initial environment state")));
    }

    static float PollutionAt(Vector3 point) { return Environment::EnvironmentManager::StateAt(point).Pollution; }
};

TEST_F(PollutedYardTest, ASludgerDrivesToCleanGroundAndFoulsIt) {
    PlayCleanYard(R"({ "Name": "Sludger", "Template": "Machines/Sludger", "Position": [0, 0.4, -8] })");
    AiCharacter& sludger = At<AiCharacter>("Sludger");
    const auto place = [&] { return sludger.BehaviourTree()->GetVariable<Vector3>("Place"); };
    ASSERT_TRUE(RunUntil([&] { return place() != Vector3(); }, 2));
    const Vector3 chosen = place();
    EXPECT_GE(Distance(Flattened(chosen), Vector3(0, 0, -8)), 4 - 0.01f);
    EXPECT_LT(PollutionAt(chosen), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return Distance(Flattened(sludger.Host().Position()), Flattened(chosen)) < 1.5f; }, 10));
    const Vector3 arrived = sludger.Host().Position();
    RunSeconds(3);
    EXPECT_GT(PollutionAt(arrived), 0.6f) << "fouled where it stopped";
    EXPECT_LT(PollutionAt({0, 0.4f, -20}), 0.1f) << "and nowhere near Wai";
}

}
}
