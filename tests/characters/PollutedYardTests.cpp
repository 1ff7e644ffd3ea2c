/*
 * Repeats the yard tests with pollution at work, to check a sludger that fouls the ground, the
 * warnings of four kinds of machine, and birds that react to how clean their shore is. The fixture
 * opens a small offscreen window and the tests read pollution at points of the ground. Each test
 * loads its scene through PlayYard() and then samples frame by frame, since what matters is often
 * the order of events or the greatest value on the way. The fight drives Wai through a virtual
 * pad, and the bird tests read destinations from the path followers.
 */
#include "characters/MachineYardTest.h"
#include "characters/abilities/DamageArcAbility.h"
#include "characters/abilities/ProjectileAbility.h"
#include "characters/ai/AiPather.h"
#include "characters/control/CarryingControllable.h"
#include "support/PictureTest.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Ai {
namespace {

/// The yard, with its map of pollution really drawn. Its land has none, so the image that baking makes is clean all
/// over at the start.
class PollutedYardTest : protected OffscreenWindow, public MachineYardTest {
protected:
    // Bases are built in the order in which the class lists them, so the window exists before the
    // test fixture and outlives it on the way down.
    PollutedYardTest() : OffscreenWindow{Window({.Size = {64, 64}, .Offscreen = true})} {
        TheWindow.Connect();
        Graphics::SetDrawsScreen(false);
    }

    // The tests take values under 0.1 as clean ground and values above 0.5 or 0.6 as fouled.
    static float PollutionAt(Vector3 point) { return Environment::EnvironmentManager::StateAt(point).Pollution; }
};

TEST_F(PollutedYardTest, ASludgerDrivesToCleanGroundAndFoulsIt) {
    PlayYard(R"({ "Name": "Sludger", "Template": "Machines/Sludger", "Position": [0, 0.4, -8] })");
    AiCharacter& sludger = At<AiCharacter>("Sludger");
    const auto place = [&] { return sludger.BehaviourTree()->GetVariable<Vector3>("Place"); };
    // The variable holds the zero vector until the tree has chosen, so the first other value is
    // the sludger's choice.
    ASSERT_TRUE(RunUntil([&] { return place() != Vector3(); }, 2));
    const Vector3 chosen = place();
    // Heights are flattened away, and the 0.01 leaves room for rounding when the place lies
    // exactly 4 units from the start.
    EXPECT_GE(Distance(Flattened(chosen), Vector3(0, 0, -8)), 4 - 0.01f);
    EXPECT_LT(PollutionAt(chosen), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return Distance(Flattened(sludger.Host().Position()), Flattened(chosen)) < 1.5f; }, 10));
    // It may stop up to 1.5 units short of the chosen place, so pollution is measured where it
    // really stands.
    const Vector3 arrived = sludger.Host().Position();
    RunSeconds(3);
    EXPECT_GT(PollutionAt(arrived), 0.6f) << "fouled where it stopped";
    EXPECT_LT(PollutionAt({0, 0.4f, -20}), 0.1f) << "and nowhere near Wai";
}

TEST_F(PollutedYardTest, EachMachineWarnsBeforeItStrikesAndCanBeBeatenWithoutTakingDamage) {
    // Each out of sight of Wai at first. A dodge lasts until its strike has passed.
    struct Row {
        std::string_view Machine, Objects;
        // Seconds for which Wai keeps circling after the glow was last seen.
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
    // Keeps the time of the first strike, so that later ones don't hide a strike that came too
    // soon after its warning.
    const auto strike = [&] {
        if (struck < 0) struck = Time::Now();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Machine);
        PlayYard(row.Objects);
        const std::string name(row.Machine);
        const Ref<Damage::Damageable> machine = At<Damage::Damageable>(name);
        // Cleared after the new scene has loaded, so that an event from the previous machine can't
        // count for this row.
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
        // A last warning at -100 lies further back than the longest dodge of 2.8 seconds. Wai
        // therefore doesn't start out dodging, and the first warning picks a side.
        float lastWarning = -100, round = 1;
        const bool beaten = RunUntil(
            [&] {
                if (!machine || machine->IsDestroyed()) return true;
                const Vector3 from = machine->Host().Position(), away = Flattened(Position() - from);
                // The sludger's strike is read from the ground instead of from an event: it counts
                // once the pollution beneath it passes 0.5.
                if (name == "Sludger" && struck < 0 && PollutionAt(from) > 0.5f) strike();
                // The side is picked when a warning begins and kept for the whole dodge, or Wai
                // could waver between the two. With the machine at (6, 0, 0) and Wai at (6, 0,
                // -6), the cross product points along -x, as does the way to the middle, so round
                // is 1. Mirrored to x = -6 it is -1.
                if (Warning(name)) {
                    if (warned < 0) warned = Time::Now();
                    // Round the machine, the way that leads towards the middle of the yard.
                    if (Time::Now() - lastWarning >= row.Dodge)
                        round = Dot(Cross(Direction::Up, away), Vector3(0, 0, -6) - Position()) < 0 ? -1.0f : 1.0f;
                    // Renewed on every frame that glows, so the dodge runs on for its full length
                    // after the glow has gone.
                    lastWarning = Time::Now();
                }
                // Round it while it strikes, drawing in to within reach of the water; otherwise up to it.
                const float distance = Length(away);
                const Vector3 towards = -Normalized(away);
                if (Time::Now() - lastWarning < row.Dodge) {
                    // Adds a pull towards the machine to the sideways step, aiming at a distance
                    // of 5. At 7 units the pull is (7 - 5) * 0.4 = 0.8 inwards, at 5 it is
                    // nothing, and at 3 it is 0.8 outwards.
                    Hold(pad, "left",
                         Cross(Direction::Up, -towards) * round + towards * Clamp((distance - 5) * 0.4f, -1, 1));
                } else if (distance > 5.5f) {
                    Hold(pad, "left", towards);
                } else {
                    // Within 5.5 units Wai stands still. The stick has to be centred by hand
                    // because it keeps its last value.
                    pad.SetAxis("leftx", 0);
                    pad.SetAxis("lefty", 0);
                }
                Hold(pad, "right", towards);
                // Holding fire until a warning has been seen keeps the machine from being beaten
                // before it has shown one.
                pad.SetAxis("righttrigger", warned > 0 && distance < 7 ? 1 : 0);
                return false;
            },
            60);
        // False if 60 seconds pass with the machine still standing.
        EXPECT_TRUE(beaten);
        EXPECT_GT(warned, 0);
        EXPECT_GT(struck, 0) << "it struck";
        EXPECT_GE(struck - warned, 0.7f) << "only after its warning";
        EXPECT_EQ(hurt, 0) << "unhurt";
    }
}

