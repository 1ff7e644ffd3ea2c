/*
 * Checks behaviour tree tasks one at a time: those that press, aim, spawn effects or wait for the
 * game, those on groups, users and carried objects, and those that read pollution. A test hands
 * Run the JSON of a root task; Run writes it to a file, loads it into a BehaviourTree on a new
 * object and returns without running a frame. The test then advances time and compares Ended,
 * which the tree's Completed event fills, with controllers, groups and tree variables. The
 * fixtures differ in the scene that stands ready.
 */
#include "characters/ArenaTest.h"
#include "characters/ai/AiController.h"
#include "characters/control/Carryable.h"
#include "characters/control/CarryingControllable.h"
#include "framework/groups/GroupedObject.h"
#include "framework/pools/ObjectPool.h"
#include "platform/behaviour/BehaviourTree.h"
#include "world/environment/EnvironmentTest.h"

namespace Corvantis::Ai {
namespace {

using Groups::GroupedObject;
using Groups::ObjectGroupsManager;

/// Runs trees of a single task on objects of their own, and notes how each ends.
template <class Base>
class TaskTest : public Base {
protected:
    using Objects = std::initializer_list<std::pair<const char*, Ref<SceneObject>>>;

    /// On a new object named "Machine", which setUp gives its components, and then a tree of this root, with these
    /// objects for its variables.
    BehaviourTree& Run(
        std::string_view root, Objects objects = {}, FunctionRef<void(SceneObject&)> setUp = [](SceneObject&) {}) {
        // The counter goes up here and is read again when the asset is loaded, so the file must be
        // written first. Several runs in one test thus get paths of their own: Task1, Task2.
        SceneTest::AddFile(Format("Tests/Trees/Task{0}.json", ++_trees), Format(R"({{ "Root": {0} }})", root));
        SceneObject& machine = SceneObject::Create("Machine");
        setUp(machine);
        BehaviourTree& tree = machine.AddComponent<BehaviourTree>([&](BehaviourTree& made) {
            made.Tree = Assets::Load<BehaviourTreeAsset>(Format("Tests/Trees/Task{0}", _trees));
        });
        for (const auto& [name, object] : objects) tree.SetVariable(name, object);
        Ended.reset();
        tree.Completed.Add(this, [this](TaskStatus status) { Ended = status; });
        return tree;
    }

    // Empty until a tree ends. Trees from earlier runs report here too while their machines last,
    // so one that is still running could overwrite the ending that a test waits for.
    std::optional<TaskStatus> Ended;

private:
    int _trees = 0;
};

class ControlTaskTest : public TaskTest<ArenaTest> {
protected:
    void SetUp() override { Play(); }

