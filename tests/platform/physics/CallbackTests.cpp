/*
 * Checks which trigger and collision callbacks reach the two sides of a contact, and in what
 * order. A probe on each object adds one bracket per event to a string, so a whole history can be
 * compared with text such as "()(". The usual start is a weightless ball inside a box trigger; a
 * test then changes something, runs physics steps and reads both strings. Changes made between
 * steps show in the strings after the next step, and some tests make theirs from inside a
 * callback.
 */
#include "platform/core/Random.h"
#include "platform/physics/PhysicsTest.h"

namespace Corvantis {
namespace {

class TouchProbe : public Component {
public:
    std::string Heard;
    int Stays = 0;
    Collision Impact;
    std::function<void(Collider& other)> Entered;

private:
    void OnTriggerEnter(Collider& other) override {
        // The mark goes in before Entered runs, because Entered may disable or destroy the very
        // object this probe sits on.
        Heard += "(";
        if (Entered) Entered(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider&) override { Heard += ")"; }
    void OnCollisionEnter(const Collision& collision) override {
        Heard += "[";
        // Keeps a copy, so that a test can still look at the impact many steps later, when the
        // contact has ended.
        Impact = collision;
    }
    void OnCollisionExit(const Collision&) override { Heard += "]"; }
};

class CallbackTest : public PhysicsTest {
protected:
    /// A weightless ball in a trigger.
    void Build() {
        // Tests call Build several times, and each round needs fresh probes with empty strings.
        Restart();
        Zone = AddBox({}, {4, 4, 4});
        Zone->SetTrigger(true);
        Ball = AddBody({});
        Ball->UseGravity = false;
        ZoneProbe = Zone->Host().AddComponent<TouchProbe>();
        BallProbe = Ball->Host().AddComponent<TouchProbe>();
    }

