/*
 * Tests the path follower alone: arriving, being sent on, how often it asks for paths, and giving
 * up when stuck. SetUp() gives the machine a tree that just waits, so that nothing else steers it,
 * and records the time of every path that comes back.
 */
#include "characters/MachineYardTest.h"
#include "characters/ai/AiController.h"
#include "characters/ai/AiPather.h"
#include "platform/navigation/PathRequester.h"

namespace Corvantis::Ai {
namespace {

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

    // Here this is the machine's place, where the other yard tests use the same name for Wai's.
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

    // A finished destination isn't remembered as done: asking for it again starts a new move.
    Pather->MoveTo(destinations[2]);
    EXPECT_TRUE(Pather->CanMove()) << "the same point again, once it has arrived";
}

TEST_F(PatherTest, SentOnAsItArrivesItWalksTheNewWayAndDoesNotArriveOnTheOld) {
    Pather->MoveTo({-14, 0.4f, -6});
    ASSERT_TRUE(RunUntil([&] { return Pather->HasArrived(); }, 8));
    Pather->MoveTo({-20, 0.4f, -6});
    // Gives a leftover arrival from the first path the chance to show itself before the checks.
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
    // Moves the destination by 0.5, under one unit, so the next path waits for the usual pace of
    // one a second.
    Pather->MoveTo({-14.5f, 0.4f, -12});
    RunSeconds(0.9f);
    EXPECT_EQ(Answers.size(), 1u) << "less than a unit away";
    RunSeconds(0.2f);
    ASSERT_EQ(Answers.size(), 2u);
    EXPECT_NEAR(Answers[1] - first, 1, 0.05f);

    // This is 5.5 units from the last destination, so the new path comes about 0.25 seconds after
    // the previous one instead of a full second.
    Pather->MoveTo({-20, 0.4f, -12});
    RunSeconds(0.35f);
    ASSERT_EQ(Answers.size(), 3u);
    EXPECT_NEAR(Answers[2] - Answers[1], 0.25f, 0.05f) << "far away";
}

TEST_F(PatherTest, AMachineHeldAgainstAWallStopsWithoutArriving) {
    Pather->Host().SetPosition({-10.9f, 0.4f, 0});
    // Pushes the machine against the wall with a movement locked for 10 seconds, which the path
    // follower can't override, so it makes no headway.
    At<AiController>("Machine").SetWorldMovement({1, 0, 0}, 10);
    RunSeconds(0.2f);
    Pather->MoveTo({-4, 0.4f, 0});
    // Still trying after 1.9 seconds and stopped by 2.2, so it gives up after about two seconds
    // without progress.
    RunSeconds(1.9f);
    EXPECT_TRUE(Pather->CanMove());
    EXPECT_LT(Position().x, -10) << "still against the wall";
    RunSeconds(0.3f);
    EXPECT_FALSE(Pather->CanMove());
    EXPECT_FALSE(Pather->HasArrived());
}

}
}