    /// A machine's controller, and a tree of this root.
    AiController& Controlled(std::string_view root, Objects objects = {}) {
        Ref<AiController> controller;
        Run(root, objects, [&](SceneObject& machine) { controller = machine.AddComponent<AiController>(); });
        return *controller;
    }
};

TEST_F(ControlTaskTest, ControlInputPressesAButtonForItsDurationAndWaitsUnlessToldNot) {
    struct Case {
        const char* Fields;
        float Held, Ends;  ///< Seconds.
    };
    // By default the press and the task both last 0.1. Without waiting, the task ends at once
    // while the button stays down. A delay comes before the press, 0.2 + 0.3 = 0.5 for both. A
    // cooldown follows it, 0.1 + 0.4 = 0.5 for the ending alone, and its equal bounds leave
    // nothing to chance.
    for (const Case& row : {Case{"", 0.1f, 0.1f}, Case{R"(, "WaitForDuration": false)", 0.1f, 0},
                            Case{R"(, "ActionId": "Jump", "Delay": 0.2, "Duration": 0.3)", 0.5f, 0.5f},
                            Case{R"(, "CooldownMin": 0.4, "CooldownMax": 0.4)", 0.1f, 0.5f}}) {
        AiController& controller = Controlled(Format(R"({{ "Type": "ControlInput"{0} }})", row.Fields));
        const std::string button =
            std::string_view(row.Fields).find("Jump") != std::string_view::npos ? "Jump" : "Fire";
        const float start = Time::Now();
        float firstHeld = -1, lastHeld = -1, ended = -1;
        ASSERT_TRUE(RunUntil(
            [&] {
                const float now = Time::Now() - start;
                if (controller.GetButton(button)) {
                    if (firstHeld < 0) firstHeld = now;
                    lastHeld = now;
                }
                if (Ended && ended < 0) ended = now;
                // Goes on past the ending, for a full second, so that a button released late still
                // shows in lastHeld.
                return now > 1;
            },
            2))
            << row.Fields;
        EXPECT_EQ(Ended, TaskStatus::Success) << row.Fields;
        EXPECT_NEAR(ended, row.Ends, 0.04f) << row.Fields;
        EXPECT_GE(firstHeld, 0) << row.Fields << ": at least one frame";
        EXPECT_NEAR(lastHeld, row.Held, 0.04f) << row.Fields;
        Destroy(controller.Host());
    }
}

// The Wait keeps the tree running for another second, so the axis falls back because its half
// second is over and not because the tree has ended.
TEST_F(ControlTaskTest, ControlInputHoldsAnAxisAtOneForItsDurationAndThenLetsGo) {
    AiController& controller = Controlled(
        R"({ "Type": "Sequence", "Children": [
               { "Type": "ControlInput", "ActionId": "Move Vertical", "ActionType": "Axis", "Duration": 0.5 },
               { "Type": "Wait", "Duration": 1 }] })");
    RunFrames();
    EXPECT_EQ(controller.GetAxis("Move Vertical"), 1);
    // Asks for the opposite direction during the hold: the reading must stay 1, and afterwards be
    // 0 and not -1.
    controller.SetMovement({0, -1});
    RunSeconds(0.4f);
    EXPECT_EQ(controller.GetAxis("Move Vertical"), 1) << "held against others";
    RunSeconds(0.2f);
    EXPECT_EQ(controller.GetAxis("Move Vertical"), 0) << "and then let go";
}

TEST_F(ControlTaskTest, ControlInputAndAimAtAimAtTheirTargetsForTheirDurations) {
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({0, 0, 8});
    AiController& pressing =
        Controlled(R"({ "Type": "ControlInput", "ActionTarget": { "Variable": "Goal" }, "ActionTargetDuration": 0.5 })",
                   {{"Goal", &target}});
    RunFrames();
    EXPECT_EQ(pressing.AimTarget(), Ref(&target));
    RunSeconds(0.6f);
    EXPECT_EQ(pressing.WorldAim(), Vector3()) << "expired";

    AiController& aiming = Controlled(R"({ "Type": "AimAt", "Target": { "Variable": "Goal" }, "TargetDuration": 0.5 })",
                                      {{"Goal", &target}});
    RunFrames();
    EXPECT_EQ(aiming.AimTarget(), Ref(&target));
    EXPECT_FALSE(Ended);
    // 0.4 falls short of the 0.5 and 0.4 + 0.15 = 0.55 goes past it, which pins the ending between
    // the two.
    RunSeconds(0.4f);
    EXPECT_FALSE(Ended);
    RunSeconds(0.15f);
    EXPECT_EQ(Ended, TaskStatus::Success);
}

// Covers no target given, a target destroyed on the way, and a machine made by Run alone, which
// has no AiController. In each case the task must still take its full time and succeed.
TEST_F(ControlTaskTest, AimAtWaitsOutItsDurationWithoutATargetOrAController) {
    // Brackets the ending: still running 0.1 before the given time and done 0.05 after it, since
    // -0.1 + 0.15 = 0.05.
    const auto endsAfter = [&](float seconds) {
        EXPECT_FALSE(Ended);
        RunSeconds(seconds - 0.1f);
        EXPECT_FALSE(Ended);
        RunSeconds(0.15f);
        EXPECT_EQ(Ended, TaskStatus::Success);
    };
    Controlled(R"({ "Type": "AimAt", "TargetDuration": 0.5 })");
    endsAfter(0.5f);

    SceneObject& target = SceneObject::Create("Target");
    AiController& controller = Controlled(
        R"({ "Type": "AimAt", "Target": { "Variable": "Goal" }, "TargetDuration": 1 })", {{"Goal", &target}});
    RunSeconds(0.2f);
    Destroy(target);
    // 0.2 of the full second has passed, so 0.8 is left despite the lost target.
    endsAfter(0.8f);
    EXPECT_FALSE(controller.AimTarget());

    Run(R"({ "Type": "AimAt", "Target": { "Variable": "Goal" }, "TargetDuration": 0.5 })",
        {{"Goal", &SceneObject::Create("Other")}});
    endsAfter(0.5f);
}

