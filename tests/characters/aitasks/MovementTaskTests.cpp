/*
 * Runs movement tasks on real machines in the yard and judges them by where the machines go and
 * how their trees end. A test builds its scene from JSON pieces, whose helpers also write the tree
 * files, and passes it to PlayYard. Start then puts the machines in place, restarts their trees
 * and records endings by name, which Ending reads while the test runs frames or waits with
 * RunUntil. Group tasks work differently: one tree on an object of its own steers several agents
 * whose own trees merely wait.
 */
#include "characters/MachineYardTest.h"
#include "characters/ai/AiController.h"
#include "characters/ai/AiPather.h"
#include "characters/aitasks/WanderTasks.h"
#include "platform/physics/Rigidbody.h"
#include "support/Allocations.h"

namespace Corvantis::Ai {
namespace {

/// Machines in the yard, each with a tree of one task written for the test, which names its objects by the variables
/// Goal, A, B and C.
class MovementTaskTest : public MachineYardTest {
protected:
    // Writes the tree to a file named after the machine and returns the machine as JSON for the
    // scene, so two machines in one test need different names. The tree declares its four
    // variables as null, and the text in variables, such as "Goal": "/Goal", fills those that the
    // task needs with objects of the scene.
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
        // An endless wait keeps the agent's own tree from ending or moving it.
        return Machine(name, at, R"({ "Type": "Wait", "Duration": "Infinity" })");
    }

    /// Puts each machine back where it was placed, starts its tree again, and notes how it ends.
    void Start(std::initializer_list<std::pair<std::string_view, Vector3>> machines) {
        for (const auto& [name, at] : machines) {
            AiCharacter& machine = At<AiCharacter>(name);
            machine.Host().SetPosition(at);
            machine.Body->SetVelocity({});
            machine.GetComponent<AiPather>()->Stop();
            // A copy of the name, because the handler keeps it after the list of arguments is
            // gone.
            const std::string key(name);
            Endings.erase(key);
            // Added after the old ending is erased and before the restart, so that a tree which
            // ends at once is still noted.
            machine.BehaviourTree()->Completed.Add(this, [this, key](TaskStatus status) { Endings[key] = status; });
            machine.BehaviourTree()->Restart();
        }
    }

    // Empty for a machine that is still running as well as for one that was never started.
    std::optional<TaskStatus> Ending(const std::string& name) const {
        const auto found = Endings.find(name);
        return found == Endings.end() ? std::nullopt : std::optional(found->second);
    }

    float Between(std::string_view a, std::string_view b) const { return Distance(At(a).Position(), At(b).Position()); }

