#include "characters/ArenaTest.h"
#include "characters/abilities/DamageArcAbility.h"
#include "characters/abilities/ProjectileAbility.h"
#include "characters/ai/AiCharacter.h"
#include "characters/ai/AiController.h"
#include "characters/ai/AiPather.h"
#include "characters/aitasks/WanderTasks.h"
#include "characters/cameras/CameraController.h"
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

    /// Whether the machine shows the glow of its wind-up.
    bool Warning(std::string_view machine) const {
        const auto& children = At(machine).Children();
        return std::ranges::any_of(children, [](const Ref<SceneObject>& child) {
            return child->Name().find("WindUp") != std::string::npos && child->ActiveSelf();
        });
    }

    /// Holds the pad's left stick (to move) or its right one (to aim) along a direction across the ground.
    static void Hold(Devices::VirtualPad& pad, std::string_view stick, Vector3 world) {
        const Vector3 input = Cameras::CameraController::WorldToInput(Normalized(Flattened(world)));
        pad.SetAxis(stick == "left" ? "leftx" : "rightx", input.x);
        pad.SetAxis(stick == "left" ? "lefty" : "righty", -input.z);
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

TEST_F(PatherTest, SentOnAsItArrivesItWalksTheNewWayAndDoesNotArriveOnTheOld) {
    Pather->MoveTo({-14, 0.4f, -6});
    ASSERT_TRUE(RunUntil([&] { return Pather->HasArrived(); }, 8));
    Pather->MoveTo({-20, 0.4f, -6});
    RunFrames(2);
    EXPECT_FALSE(Pather->HasArrived());
    EXPECT_TRUE(Pather->CanMove());
    ASSERT_TRUE(RunUntil([&] { return Pather->HasArrived(); }, 8));
    EXPECT_LE(Distance(Position(), {-20, 0.4f, -6}), 1.1f);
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

    // Out of its sight, though near enough that it stays awake: it looks round where it last saw Wai, and then takes
    // up its patrol again.
    const Vector3 lastSeen = Creature().Host().Position();
    Creature().Host().SetPosition({2, 0.4f, 8});
    AiPather& pather = At<AiPather>("Scuttler");
    ASSERT_TRUE(RunUntil([&] { return pather.CanMove() && Distance(pather.Destination(), lastSeen) > 2; }, 3))
        << "a point to look at";
    EXPECT_LT(Distance(scuttler.Host().Position(), lastSeen), 3);
    EXPECT_TRUE(RunUntil([&] { return std::min(distanceTo("PostA"), distanceTo("PostB")) < 1.5f; }, 12));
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
        if (fired < 0) fired = Time::Now();
    });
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
    EXPECT_GT(Distance(At("Spitter").Position(), standing), 7) << "it kept its distance before it fired";
    ASSERT_GT(warned, 0);
    EXPECT_GE(fired - warned, 0.5f) << "time enough to get away";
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
    Hold(pad, "left", Position() - At("Scuttler").Position());
    ASSERT_TRUE(bite());
    pad.SetAxis("leftx", 0);
    pad.SetAxis("lefty", 0);
    EXPECT_GT(Distance(At("Scuttler").Position(), Position()), 2.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(Creature().Damageable->Health(), health) << "missed";

    // Stand still.
    ASSERT_TRUE(bite());
    EXPECT_GT(warned, 0);
    EXPECT_GE(bitten - warned, 0.7f) << "time enough to get away";
    RunSeconds(0.3f);
    EXPECT_LT(Creature().Damageable->Health(), health) << "bitten";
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

TEST_F(PollutedYardTest, EachMachineWarnsBeforeItStrikesAndCanBeBeatenWithoutTakingDamage) {
    // Each out of sight of Wai at first. A dodge lasts until its strike has passed.
    struct Row {
        std::string_view Machine, Objects;
        float Dodge;
    };
    const Row rows[] = {
        {"Scuttler", R"({ "Name": "Scuttler", "Template": "Machines/Scuttler", "Position": [0, 0.4, 0],
                          "Rotation": [0, 180, 0] })",
         1},
        {"Spitter", R"({ "Name": "Spitter", "Template": "Machines/Spitter", "Position": [0, 0.4, 2] })", 2.8f},
        {"Hauler", R"({ "Name": "Barrel", "Template": "Props/Barrel", "Position": [4, 0.4, 3] },
                      { "Name": "Hauler", "Template": "Machines/Hauler", "Position": [0, 0.4, 4] })",
         2},
        {"Sludger", R"({ "Name": "Sludger", "Template": "Machines/Sludger", "Position": [0, 0.4, 0] })", 1.5f},
    };
    // Kept across the rows, for the listeners of the scene that goes.
    float warned = -1, struck = -1;
    int32_t hurt = 0;
    const auto strike = [&] {
        if (struck < 0) struck = Time::Now();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Machine);
        PlayCleanYard(row.Objects);
        const std::string name(row.Machine);
        const Ref<Damage::Damageable> machine = At<Damage::Damageable>(name);
        warned = struck = -1;
        hurt = 0;
        if (name == "Scuttler")
            At<Abilities::DamageArcAbility>("Scuttler/Model/Claws").OnActivated.Add(this, [&](auto&) { strike(); });
        if (name == "Spitter")
            At<Abilities::ProjectileAbility>("Spitter/Model/Spit").OnActivated.Add(this, [&](auto&) { strike(); });
        if (name == "Hauler") At<Control::CarryingControllable>("Hauler").OnThrown.Add(this, [&](auto) { strike(); });
        Creature().Damageable->OnDamaged.Add(this, [&](auto&&...) { ++hurt; });

        // A careful player: it walks up to the machine, gets out of the way whenever it warns, and once it has seen a
        // warning keeps within reach of its water and sprays it.
        Devices::VirtualPad pad;
        float lastWarning = -100, round = 1;
        const bool beaten = RunUntil(
            [&] {
                if (!machine || machine->IsDestroyed()) return true;
                const Vector3 from = machine->Host().Position(), away = Flattened(Position() - from);
                if (name == "Sludger" && struck < 0 && PollutionAt(from) > 0.5f) strike();
                if (Warning(name)) {
                    if (warned < 0) warned = Time::Now();
                    // Round the machine, the way that leads towards the middle of the yard.
                    if (Time::Now() - lastWarning >= row.Dodge)
                        round = Dot(Cross(Direction::Up, away), Vector3(0, 0, -6) - Position()) < 0 ? -1.0f : 1.0f;
                    lastWarning = Time::Now();
                }
                // Round it while it strikes, drawing in to within reach of the water; otherwise up to it.
                const float distance = Length(away);
                const Vector3 towards = -Normalized(away);
                if (Time::Now() - lastWarning < row.Dodge) {
                    Hold(pad, "left",
                         Cross(Direction::Up, -towards) * round + towards * Clamp((distance - 5) * 0.4f, -1, 1));
                } else if (distance > 5.5f) {
                    Hold(pad, "left", towards);
                } else {
                    pad.SetAxis("leftx", 0);
                    pad.SetAxis("lefty", 0);
                }
                Hold(pad, "right", towards);
                pad.SetAxis("righttrigger", warned > 0 && distance < 7 ? 1 : 0);
                return false;
            },
            60);
        EXPECT_TRUE(beaten);
        EXPECT_GT(warned, 0);
        EXPECT_GT(struck, 0) << "it struck";
        EXPECT_GE(struck - warned, 0.7f) << "only after its warning";
        EXPECT_EQ(hurt, 0) << "unhurt";
    }
}