// Repeat starts the task again and again, and ParentToTarget hangs the effects on Target, so its
// children count the spawns. With a cooldown of 0.2 they come at about 0, 0.2 and 0.4, three
// within half a second.
TEST_F(ControlTaskTest, SpawnEffectSpawnsOnceOrEachCooldown) {
    SceneObject& target = SceneObject::Create("Target");
    const auto spawner = [&](std::string_view fields) {
        Run(Format(R"({{ "Type": "Repeat", "Child": {{ "Type": "SpawnEffect", "EffectPrefab": "Effects/MetalHit",
                       "Target": {{ "Variable": "At" }}, "ParentToTarget": true{0} }} }})",
                   fields),
            {{"At", &target}});
    };
    spawner("");
    RunSeconds(0.5f);
    EXPECT_EQ(target.Children().size(), 1u) << "once in the life of the tree";
    Destroy(At("Machine"));
    RunSeconds(1);
    ASSERT_EQ(target.Children().size(), 0u);

    spawner(R"(, "Once": false, "Cooldown": 0.2)");
    RunSeconds(0.5f);
    EXPECT_EQ(target.Children().size(), 3u);
}

// No prefab is given, so nothing can spawn in either pass and FailIfNoEffect alone decides the
// ending.
TEST_F(ControlTaskTest, SpawnEffectFailsOnlyWhenToldToAndNoEffectCame) {
    for (const bool fail : {false, true}) {
        Run(Format(R"({{ "Type": "SpawnEffect", "FailIfNoEffect": {0} }})", fail ? "true" : "false"));
        RunFrames();
        EXPECT_EQ(Ended, fail ? TaskStatus::Failure : TaskStatus::Success) << "without a prefab";
    }
}

// The round is already being played, so the first row succeeds, and GameOver does not come. A
// timeout of 0.5 then fails within the second that is run, while 0 means no limit and leaves the
// tree running.
TEST_F(ControlTaskTest, WaitForGameStateWaitsForTheRoundOrItsTimeout) {
    struct Case {
        const char* State;
        float Timeout;
        std::optional<TaskStatus> Expected;
    };
    for (const Case& row : {Case{"Playing", 0, TaskStatus::Success}, Case{"GameOver", 0.5f, TaskStatus::Failure},
                            Case{"GameOver", 0, std::nullopt}}) {
        Run(Format(R"({{ "Type": "WaitForGameState", "State": "{0}", "Timeout": {1} }})", row.State, row.Timeout));
        RunSeconds(1);
        EXPECT_EQ(Ended, row.Expected) << row.State << " " << row.Timeout;
    }
}

// Lays out two objects of the group Crates, 3 and 9 units from the origin with room for one user
// each, and Loose, which has no GroupedObject and so must be refused by the group tasks.
class ObjectTaskTest : public TaskTest<ArenaTest> {
protected:
    void SetUp() override {
        Play(R"({ "Name": "Crate", "Position": [3, 0, 0],
                  "Components": [{ "Type": "GroupedObject", "GroupIds": ["Crates"], "MaxUserCount": 1 }] },
                { "Name": "Far", "Position": [9, 0, 0],
                  "Components": [{ "Type": "GroupedObject", "GroupIds": ["Crates"], "MaxUserCount": 1 }] },
                { "Name": "Loose", "Position": [0, 0, 5] })");
    }

    static Groups::ObjectGroup& GroupOf(std::string_view id) { return *ObjectGroupsManager::Instance()->All[id]; }
    static bool IsIn(std::string_view id, std::string_view name) {
        return std::ranges::find(GroupOf(id).Objects(), Ref(&At(name))) != GroupOf(id).Objects().end();
    }

    // Makes a new machine for each call. A task that has not ended comes back as Running, so it
    // matches neither Success nor Failure.
    TaskStatus Once(std::string_view root, Objects objects) {
        Run(root, objects);
        RunFrames();
        return Ended.value_or(TaskStatus::Running);
    }
};