    std::map<std::string, TaskStatus> Endings;
};

// Goal stays null in each tree, and Patrol gets no waypoints. Tasks that move their own machine
// must then fail, while Queue and LeaderFollow, which have an agent to steer, must keep running
// without a target or a leader.
TEST_F(MovementTaskTest, ATaskWithoutItsTargetFailsButAGroupTaskRunsOn) {
    struct Row {
        std::string_view Name, Root;
        std::optional<TaskStatus> Ending = TaskStatus::Failure;
    };
    const Row rows[] = {
        {"Flee", R"({ "Type": "Flee", "target": { "Variable": "Goal" } })"},
        {"Pursue", R"({ "Type": "Pursue", "target": { "Variable": "Goal" } })"},
        {"Evade", R"({ "Type": "Evade", "target": { "Variable": "Goal" } })"},
        {"Follow", R"({ "Type": "Follow", "target": { "Variable": "Goal" } })"},
        {"Patrol", R"({ "Type": "Patrol" })"},
        {"Queue", R"({ "Type": "Queue", "agents": [{ "Variable": "A" }] })", std::nullopt},
        {"LeaderFollow", R"({ "Type": "LeaderFollow", "agents": [{ "Variable": "A" }] })", std::nullopt},
    };
    std::string objects = Agent("Agent", {-30, 0.4f, -4});
    for (size_t i = 0; i < std::size(rows); ++i)
        objects +=
            "," + Machine(rows[i].Name, {-30, 0.4f, 4.0f * static_cast<float>(i)}, rows[i].Root, R"("A": "/Agent")");
    PlayYard(objects);
    // The same places as in the scene above, 4 units apart along z, so the two formulas must
    // change together.
    for (size_t i = 0; i < std::size(rows); ++i) Start({{rows[i].Name, {-30, 0.4f, 4.0f * static_cast<float>(i)}}});
    RunFrames(2);
    for (const Row& row : rows) EXPECT_EQ(Ending(std::string(row.Name)), row.Ending) << row.Name;
}

// Both machines must be under way first, so that the failure comes from losing the target and not
// from lacking one at the start.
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

// Fleer stands 2 units west of Goal and must get 7 away, to about x = -22 - 7 = -29. Evader stands
// 3 units to the south and must get 6 away, to about z = -14 - 6 = -20. Pursuer's target does not
// move, so its predicted place is where it stands. Timid may not retry, and so stays where it is.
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
    // Timid is left out of the condition, since it is expected not to end.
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

// Goal starts 4 units away, so the follower has to walk. It sets out again only when Goal has
// moved 2 units or more: the step from -26 to -24.5 is 1.5 and leaves it at rest, the jump to -20
// does not.
TEST_F(MovementTaskTest, FollowWaitsUntilItsTargetHasMovedAndStopsCloseBehindIt) {
    PlayYard(R"({ "Name": "Goal", "Position": [-26, 0.4, -14] },)" +
             Machine("Follower", {-30, 0.4f, -14}, R"({ "Type": "Follow", "target": { "Variable": "Goal" } })",
                     R"("Goal": "/Goal")"));
    Start({{"Follower", {-30, 0.4f, -14}}});
    ASSERT_TRUE(RunUntil([&] { return Between("Follower", "Goal") < 2; }, 4)) << "the first tick counts as a move";
    // Lets the follower come to a stop before its resting place is noted.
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

// The patroller starts nearest to P2, so going to P0 first shows that InitialWaypoint is obeyed.
// Yoyo turns round at the ends of the route, at P2 and then at P0, and the inactive waypoint
// between P1 and P2 must be left out.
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
            // A waypoint is noted on coming within 1.5 units, and not again while it is the last
            // one noted. Neighbours on the route are 8 units apart, so their circles do not
            // overlap.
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

// Machines patrol for as long as nothing disturbs them, so a round walked again must leave the heap alone, whether the
// list of waypoints is the task's own, made from a container's children, or a variable of its tree.
TEST_F(MovementTaskTest, APatrolWalkingItsRoundAgainAllocatesNothing) {
    // The placeholder takes the name of the field with its quotes, so one text serves both ways of
    // giving the waypoints.
    constexpr std::string_view patrol =
        R"({{ "Type": "Patrol", "InitialWaypoint": "First", {0}: {{ "Variable": "Goal" }}, "speed": 0.8 }})";
    PlayYard(R"({ "Name": "Route", "Children": [
                    { "Name": "P0", "Position": [-30, 0.4, -20] }, { "Name": "P1", "Position": [-24, 0.4, -20] },
                    { "Name": "P2", "Position": [-27, 0.4, -15] }] },)" +
             Machine("Owner", {-30, 0.4f, -18}, Format(patrol, R"("waypointContainer")"), R"("Goal": "/Route")") + "," +
             Machine("Sharer", {-30, 0.4f, -22}, Format(patrol, R"("waypoints")"),
                     R"("Goal": ["/Route/P0", "/Route/P1", "/Route/P2"])"));
    Start({{"Owner", {-30, 0.4f, -18}}, {"Sharer", {-30, 0.4f, -22}}});
    // Counts what is allocated while Owner's waypoint index changes three times, once round the
    // three points. Starting from 0 the index comes back to 0, so last = 0 is right for the second
    // round too. Sharer walks during the same frames, and the lookup of the task lies within the
    // count as well.
    const auto round = [&] {
        const size_t before = AllocationCount();
        int turns = 0;
        int32_t last = 0;
        const Tasks::Movement::Patrol& task =
            *At<AiCharacter>("Owner").BehaviourTree()->FindTask<Tasks::Movement::Patrol>();
        EXPECT_TRUE(RunUntil(
            [&] {
                if (task.WaypointIndex() != last) ++turns;
                last = task.WaypointIndex();
                return turns == 3;
            },
            30));
        return AllocationCount() - before;
    };
    // The first round may allocate, and its count is dropped; the second must add nothing.
    round();
    EXPECT_EQ(round(), 0);
    EXPECT_FALSE(Ending("Owner"));
    EXPECT_FALSE(Ending("Sharer"));
}

// Loiterer must keep within its radius of 4 plus the arrive distance of 0.8, hence 4.8. Wanderer's
// legs are drawn between 3 and 5 units and are checked with a margin of 1 on either side.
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
            // A new destination is a new leg, measured from where the machine last arrived and not
            // from where it is now. That is why from is updated after this check, and only on
            // arrival.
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
    // Moved before the search starts, to a spot about 6.7 units from Goal and so within the view
    // distance of 12. Seek first brings the searcher to Goal, and with hearing switched off, sight
    // alone can end the Search that follows.
    Creature().Host().SetPosition({-3, 0.4f, -4});
    Start({{"Searcher", {-16, 0.4f, 2}}});
    ASSERT_TRUE(RunUntil([&] { return Ending("Searcher").has_value(); }, 30));
    EXPECT_EQ(Ending("Searcher"), TaskStatus::Success);
    EXPECT_EQ(At<AiCharacter>("Searcher").BehaviourTree()->GetVariable<Ref<SceneObject>>("A"), Ref(&Creature().Host()));
}