TEST_F(PollutedYardTest, BirdsStayOnTheirFouledShoreAndFollowACreatureOnceItIsClean) {
    PlayCleanYard(R"({ "Name": "Foul", "Template": "World/Brushes/Fouling", "Position": [0, 0.4, -12], "Scale": 4 },
                     { "Name": "Wash", "Template": "World/Brushes/Cleaning", "Position": [0, 0.4, -12], "Scale": 4,
                       "Active": false },
                     { "Name": "Birds", "Template": "World/Birds", "Position": [0, 0.4, -12] })");
    ASSERT_TRUE(RunUntil([&] { return PollutionAt({0, 0.4f, -12}) > 0.6f; }, 2));
    const auto farthest = [&](Vector3 from) {
        float most = 0;
        for (const std::string_view name : {"Birds/A", "Birds/B", "Birds/C"})
            most = std::max(most, Distance(Flattened(At(name).Position()), Flattened(from)));
        return most;
    };
    // Wai, 9 units off, in plain sight.
    Creature().Host().SetPosition({0, 0.4f, -3});
    float strayed = 0, moved = 0;
    const Vector3 before = At("Birds/A").Position();
    for (int32_t frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        strayed = std::max(strayed, farthest({0, 0, -12}));
        moved = std::max(moved, Distance(At("Birds/A").Position(), before));
    }
    EXPECT_LT(strayed, 4) << "they stayed on their shore";
    EXPECT_GT(moved, 0.3f) << "ambling about";

    At("Foul").SetActive(false);
    At("Wash").SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return PollutionAt({0, 0.4f, -12}) < 0.3f; }, 3)) << "the shore is clean";
    EXPECT_TRUE(RunUntil([&] { return farthest(Position()) < 4; }, 8)) << "they came to Wai";
    Creature().Host().SetPosition({-4, 0.4f, -2});
    EXPECT_TRUE(RunUntil([&] { return farthest(Position()) < 4; }, 8)) << "and followed it";
}