TEST_F(ObjectTaskTest, GroupAndUserTasksWorkOnlyWithAGroupedObject) {
    const Objects objects = {{"Crate", &At("Crate")}, {"Loose", &At("Loose")}};
    EXPECT_EQ(Once(R"({ "Type": "AddToGroup", "Object": { "Variable": "Crate" }, "GroupId": "Loot" })", objects),
              TaskStatus::Success);
    EXPECT_TRUE(IsIn("Loot", "Crate"));
    EXPECT_EQ(Once(R"({ "Type": "AddToGroup", "Object": { "Variable": "Crate" }, "GroupId": "Loot" })", objects),
              TaskStatus::Success)
        << "already a member";
    EXPECT_EQ(Once(R"({ "Type": "AddToGroup", "Object": { "Variable": "Loose" }, "GroupId": "Loot" })", objects),
              TaskStatus::Failure);
    EXPECT_EQ(Once(R"({ "Type": "AddToGroup", "Object": { "Variable": "Crate" } })", objects), TaskStatus::Failure)
        << "without a group";
    EXPECT_EQ(Once(R"({ "Type": "RemoveFromGroup", "Object": { "Variable": "Crate" }, "GroupId": "Loot" })", objects),
              TaskStatus::Success);
    EXPECT_FALSE(IsIn("Loot", "Crate"));
    EXPECT_TRUE(IsIn("Crates", "Crate"));

    GroupedObject& crate = At<GroupedObject>("Crate");
    // Held by reference, since the calls below make more machines of this name and the user must
    // stay the same object.
    const Ref<SceneObject> machine = &At("Machine");
    const Objects users = {{"Crate", &At("Crate")}, {"Loose", &At("Loose")}, {"User", machine}};
    // The crate is now full for others, while the user it has may still use it. The removal below
    // must come within the 0.5 seconds of Expiry, so no long wait belongs in between.
    EXPECT_EQ(Once(R"({ "Type": "AddUser", "Object": { "Variable": "Crate" }, "User": { "Variable": "User" },
                        "Expiry": 0.5 })",
                   users),
              TaskStatus::Success);
    EXPECT_TRUE(crate.CanBeUsedBy(machine));
    EXPECT_FALSE(crate.CanUse()) << "full";
    EXPECT_EQ(
        Once(R"({ "Type": "AddUser", "Object": { "Variable": "Loose" }, "User": { "Variable": "User" } })", users),
        TaskStatus::Failure);
    EXPECT_EQ(
        Once(R"({ "Type": "RemoveUser", "Object": { "Variable": "Crate" }, "User": { "Variable": "User" } })", users),
        TaskStatus::Success);
    EXPECT_EQ(
        Once(R"({ "Type": "RemoveUser", "Object": { "Variable": "Crate" }, "User": { "Variable": "User" } })", users),
        TaskStatus::Failure)
        << "no longer a user";
    EXPECT_TRUE(crate.CanUse());
}

// The object comes from the pool, so cleaning it up must return it there. The variable must be
// emptied too, which makes a second round fail.
TEST_F(ObjectTaskTest, CleanupObjectTakesItsObjectAwayAndForgetsIt) {
    const Ref<SceneObject> copy = Pools::ObjectPool::GetAt(&At("Loose"), {0, 0, 2}, {});
    ASSERT_TRUE(copy);
    copy->SetName("Copy");
    BehaviourTree& tree = Run(R"({ "Type": "CleanupObject", "Object": { "Variable": "Thing" } })", {{"Thing", copy}});
    RunFrames();
    EXPECT_EQ(Ended, TaskStatus::Success);
    EXPECT_TRUE(Pools::ObjectPool::IsReturned(copy));
    EXPECT_FALSE(tree.GetVariable<Ref<SceneObject>>("Thing"));
    // Ended still holds Success here, so a Failure below can come from the second round alone.
    tree.Restart();
    RunFrames();
    EXPECT_EQ(Ended, TaskStatus::Failure) << "nothing left to clean up";
}