    Ref<BoxCollider> Zone;
    Ref<Rigidbody> Ball;
    Ref<TouchProbe> ZoneProbe, BallProbe;
};

TEST_F(CallbackTest, EntriesAndExitsComeInPairsHoweverAnOverlapEnds) {
    // Each switch ends the overlap when given false and restores it when given true. The ball and
    // the zone both belong at the origin, and 50 is far outside the zone's half size of 2.
    const std::function<void(bool)> switches[] = {
        [&](bool on) {
            Ball->Host().SetPosition({on ? 0 : 50, 0, 0});
        },
        [&](bool on) {
            Zone->Host().SetPosition({on ? 0 : 50, 0, 0});
        },
        [&](bool on) { Ball->Host().SetActive(on); },
        [&](bool on) { Zone->Host().SetActive(on); },
        [&](bool on) { Zone->SetEnabled(on); },
        [&](bool on) { Ball->SetDetectCollisions(on); },
        [&](bool on) { Ball->Host().SetLayer(on ? 0 : LayerFromName("Effects")); },
        [&](bool on) { Physics::IgnoreCollision(*Zone, *Ball->GetComponent<Collider>(), !on); },
    };
    for (const auto& set : switches) {
        SCOPED_TRACE(&set - switches);
        Build();
        // Being disabled must not cost a component its callbacks: this probe is expected to hear
        // the same as the enabled one.
        BallProbe->SetEnabled(false);
        RunFrames(50);
        EXPECT_TRUE(Ball->IsSleeping());
        // The first of the 50 steps brings the entry and the other 49 a stay each, even those in
        // which the ball sleeps.
        EXPECT_EQ(ZoneProbe->Stays, 49);
        for (const auto& [on, heard] : {std::pair(false, "()"), {true, "()("}}) {
            set(on);
            RunFrames();
            EXPECT_EQ(ZoneProbe->Heard, heard);
            EXPECT_EQ(BallProbe->Heard, heard);
        }
    }
}

TEST_F(CallbackTest, ObjectReusedBetweenTwoStepsLeavesAndEntersAgain) {
    Build();
    RunFrames();
    Ball->Host().SetActive(false);
    Ball->Host().SetActive(true);
    RunFrames();
    EXPECT_EQ(ZoneProbe->Heard, "()(");
}

TEST_F(CallbackTest, EitherSideMayBeDestroyedInACallback) {
    for (const bool byZone : {false, true}) {
        for (const bool itself : {false, true}) {
            Build();
            const Ref<TouchProbe> actor = byZone ? ZoneProbe : BallProbe;
            // If the ball's probe acts on the other side (byZone and itself both false), the ball
            // survives; if it acts on itself, the zone does. The zone's probe works the other way
            // round.
            const Ref<TouchProbe> survivor = byZone == itself ? BallProbe : ZoneProbe;
            actor->Entered = [=](Collider& other) { DestroyNow(itself ? actor->Host() : other.Host()); };
            RunFrames(3);
            EXPECT_FALSE(ZoneProbe && BallProbe);
            // Which side is told first is left open, so the survivor may have missed the entry. It
            // must hear neither an exit nor a stay.
            EXPECT_THAT(survivor->Heard, testing::AnyOf("", "("));
            EXPECT_EQ(survivor->Stays, 0);
        }
    }
}

TEST_F(CallbackTest, EveryEntryGetsItsExitThroughRandomChanges) {
    AddFloor();
    std::vector<Ref<TouchProbe>> probes;
    const auto meddle = [&] {
        SceneObject& object = probes[Random::Range(0, static_cast<int32_t>(probes.size()))]->Host();
        Rigidbody& body = *object.GetComponent<Rigidbody>();
        // Three changes in four switch things on or make them solid and dynamic, so that enough
        // contacts arise.
        const bool mostly = Random::Value() < 0.75f;
        switch (Random::Range(0, 7)) {
            case 0: return object.SetActive(mostly);
            case 1: return body.SetDetectCollisions(mostly);
            case 2: return body.SetKinematic(!mostly);
            case 3: return body.SetEnabled(mostly);
            case 4: return object.GetComponent<Collider>()->SetTrigger(!mostly);
            case 5: return object.SetLocalScale(Vector3(Random::Range(0.0f, 2.0f)));
            default: return object.SetPosition(Random::InsideUnitSphere() * 2.0f + Direction::Up);
        }
    };
    for (int i = 0; i < 24; ++i) {
        Rigidbody& body = i % 3 == 0   ? AddBody({})
                          : i % 3 == 1 ? AddBody<BoxCollider>({})
                                       : AddBody<CapsuleCollider>({});
        probes.push_back(body.Host().AddComponent<TouchProbe>());
        // Meddling from inside a callback changes objects while the step's other callbacks are
        // still being handed out.
        probes.back()->Entered = [&](Collider&) { meddle(); };
    }
    for (int step = 0; step < 500; ++step) {
        for (int i = 0; i < 4; ++i) meddle();
        RunFrames();
    }
    // Ends whatever overlaps are left; the frame after it delivers their exits.
    for (const Ref<TouchProbe> probe : probes) probe->Host().SetActive(false);
    RunFrames();

    for (const Ref<TouchProbe> probe : probes) {
        const auto count = [&](char mark) { return std::ranges::count(probe->Heard, mark); };
        // The product is above zero only if the probe has entered both a trigger and a collision,
        // so the equal counts below can't pass as 0 and 0.
        EXPECT_GT(count('(') * count('['), 0);
        EXPECT_EQ(count('('), count(')'));
        EXPECT_EQ(count('['), count(']'));
    }
}

TEST_F(CallbackTest, ShotThatPutsItselfAwayHitsOnlyOnce) {
    Build();
    // A second trigger around the same point: having left in the first callback, the ball must not
    // enter this one too.
    AddBox({}, {1, 1, 1}).SetTrigger(true);
    BallProbe->Entered = [&](Collider&) { Ball->Host().SetActive(false); };
    RunFrames(3);
    EXPECT_EQ(BallProbe->Heard, "()");
}

TEST_F(CallbackTest, TriggersAreExactShapesAndCatchFastBodies) {
    Build();
    Zone->Host().SetEulerAngles({0, 45, 0});
    // The turned zone's faces are 2 from its middle along the diagonals. The ball is 3.25 away,
    // less its radius 0.5, so 2.75: outside, though the bounding boxes overlap. The capsule's 2.40
    // - 0.5 = 1.90 is inside.
    Ball->SetPosition({2.3f, 0, 2.3f});
    AddBody<BoxCollider>({-2.3f, 0, 2.3f}).SetKinematic(true);
    AddBody<CapsuleCollider>({-1.7f, 0, -1.7f}).SetKinematic(true);
    AddBox({}, {1, 1, 1});
    RunFrames();
    EXPECT_EQ(ZoneProbe->Heard, "(") << "only the capsule";

    Build();
    Zone->SetSize({0.02f, 4, 4});
    Ball->Host().SetLocalScale(Vector3(0.1f));
    Ball->SetPosition({-1, 0, 0});
    // At 0.4 a step the ball goes from x = -0.2 to 0.2, past a zone 0.02 thick, without
    // overlapping it at the end of a step.
    Ball->SetVelocity({20, 0, 0});
    RunFrames(10);
    EXPECT_EQ(ZoneProbe->Heard, "()");
}

TEST_F(CallbackTest, CollisionsTellEachSideWhereAndHowFast) {
    Build();
    Zone->SetTrigger(false);
    Ball->SetPosition({1, 3, 0});
    Ball->SetVelocity({0, -3, 0});
    RunSeconds(1);
    Ball->SetVelocity({0, 3, 0});
    RunSeconds(0.2f);

    for (const auto& [probe, up] : {std::pair(BallProbe, 1.0f), {ZoneProbe, -1.0f}}) {
        EXPECT_EQ(probe->Heard, "[]");
        // The velocity is the other side's less one's own: 0 - (-3) = 3 for the falling ball, -3 -
        // 0 = -3 for the zone. The normal points towards the side that is told.
        EXPECT_THAT(probe->Impact.RelativeVelocity, IsNear(Vector3(0, 3 * up, 0)));
        ASSERT_EQ(probe->Impact.Contacts().size(), 1u);
        EXPECT_THAT(probe->Impact.Contacts()[0].Point, IsNear(Vector3(1, 2, 0), 0.07f));
        EXPECT_THAT(probe->Impact.Contacts()[0].Normal, IsNear(Vector3(0, up, 0), 0.001f));
    }
    EXPECT_EQ(ZoneProbe->Impact.Body, Ball);
    EXPECT_EQ(BallProbe->Impact.Collider, Zone);
}

}
}