TEST_F(PollutedYardTest, BirdsOnACleanShoreHuddleThenRunToACreatureAndThenTrailIt) {
    // Far enough from the middle of the yard that none of them ever counts as held up in the queue.
    PlayCleanYard(R"({ "Name": "Birds", "Template": "World/Birds", "Position": [-22, 0.4, -16] })");
    const std::pair<std::string_view, Vector3> birds[] = {
        {"Birds/A", {-27, 0.4f, -16}}, {"Birds/B", {-17, 0.4f, -14}}, {"Birds/C", {-22, 0.4f, -21}}};
    for (const auto& [bird, at] : birds) {
        At(bird).SetPosition(at);
        At<AiPather>(bird).Stop();
    }
    At<BehaviourTree>("Birds").Restart();
    const auto spread = [&] {
        float most = 0;
        for (const auto& a : birds)
            for (const auto& b : birds) most = std::max(most, Distance(At(a.first).Position(), At(b.first).Position()));
        return most;
    };
    const auto nearness = [&] {
        float most = 0;
        for (const auto& bird : birds) most = std::max(most, Distance(At(bird.first).Position(), Position()));
        return most;
    };
    // What the flock does this frame, as the destinations that it gives the birds show.
    const auto stage = [&]() -> std::string {
        bool queue = true, flock = true, follow = true;
        for (const auto& [bird, _] : birds) {
            const Vector3 to = At<AiPather>(bird).Destination(), at = At(bird).Position();
            queue &= Distance(to, Position()) < 0.05f;
            flock &= Distance(Flattened(to), Flattened(at)) < 4.1f && Distance(at, Position()) > 5;
            follow &= Distance(to, Position()) > 0.5f && Distance(to, Position()) < 5;
        }
        return queue ? "queue" : flock ? "flock" : follow ? "follow" : "";
    };
    std::vector<std::string> stages;
    std::map<std::string, float> began, last;
    const float apart = spread();
    float huddled = 0, queueFrom = 0, queueTo = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::string now = stage();
            if (now.empty()) return false;
            last[now] = Time::Now();
            if (!stages.empty() && stages.back() == now) return false;
            if (now == "queue") {
                huddled = spread();
                queueFrom = nearness();
            }
            if (now == "follow") queueTo = nearness();
            stages.push_back(now);
            began[now] = Time::Now();
            return now == "follow";
        },
        12));
    EXPECT_THAT(stages, testing::ElementsAre("flock", "queue", "follow"));
    EXPECT_NEAR(last["flock"] - began["flock"], 3, 0.2f);
    EXPECT_LT(huddled, apart - 3) << "drawn together";
    EXPECT_NEAR(last["queue"] - began["queue"], 3, 0.2f);
    EXPECT_LT(queueTo, queueFrom - 8) << "and run up to Wai";

    Creature().Host().SetPosition({-4, 0.4f, -22});
    EXPECT_TRUE(RunUntil([&] { return nearness() < 4; }, 6)) << "and trail it";
}