// Repeat runs the task over and over, which shows whether the choice stands. Crate at 3 is within
// MaxDistance and Far at 9 is not. As Repeat goes on after a success, Ended stays empty until a
// selection fails.
TEST_F(ObjectTaskTest, SelectFromGroupKeepsWhatItChoseForAsLongAsItIsActive) {
    BehaviourTree& tree = Run(
        R"({ "Type": "Repeat", "EndOnFailure": true, "Child": { "Type": "SelectFromGroup", "GroupId": "Crates",
             "Method": "Closest",
             "MaxDistance": 5, "Selected": { "Variable": "Chosen" }, "SelectedDistance": { "Variable": "Distance" },
             "SelectedUser": { "Variable": "Self" }, "SelectedUserExpiry": 0 } })",
        {});
    // The machine exists only once Run has made it, so it cannot be among the objects passed in;
    // the restart begins with Self filled.
    tree.SetVariable("Self", Ref(&tree.Host()));
    tree.Restart();
    RunFrames();
    EXPECT_EQ(tree.GetVariable<Ref<SceneObject>>("Chosen"), Ref(&At("Crate")));
    EXPECT_NEAR(tree.GetVariable<float>("Distance"), 3, 1e-3f);
    EXPECT_TRUE(At<GroupedObject>("Crate").CanBeUsedBy(&tree.Host()));
    EXPECT_FALSE(At<GroupedObject>("Crate").CanUse()) << "taken by the machine";

    // Far beyond the MaxDistance of 5, which limits a new choice but not one already made.
    At("Crate").SetPosition({20, 0, 0});
    RunFrames(3);
    EXPECT_EQ(tree.GetVariable<Ref<SceneObject>>("Chosen"), Ref(&At("Crate"))) << "however far it has gone";

    // An inactive choice is dropped, and Far, now 4 units away, comes within reach.
    At("Crate").SetActive(false);
    At("Far").SetPosition({0, 0, -4});
    RunFrames();
    EXPECT_EQ(tree.GetVariable<Ref<SceneObject>>("Chosen"), Ref(&At("Far")));
    At("Far").SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Ended, TaskStatus::Failure) << "nothing in the group is left";
}

// Neither object fits at first: Crate has its one user, and Far is 3 up where 2 is allowed. At a
// height of 1 Far is the single fit, so the random method has one outcome.
TEST_F(ObjectTaskTest, SelectFromGroupPassesOverWhatIsTakenOrTooHigh) {
    At<GroupedObject>("Crate").AddUser(&At("Loose"));
    At("Far").SetPosition({4, 3, 0});
    Run(R"({ "Type": "SelectFromGroup", "GroupId": "Crates", "Method": "Random", "MaxElevationDifference": 2,
             "SelectedUser": { "Variable": "Self" } })",
        {});
    At<BehaviourTree>("Machine").SetVariable("Self", Ref(&At("Machine")));
    At<BehaviourTree>("Machine").Restart();
    RunFrames();
    EXPECT_EQ(Ended, TaskStatus::Failure);
    At("Far").SetPosition({4, 1, 0});
    At<BehaviourTree>("Machine").Restart();
    RunFrames();
    EXPECT_EQ(Ended, TaskStatus::Success);
}

// Plays a scene of its own instead of using Run, since the tree has to sit on a machine that can
// carry. Repeat renews the answer, so Held follows what is taken up and is emptied again
// afterwards.
TEST_F(ObjectTaskTest, IsCarryingObjectTellsWhatTheMachineHolds) {
    AddFile("Tests/Trees/Held.json", R"({ "Root": { "Type": "Repeat", "Child":
                                          { "Type": "IsCarryingObject", "CarriedObject": { "Variable": "Held" } } } })");
    Play(R"({ "Name": "Carrier", "Template": "Machines/Hauler", "Position": [4, 0, 0],
              "Components": [{ "Type": "AiCharacter", "CanHibernate": false },
                             { "Type": "BehaviourTree", "Tree": "Tests/Trees/Held" }] },
            { "Name": "Barrel", "Template": "Props/Barrel", "Position": [4, 0, 2] })");
    BehaviourTree& tree = At<BehaviourTree>("Carrier");
    auto& carrying = At<Control::CarryingControllable>("Carrier");
    const auto held = [&] { return tree.GetVariable<Ref<SceneObject>>("Held"); };
    RunFrames();
    EXPECT_FALSE(held());
    carrying.SetCarried(At<Control::Carryable>("Barrel"));
    RunFrames();
    EXPECT_EQ(held(), Ref(&At("Barrel")));
    carrying.SetCarried(nullptr);
    RunFrames();
    EXPECT_FALSE(held());
}

using PollutionTaskTest = TaskTest<Environment::EnvironmentTest>;