TEST_F(PollutedYardTest, BirdsStayOnTheirFouledShoreAndFollowACreatureOnceItIsClean) {
    // Both brushes cover the same spot. The cleaning one starts inactive, so the shore is fouled
    // first and can be washed later by swapping the two.
    PlayYard(R"({ "Name": "Foul", "Template": "World/Brushes/Fouling", "Position": [0, 0.4, -12], "Scale": 4 },
                     { "Name": "Wash", "Template": "World/Brushes/Cleaning", "Position": [0, 0.4, -12], "Scale": 4,
                       "Active": false },
                     { "Name": "Birds", "Template": "World/Birds", "Position": [0, 0.4, -12] })");
    ASSERT_TRUE(RunUntil([&] { return PollutionAt({0, 0.4f, -12}) > 0.6f; }, 2));
    // Gives the distance of the bird furthest from the point, so one limit on it holds for the
    // three birds together.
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
    // Stepping single frames catches a bird that strays and comes back, which a look at the end
    // would miss.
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
    // With the limit on the furthest bird, one that stays behind on the shore is enough to fail
    // this.
    EXPECT_TRUE(RunUntil([&] { return farthest(Position()) < 4; }, 8)) << "they came to Wai";
    Creature().Host().SetPosition({-4, 0.4f, -2});
    EXPECT_TRUE(RunUntil([&] { return farthest(Position()) < 4; }, 8)) << "and followed it";
}

TEST_F(PollutedYardTest, BirdsOnACleanShoreHuddleThenRunToACreatureAndThenTrailIt) {
    // Far enough from the middle of the yard that none of them ever counts as held up in the queue.
    PlayYard(R"({ "Name": "Birds", "Template": "World/Birds", "Position": [-22, 0.4, -16] })");
    const std::pair<std::string_view, Vector3> birds[] = {
        {"Birds/A", {-27, 0.4f, -16}}, {"Birds/B", {-17, 0.4f, -14}}, {"Birds/C", {-22, 0.4f, -21}}};
    // Places the birds well apart and cancels the paths they were on. An old destination would
    // otherwise draw them away from this layout.
    for (const auto& [bird, at] : birds) {
        At(bird).SetPosition(at);
        At<AiPather>(bird).Stop();
    }
    // Starts the flock's tree afresh from the new layout, so that its first stage can be timed
    // from its beginning.
    At<BehaviourTree>("Birds").Restart();
    // The widest gap between two birds. In the starting layout that is A to B, 10 units in x and 2
    // in z, or about 10.2.
    const auto spread = [&] {
        float most = 0;
        for (const auto& a : birds)
            for (const auto& b : birds) most = std::max(most, Distance(At(a.first).Position(), At(b.first).Position()));
        return most;
    };
    // Despite its name this grows with distance: it is how far the furthest bird is from Wai.
    const auto nearness = [&] {
        float most = 0;
        for (const auto& bird : birds) most = std::max(most, Distance(At(bird.first).Position(), Position()));
        return most;
    };
    // What the flock does this frame, as the destinations that it gives the birds show.
    const auto stage = [&]() -> std::string {
        // A stage counts when the three birds agree on it. Queue means heading for Wai's very
        // position, flock means a destination close to the bird while it is still more than 5
        // units from Wai, and follow means a point between 0.5 and 5 units from Wai. Frames on
        // which the birds disagree give an empty string.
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
            // Updated before the test for a repeat, so it ends up as the last frame of the stage,
            // while began keeps the first.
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
    // Last minus first frame gives how long the stage lasted, here about 3 seconds.
    EXPECT_NEAR(last["flock"] - began["flock"], 3, 0.2f);
    // From a spread of about 10.2 the birds must have closed to less than about 7.2 by the time
    // they start to run.
    EXPECT_LT(huddled, apart - 3) << "drawn together";
    EXPECT_NEAR(last["queue"] - began["queue"], 3, 0.2f);
    EXPECT_LT(queueTo, queueFrom - 8) << "and run up to Wai";

    Creature().Host().SetPosition({-4, 0.4f, -22});
    EXPECT_TRUE(RunUntil([&] { return nearness() < 4; }, 6)) << "and trail it";
}

}
}