/// Machines in the yard, each with a tree of one task written for the test, which names its objects by the variables
/// Goal, A, B and C.
class MovementTaskTest : public MachineYardTest {
protected:
    static std::string Machine(std::string_view name, Vector3 at, std::string_view root,
                               std::string_view variables = "") {
        AddFile(Format("Tests/Trees/{0}.json", name),
                Format(R"({{ "Variables": {{ "Goal": null, "A": null, "B": null, "C": null }}, "Root": {0} }})", root));
        return Format(R"({{ "Name": "{0}", "Template": "Machines/Scuttler", "Position": [{1}, {2}, {3}],
                            "Components": [{{ "Type": "AiCharacter", "CanHibernate": false }},
                                           {{ "Type": "BehaviourTree", "Tree": "Tests/Trees/{0}",
                                              "Variables": {{ {4} }} }}] }})",
                      name, at.x, at.y, at.z, variables);
    }

    /// A scuttler that stands still, for the group tasks to move.
    static std::string Agent(std::string_view name, Vector3 at) {
        return Machine(name, at, R"({ "Type": "Wait", "Duration": "Infinity" })");
    }

    /// Puts each machine back where it was placed, starts its tree again, and notes how it ends.
    void Start(std::initializer_list<std::pair<std::string_view, Vector3>> machines) {
        for (const auto& [name, at] : machines) {
            AiCharacter& machine = At<AiCharacter>(name);
            machine.Host().SetPosition(at);
            machine.Body->SetVelocity({});
            machine.GetComponent<AiPather>()->Stop();
            const std::string key(name);
            Endings.erase(key);
            machine.BehaviourTree()->Completed.Add(this, [this, key](TaskStatus status) { Endings[key] = status; });
            machine.BehaviourTree()->Restart();
        }
    }

    std::optional<TaskStatus> Ending(const std::string& name) const {
        const auto found = Endings.find(name);
        return found == Endings.end() ? std::nullopt : std::optional(found->second);
    }

    float Between(std::string_view a, std::string_view b) const { return Distance(At(a).Position(), At(b).Position()); }

    std::map<std::string, TaskStatus> Endings;
};

TEST_F(MovementTaskTest, ATaskWithoutItsTargetFails) {
    struct Row {
        std::string_view Name, Root;
    };
    const Row rows[] = {
        {"Flee", R"({ "Type": "Flee", "target": { "Variable": "Goal" } })"},
        {"Pursue", R"({ "Type": "Pursue", "target": { "Variable": "Goal" } })"},
        {"Evade", R"({ "Type": "Evade", "target": { "Variable": "Goal" } })"},
        {"Follow", R"({ "Type": "Follow", "target": { "Variable": "Goal" } })"},
        {"Patrol", R"({ "Type": "Patrol" })"},
        {"Queue", R"({ "Type": "Queue", "agents": [{ "Variable": "A" }] })"},
        {"LeaderFollow", R"({ "Type": "LeaderFollow", "agents": [{ "Variable": "A" }] })"},
    };
    std::string objects = Agent("Agent", {-30, 0.4f, -4});
    for (size_t i = 0; i < std::size(rows); ++i)
        objects +=
            "," + Machine(rows[i].Name, {-30, 0.4f, 4.0f * static_cast<float>(i)}, rows[i].Root, R"("A": "/Agent")");
    PlayYard(objects);
    for (size_t i = 0; i < std::size(rows); ++i) Start({{rows[i].Name, {-30, 0.4f, 4.0f * static_cast<float>(i)}}});
    RunFrames(2);
    for (const Row& row : rows) EXPECT_EQ(Ending(std::string(row.Name)), TaskStatus::Failure) << row.Name;
}