// Without levels of its own the task accepts 0.5 to 1, so the values lie on both bounds and just
// under the lower one.
TEST_F(PollutionTaskTest, CheckPollutionLevelHoldsBetweenItsLevelsBothIncluded) {
    Load(R"({ "Name": "Spot", "Position": [30, 0, 0] })");
    for (const auto& [pollution, expected] :
         {std::pair(0.5f, TaskStatus::Success), std::pair(1.0f, TaskStatus::Success),
          std::pair(0.49f, TaskStatus::Failure)}) {
        Pollute(pollution);
        Run(R"({ "Type": "CheckPollutionLevel" })");
        RunFrames();
        EXPECT_EQ(Ended, expected) << pollution;
    }
    // Clean in the west and polluted in the east, where Spot stands at x = 30.
    Pollute(0, 1);
    Run(R"({ "Type": "CheckPollutionLevel", "Location": { "Variable": "Spot" } })", {{"Spot", &At("Spot")}});
    RunFrames();
    EXPECT_EQ(Ended, TaskStatus::Success) << "at the spot, not where the machine stands";
}

// Of 40 draws between 20 and 30 units away, the task keeps the nearest that is clean enough, which
// should come out close to 20.
TEST_F(PollutionTaskTest, SelectPollutionLevelPicksTheNearestFitPlace) {
    Load();
    Pollute(0, 1);  // Clean in the west, fouled in the east.
    BehaviourTree& tree = Run(
        R"({ "Type": "Repeat", "EndOnFailure": true, "Child": { "Type": "SelectPollutionLevel", "MinPollutionLevel": 0,
                                   "MaxPollutionLevel": 0.2, "MinDistance": 20, "MaxDistance": 30, "Attempts": 40,
                                   "Selected": { "Variable": "Place" }, "SelectedDistance": { "Variable": "Away" } } })",
        {});
    RunFrames();
    // Repeat may choose anew in later frames, so the place and its distance are compared before
    // another frame runs.
    const Vector3 place = tree.GetVariable<Vector3>("Place");
    EXPECT_LT(place.x, -9.6f) << "on clean enough ground";
    EXPECT_NEAR(Length(place), tree.GetVariable<float>("Away"), 1e-3f);
    EXPECT_LT(tree.GetVariable<float>("Away"), 22) << "the nearest of many draws";
    Pollute(1);
    RunFrames();
    EXPECT_EQ(Ended, TaskStatus::Failure) << "no clean ground is left";
    EXPECT_EQ(tree.GetVariable<Vector3>("Place"), place) << "nothing is written then";
}

// The floor is 1 thick and centred at -0.5, so its top lies at 0, and it reaches 20 units each
// way. Equal distances of 5 leave just the direction to chance, which makes no difference on flat,
// clean ground.
TEST_F(PollutionTaskTest, SelectPollutionLevelTestsEachPlaceAsAsked) {
    Load(R"({ "Name": "Floor", "Layer": "Ground",
              "Components": [{ "Type": "BoxCollider", "Size": [40, 1, 40], "Center": [0, -0.5, 0] }] })");
    struct Case {
        const char* Fields;
        float Height;  ///< Of the machine, over clean flat ground at 0.
        TaskStatus Expected;
    };
    // A lower level of 0 admits clean ground. A machine 3 up then exceeds the default difference
    // in height, and a difference of 0 lifts that limit. Elevation limits of 1 to 2 shut out
    // ground at 0, whatever the machine's own height.
    for (const Case& row : {
             Case{"", 0, TaskStatus::Failure},  // Polluted from 0.5 up, by default.
             Case{R"(, "MinPollutionLevel": 0)", 0, TaskStatus::Success},
             Case{R"(, "MinPollutionLevel": 0)", 3, TaskStatus::Failure},
             Case{R"(, "MinPollutionLevel": 0, "MaxElevationDifference": 0)", 3, TaskStatus::Success},
             Case{R"(, "MinPollutionLevel": 0, "UseElevationLimits": true, "MinElevation": 1, "MaxElevation": 2)", 0,
                  TaskStatus::Failure},
         }) {
        Run(Format(R"({{ "Type": "SelectPollutionLevel", "MinDistance": 5, "MaxDistance": 5, "Attempts": 3{0} }})",
                   row.Fields),
            {}, [&](SceneObject& machine) {
                machine.SetPosition({0, row.Height, 0});
            });
        RunFrames();
        EXPECT_EQ(Ended, row.Expected) << row.Fields << " at " << row.Height;
        Destroy(At("Machine"));
        RunFrames();
    }
}

}
}