// Hider has a block 4 units in front of it and must end up behind it, then turn to face it through
// its controller. Exposed runs the same task with nothing near to hide behind.
TEST_F(MovementTaskTest, CoverHidesBehindABlockAndFailsInTheOpenAndTurnsToItThroughTheAim) {
    const std::string_view cover =
        R"({ "Type": "Cover", "availableLayerCovers": "Default", "maxRaycasts": 60, "rayStep": 3, "arriveDistance": 0.8,
             "lookAtCoverPoint": true, "maxLookAtRotationDelta": 6 })";
    PlayYard(
        R"({ "Name": "Block", "Position": [-22, 1, 14], "Components": [{ "Type": "BoxCollider", "Size": [1.6, 2, 1.6] }],
                  "Children": [{ "Name": "Model", "Template": "Tests/Models/Wall", "Scale": [1.6, 2, 1.6] }] },)" +
        Machine("Hider", {-26, 0.4f, 14}, cover) + "," + Machine("Exposed", {-24, 0.4f, -24}, cover));
    AiCharacter& hider = At<AiCharacter>("Hider");
    // Set before Start, since the side on which cover is found depends on where the machine looks.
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
            // A zero aim means that the controller is not aiming, so those frames are passed over.
            // The others keep the largest angle between aim and facing, which may exceed the step
            // of 6 degrees by no more than half a degree.
            if (aim != Vector3()) {
                aimed = true;
                aimedAhead = std::max(aimedAhead, Angle(aim, Flattened(hider.Avatar->Forward())));
            }
            return Ending("Hider").has_value();
        },
        15));
    EXPECT_EQ(Ending("Hider"), TaskStatus::Success);
    // The block's centre is at x = -22 and its half width is 0.8, so 2 units off the far side is
    // -22 + 0.8 + 2 = -19.2.
    EXPECT_LT(Distance(At("Hider").Position(), Vector3(-19.2f, 0.4f, 14.8f)), 1.2f)
        << "2 units off the far side of the block, opposite where it looked";
    EXPECT_TRUE(aimed);
    EXPECT_LT(aimedAhead, 6.5f) << "never further ahead of where it faced than a step";
    // From the expected spot the centre of the block lies about 16 degrees off the x axis, which
    // the 25 allow for.
    EXPECT_LT(Angle(Flattened(hider.Avatar->Forward()), Vector3(-1, 0, 0)), 25) << "facing the block";
    EXPECT_EQ(controller.WorldAim(), Vector3()) << "and it lets go of its aim";
}

/// The group tasks, run by a tree on an object of their own over the scuttlers A, B and C.
class GroupTaskTest : public MovementTaskTest {
protected:
    // Uses one fixed file name, so a test can have a single group. The scene must hold agents
    // named A, B and C. The text in variables follows a comma, so callers pass at least one entry,
    // if only "Goal": null.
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

// With no weight on alignment, cohesion and separation alone shape the flock, and a neighbour
// distance of 20 takes in the three agents, which start about 8 units apart. Losing C must neither
// end the task nor stop it from drawing A back to B.
TEST_F(GroupTaskTest, AFlockKeepsTogetherAndGoesOnWithoutAnAgentThatIsDestroyed) {
    PlayYard(Agent("A", {-28, 0.4f, -14}) + "," + Agent("B", {-20, 0.4f, -14}) + "," + Agent("C", {-24, 0.4f, -21}) +
             "," +
             Group(Format(R"({{ "Type": "Flock", "cohesionWeight": 1, "separationWeight": 0.3, "alignmentWeight": 0,
                               "neighborDistance": 20, {0} }})",
                          Agents),
                   R"("Goal": null)"));
    Start({{"A", {-28, 0.4f, -14}}, {"B", {-20, 0.4f, -14}}, {"C", {-24, 0.4f, -21}}});
    // Restarted by hand, because Start needs an AiCharacter and the Group object has none.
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

// The agents start 12 units or more from Goal and must come within 3 of it in six seconds, yet
// keep at least 0.7 between them instead of crowding onto one spot.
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
            // Keeps the largest gap of the whole walk, so an agent that falls behind and catches
            // up again still shows.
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