TEST_F(MovementTaskTest, AFollowerFailsOnceItsTargetIsDestroyed) {
    PlayYard(R"({ "Name": "Goal", "Position": [-24, 0.4, -14] },)" +
             Machine("Follower", {-30, 0.4f, -14}, R"({ "Type": "Follow", "target": { "Variable": "Goal" } })",
                     R"("Goal": "/Goal")") +
             "," +
             Machine("Pursuer", {-30, 0.4f, -18}, R"({ "Type": "Pursue", "target": { "Variable": "Goal" } })",
                     R"("Goal": "/Goal")"));
    Start({{"Follower", {-30, 0.4f, -14}}, {"Pursuer", {-30, 0.4f, -18}}});
    RunSeconds(0.5f);
    EXPECT_FALSE(Ending("Follower"));
    EXPECT_GT(At("Follower").Position().x, -29.9f) << "on its way";
    Destroy(At("Goal"));
    RunFrames(3);
    EXPECT_EQ(Ending("Follower"), TaskStatus::Failure);
    EXPECT_EQ(Ending("Pursuer"), TaskStatus::Failure);
}

TEST_F(MovementTaskTest, FleeLeavesEvadeStepsAsideAndPursueCatchesUp) {
    PlayYard(
        R"({ "Name": "Goal", "Position": [-22, 0.4, -14] }, { "Name": "Post", "Position": [-24, 0.4, 12] },)" +
        Machine("Fleer", {-24, 0.4f, -14},
                R"({ "Type": "Flee", "fleedDistance": 7, "lookAheadDistance": 4, "target": { "Variable": "Goal" } })",
                R"("Goal": "/Goal")") +
        "," +
        Machine("Evader", {-22, 0.4f, -17},
                R"({ "Type": "Evade", "evadeDistance": 6, "target": { "Variable": "Goal" } })", R"("Goal": "/Goal")") +
        "," +
        Machine("Pursuer", {-30, 0.4f, 18},
                R"({ "Type": "Pursue", "arriveDistance": 1, "target": { "Variable": "B" } })", R"("B": "/Post")") +
        "," +
        Machine("Timid", {-30, 0.4f, -4}, R"({ "Type": "Flee", "targetRetries": 0, "target": { "Variable": "Goal" } })",
                R"("Goal": "/Goal")"));
    Start({{"Fleer", {-24, 0.4f, -14}},
           {"Evader", {-22, 0.4f, -17}},
           {"Pursuer", {-30, 0.4f, 18}},
           {"Timid", {-30, 0.4f, -4}}});
    ASSERT_TRUE(RunUntil([&] { return Ending("Fleer") && Ending("Evader") && Ending("Pursuer"); }, 10));

    EXPECT_EQ(Ending("Fleer"), TaskStatus::Success);
    EXPECT_GT(Between("Fleer", "Goal"), 7);
    EXPECT_LT(At("Fleer").Position().x, -28) << "straight away";
    EXPECT_EQ(Ending("Evader"), TaskStatus::Success);
    EXPECT_GT(Between("Evader", "Goal"), 6);
    EXPECT_LT(At("Evader").Position().z, -20) << "away from where it stood, not past it";
    EXPECT_EQ(Ending("Pursuer"), TaskStatus::Success);
    EXPECT_LT(Between("Pursuer", "Post"), 2) << "a standing target is where it will be";

    EXPECT_FALSE(Ending("Timid")) << "without a way to try, it stays and waits for its distance";
    EXPECT_LT(Distance(At("Timid").Position(), Vector3(-30, 0.4f, -4)), 0.2f);
}

TEST_F(MovementTaskTest, FollowWaitsUntilItsTargetHasMovedAndStopsCloseBehindIt) {
    PlayYard(R"({ "Name": "Goal", "Position": [-26, 0.4, -14] },)" +
             Machine("Follower", {-30, 0.4f, -14}, R"({ "Type": "Follow", "target": { "Variable": "Goal" } })",
                     R"("Goal": "/Goal")"));
    Start({{"Follower", {-30, 0.4f, -14}}});
    ASSERT_TRUE(RunUntil([&] { return Between("Follower", "Goal") < 2; }, 4)) << "the first tick counts as a move";
    RunSeconds(1.5f);
    const Vector3 rest = At("Follower").Position();
    EXPECT_FALSE(At<AiPather>("Follower").CanMove()) << "stopped within 2 units";

    At("Goal").SetPosition({-24.5f, 0.4f, -14});
    RunSeconds(1.5f);
    EXPECT_LT(Distance(At("Follower").Position(), rest), 0.3f) << "less than 2 units is no move";
    At("Goal").SetPosition({-20, 0.4f, -14});
    ASSERT_TRUE(RunUntil([&] { return Between("Follower", "Goal") < 2; }, 4));
    EXPECT_FALSE(Ending("Follower")) << "it runs for as long as its target is there";
}

TEST_F(MovementTaskTest, PatrolVisitsItsWaypointsInOrder) {
    PlayYard(R"({ "Name": "Route", "Children": [
                    { "Name": "P0", "Position": [-30, 0.4, -20] }, { "Name": "P1", "Position": [-22, 0.4, -20] },
                    { "Name": "Off", "Position": [-26, 0.4, -30], "Active": false },
                    { "Name": "P2", "Position": [-22, 0.4, -12] }] },)" +
             Machine("Patroller", {-26, 0.4f, -12},
                     R"({ "Type": "Patrol", "InitialWaypoint": "First", "Method": "Yoyo", "Cycles": 2,
                          "waypointContainer": { "Variable": "Goal" }, "speed": 0.8 })",
                     R"("Goal": "/Route")"));
    Start({{"Patroller", {-26, 0.4f, -12}}});
    std::vector<std::string> visited;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const std::string_view name : {"P0", "P1", "P2"})
                if (Between("Patroller", Format("Route/{0}", name)) < 1.5f &&
                    (visited.empty() || visited.back() != name))
                    visited.emplace_back(name);
            return Ending("Patroller").has_value();
        },
        30));
    EXPECT_EQ(Ending("Patroller"), TaskStatus::Success);
    EXPECT_THAT(visited, testing::ElementsAre("P0", "P1", "P2", "P1", "P0", "P1"))
        << "there and back, without the waypoint that is off";
}

TEST_F(MovementTaskTest, LoiterAndWanderStayInRangeAndCountTheirPoints) {
    PlayYard(Machine("Loiterer", {-24, 0.4f, -20},
                     R"({ "Type": "Loiter", "loiterRadius": 4, "loiterCountMax": 4, "arriveDistance": 0.8 })") +
             "," +
             Machine("Wanderer", {-24, 0.4f, 20},
                     R"({ "Type": "Wander", "minWanderDistance": 3, "maxWanderDistance": 5, "wanderCountMax": 3,
                          "maxPauseDuration": 0.3, "arriveDistance": 0.8 })"));
    Start({{"Loiterer", {-24, 0.4f, -20}}, {"Wanderer", {-24, 0.4f, 20}}});
    AiPather& wanderer = At<AiPather>("Wanderer");
    std::vector<float> legs;
    Vector3 from = wanderer.Host().Position(), destination = wanderer.Destination();
    float loiterFar = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            loiterFar = std::max(loiterFar, Distance(At("Loiterer").Position(), Vector3(-24, 0.4f, -20)));
            if (wanderer.Destination() != destination) {
                destination = wanderer.Destination();
                legs.push_back(Distance(destination, from));
            }
            if (wanderer.HasArrived()) from = wanderer.Host().Position();
            return Ending("Loiterer") && Ending("Wanderer");
        },
        40));
    EXPECT_EQ(Ending("Loiterer"), TaskStatus::Success);
    EXPECT_LT(loiterFar, 4.8f);
    EXPECT_EQ(At<AiCharacter>("Loiterer").BehaviourTree()->FindTask<Tasks::Movement::Loiter>()->loiterCount.Get(), 4);
    EXPECT_EQ(Ending("Wanderer"), TaskStatus::Success);
    ASSERT_EQ(legs.size(), 3u);
    for (const float leg : legs) EXPECT_THAT(leg, testing::AllOf(testing::Gt(2), testing::Lt(6)));
}

TEST_F(MovementTaskTest, SearchLooksWhereItsTargetWasLastSeen) {
    // Wai hides behind the wall, where it was last seen going.
    PlayYard(R"({ "Name": "Goal", "Position": [-6, 0.4, 2] },)" + Machine("Searcher", {-16, 0.4f, 2},
                                                                          R"({ "Type": "Sequence", "Children": [
                          { "Type": "Seek", "target": { "Variable": "Goal" }, "arriveDistance": 1 },
                          { "Type": "Search", "objectLayerMask": "Player", "minWanderDistance": 4,
                            "maxWanderDistance": 6, "viewDistance": 12, "fieldOfViewAngle": 120, "senseAudio": false,
                            "offset": [0, 0.6, 0], "targetOffset": [0, 0.65, 0],
                            "returnedObject": { "Variable": "A" } }] })",
                                                                          R"("Goal": "/Goal")"));
    Creature().Host().SetPosition({-3, 0.4f, -4});
    Start({{"Searcher", {-16, 0.4f, 2}}});
    ASSERT_TRUE(RunUntil([&] { return Ending("Searcher").has_value(); }, 30));
    EXPECT_EQ(Ending("Searcher"), TaskStatus::Success);
    EXPECT_EQ(At<AiCharacter>("Searcher").BehaviourTree()->GetVariable<Ref<SceneObject>>("A"), Ref(&Creature().Host()));
}

TEST_F(MovementTaskTest, CoverHidesBehindABlockAndFailsInTheOpenAndTurnsToItThroughTheAim) {
    const std::string_view cover =
        R"({ "Type": "Cover", "availableLayerCovers": "Default", "maxRaycasts": 60, "rayStep": 3, "arriveDistance": 0.8,
             "lookAtCoverPoint": true, "maxLookAtRotationDelta": 6 })";
    PlayYard(
        R"({ "Name": "Block", "Position": [-22, 1, 14], "Components": [{ "Type": "BoxCollider", "Size": [1.6, 2, 1.6] }],
                  "Children": [{ "Name": "Model", "Template": "Tests/Models/Wall", "Scale": [1.6, 2, 1.6] }] },)" +
        Machine("Hider", {-26, 0.4f, 14}, cover) + "," + Machine("Exposed", {-24, 0.4f, -24}, cover));
    AiCharacter& hider = At<AiCharacter>("Hider");
    hider.Avatar->SetRotation(LookRotation({1, 0, 0.2f}));
    At<AiCharacter>("Exposed").Avatar->SetRotation(LookRotation({0, 0, -1}));
    Start({{"Hider", {-26, 0.4f, 14}}, {"Exposed", {-24, 0.4f, -24}}});
    RunFrames(2);
    EXPECT_EQ(Ending("Exposed"), TaskStatus::Failure) << "nothing to hide behind";

    // Once there, it turns back to the block only as its controller aims it, a few degrees at a time.
    const AiController& controller = At<AiController>("Hider");
    float aimedAhead = 0;
    bool aimed = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vector3 aim = controller.WorldAim();
            if (aim != Vector3()) {
                aimed = true;
                aimedAhead = std::max(aimedAhead, Angle(aim, Flattened(hider.Avatar->Forward())));
            }
            return Ending("Hider").has_value();
        },
        15));
    EXPECT_EQ(Ending("Hider"), TaskStatus::Success);
    EXPECT_LT(Distance(At("Hider").Position(), Vector3(-19.2f, 0.4f, 14.8f)), 1.2f)
        << "2 units off the far side of the block, opposite where it looked";
    EXPECT_TRUE(aimed);
    EXPECT_LT(aimedAhead, 6.5f) << "never further ahead of where it faced than a step";
    EXPECT_LT(Angle(Flattened(hider.Avatar->Forward()), Vector3(-1, 0, 0)), 25) << "facing the block";
    EXPECT_EQ(controller.WorldAim(), Vector3()) << "and it lets go of its aim";
}

/// The group tasks, run by a tree on an object of their own over the scuttlers A, B and C.
class GroupTaskTest : public MovementTaskTest {
protected:
    static std::string Group(std::string_view root, std::string_view variables) {
        AddFile("Tests/Trees/Group.json",
                Format(R"({{ "Variables": {{ "Goal": null, "A": null, "B": null, "C": null }}, "Root": {0} }})", root));
        return Format(R"({{ "Name": "Group", "Position": [-24, 0.4, -20],
                            "Components": [{{ "Type": "BehaviourTree", "Tree": "Tests/Trees/Group",
                                              "Variables": {{ "A": "/A", "B": "/B", "C": "/C", {0} }} }}] }})",
                      variables);
    }

    static constexpr std::string_view Agents =
        R"("agents": [{ "Variable": "A" }, { "Variable": "B" }, { "Variable": "C" }])";

    /// The largest and the smallest distance between two of the agents.
    std::pair<float, float> Spread() const {
        const float ab = Between("A", "B"), bc = Between("B", "C"), ca = Between("C", "A");
        return {std::max({ab, bc, ca}), std::min({ab, bc, ca})};
    }
};

TEST_F(GroupTaskTest, AFlockKeepsTogetherAndGoesOnWithoutAnAgentThatIsDestroyed) {
    PlayYard(Agent("A", {-28, 0.4f, -14}) + "," + Agent("B", {-20, 0.4f, -14}) + "," + Agent("C", {-24, 0.4f, -21}) +
             "," +
             Group(Format(R"({{ "Type": "Flock", "cohesionWeight": 1, "separationWeight": 0.3, "alignmentWeight": 0,
                               "neighborDistance": 20, {0} }})",
                          Agents),
                   R"("Goal": null)"));
    Start({{"A", {-28, 0.4f, -14}}, {"B", {-20, 0.4f, -14}}, {"C", {-24, 0.4f, -21}}});
    At<BehaviourTree>("Group").Restart();
    EXPECT_GT(Spread().first, 7.5f);
    RunSeconds(4);
    const auto [most, least] = Spread();
    EXPECT_LT(most, 3.5f) << "drawn together";
    EXPECT_GT(least, 0.6f) << "each in its own place";

    Destroy(At("C"));
    At("A").SetPosition({-28, 0.4f, -14});
    RunSeconds(3);
    EXPECT_TRUE(At<BehaviourTree>("Group").IsRunning());
    EXPECT_LT(Between("A", "B"), 3.5f) << "the two that are left";
}

TEST_F(GroupTaskTest, AQueueMakesForItsTargetOneBesideTheOther) {
    PlayYard(R"({ "Name": "Goal", "Position": [-18, 0.4, -16] },)" + Agent("A", {-30, 0.4f, -20}) + "," +
             Agent("B", {-30, 0.4f, -16}) + "," + Agent("C", {-30, 0.4f, -12}) + "," +
             Group(Format(R"({{ "Type": "Queue", "target": {{ "Variable": "Goal" }}, {0} }})", Agents),
                   R"("Goal": "/Goal")"));
    Start({{"A", {-30, 0.4f, -20}}, {"B", {-30, 0.4f, -16}}, {"C", {-30, 0.4f, -12}}});
    At<BehaviourTree>("Group").Restart();
    RunSeconds(6);
    for (const std::string_view name : {"A", "B", "C"}) EXPECT_LT(Between(name, "Goal"), 3) << name;
    EXPECT_GT(Spread().second, 0.7f);
}

TEST_F(GroupTaskTest, FollowersTrailTheirLeaderAndKeepApart) {
    PlayYard(R"({ "Name": "Goal", "Position": [-14, 0.4, -20] },)" +
             Machine("Lead", {-30, 0.4f, -20}, R"({ "Type": "Seek", "target": { "Variable": "Goal" }, "speed": 0.6 })",
                     R"("Goal": "/Goal")") +
             "," + Agent("A", {-33, 0.4f, -23}) + "," + Agent("B", {-33, 0.4f, -17}) + "," +
             Agent("C", {-34, 0.4f, -20}) + "," +
             Group(Format(R"({{ "Type": "LeaderFollow", "leader": {{ "Variable": "Goal" }}, {0} }})", Agents),
                   R"("Goal": "/Lead")"));
    Start({{"Lead", {-30, 0.4f, -20}}, {"A", {-33, 0.4f, -23}}, {"B", {-33, 0.4f, -17}}, {"C", {-34, 0.4f, -20}}});
    At<BehaviourTree>("Group").Restart();
    float farthest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const std::string_view name : {"A", "B", "C"}) farthest = std::max(farthest, Between(name, "Lead"));
            return Ending("Lead").has_value();
        },
        15));
    EXPECT_GT(At("Lead").Position().x, -16);
    EXPECT_LT(farthest, 6) << "they kept up";
    RunSeconds(2);
    for (const std::string_view name : {"A", "B", "C"}) EXPECT_LT(Between(name, "Lead"), 4) << name;
    EXPECT_GT(Spread().second, 0.7f) << "spread round it";
}

}
}
