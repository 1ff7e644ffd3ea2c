/*
 * Checks how bodies move under gravity, drag, forces, friction and contacts, mostly against values
 * worked out by hand. The fixture runs one step of 0.02 s a frame, so the expected numbers include
 * the error of stepping instead of allowing for it with wide tolerances. Other tests cover
 * sleeping and waking, kinematic bodies, smooth display between steps, the refusal of values that
 * are not finite, and exact repetition of a run.
 */
#include "platform/physics/PhysicsTest.h"

namespace Corvantis {
namespace {

using testing::HasSubstr;
using MotionTest = PhysicsTest;

TEST_F(MotionTest, ThrownBodyFollowsItsParabola) {
    Rigidbody& body = AddBody({0, 0, 0});
    body.SetVelocity({3, 10, 0});
    RunSeconds(2);
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(3, 10 - 2 * G, 0), 0.001f));
    // Each step moves by the velocity at its end, which is half a step's fall more than the continuous answer.
    EXPECT_THAT(body.Position(), IsNear(Vector3(6, 20 - G * 2 * (2 + Step) / 2, 0), 0.001f));
}

TEST_F(MotionTest, DragGivesATerminalSpeedAndNeverReverses) {
    Rigidbody& falling = AddBody({0, 0, 0});
    falling.Drag = 4;
    Rigidbody& stuck = AddBody({5, 0, 0});
    stuck.Drag = 1000;
    stuck.SetVelocity({1, 0, 0});
    RunSeconds(4);
    // A step adds gravity first and then scales by 1 - Drag * Step. The speed stops changing where
    // v = (v - G * Step) * 0.92, which is -2.26.
    EXPECT_NEAR(falling.Velocity().y, -G * (1 - 4 * Step) / 4, 0.001f);
    // Here Drag * Step is 20, and a plain factor of 1 - 20 would throw the body backwards. It must
    // stop at zero, and before the body is moved, as the exact comparison shows.
    EXPECT_EQ(stuck.Position(), Vector3(5, 0, 0));
}

TEST_F(MotionTest, ForcesActForOneStep) {
    const auto addFloating = [](Vector3 position) -> Rigidbody& {
        Rigidbody& body = AddBody(position);
        body.UseGravity = false;
        body.Mass = 2;
        body.AngularDrag = 0;
        return body;
    };
    Rigidbody &pushed = addFloating({0, 0, 0}), &spun = addFloating({0, 0, 10}), &frozen = addFloating({0, 0, 20});
    Rigidbody &near = addFloating({3, 0, 30}), &far = addFloating({-6, 0, 30});
    pushed.AddForce({100, 0, 0});
    spun.AddForceAtPosition({10, 0, 0}, {0, 1, 10});
    frozen.FreezeRotation = true;
    frozen.AddForceAtPosition({10, 0, 0}, {0, 1, 20});
    // The last argument lowers the centre by 4 for the direction only: near is pushed along (3, 4)
    // / 5. The strength falls off with the true distance, 400 * (1 - 3 / 4) = 100, which gives a
    // mass of 2 a speed of 1 in one step. At distance 6, far is out of reach.
    for (Rigidbody* body : {&near, &far}) body->AddExplosionForce(400, {0, 0, 30}, 4, 4);
    // Five steps, so that a force that went on acting after the first would show as a higher
    // speed.
    RunFrames(5);

    EXPECT_THAT(pushed.Velocity(), IsNear(Vector3(1, 0, 0)));
    // The lever of 1 turns the force of 10 into a torque of -10 about z. A solid ball has the
    // inertia 0.4 * mass * radius squared = 0.2, so one step gives -1.
    EXPECT_THAT(spun.AngularVelocity(), IsNear(Vector3(0, 0, -10 * Step / (0.4f * 2 * 0.25f))));
    EXPECT_EQ(frozen.Rotation(), Quaternion());
    EXPECT_THAT(near.Velocity(), IsNear(Vector3(0.6f, 0.8f, 0)));
    EXPECT_EQ(far.Velocity(), Vector3());
}

TEST_F(MotionTest, BoxesStickOrSlideOnASlopeByTheirFriction) {
    struct Case {
        float Dynamic, Static;
        bool Slides;
    };
    const Quaternion tilt = FromEuler(0, 0, -30);
    // The slope's tangent is 0.577: a static friction of 0.5 can't hold the box, 0.65 can.
    for (const Case& test : {Case{0, 0, true}, {0.3f, 0.5f, true}, {0.3f, 0.65f, false}}) {
        Restart();
        BoxCollider& slope = AddBox(tilt * Vector3(0, -0.5f, 0), {40, 1, 10});
        slope.Host().SetRotation(tilt);
        slope.SetFriction(test.Dynamic, test.Static);
        // Half the box's height is 0.25, so at 0.249 it touches the slope from the first step and
        // doesn't drop onto it.
        Rigidbody& box = AddBody<BoxCollider>(tilt * Vector3(0, 0.249f, 0));
        box.SetRotation(tilt);
        box.Host().SetLocalScale({1, 0.5f, 1});
        box.GetComponent<Collider>()->SetFriction(test.Dynamic, test.Static);
        RunSeconds(0.5f);
        const float before = Length(box.Velocity());
        RunSeconds(1);
        // Gravity along the slope less dynamic friction, G * (sin 30 - Dynamic * cos 30): 4.9
        // without friction and 2.36 at 0.3. Over one second that is also the gain in speed.
        const float expected = test.Slides ? G * (0.5f - test.Dynamic * std::sqrt(0.75f)) : 0;
        EXPECT_NEAR(Length(box.Velocity()) - before, expected, 0.03f) << test.Static;
        EXPECT_EQ(box.IsSleeping(), !test.Slides);
    }
}

TEST_F(MotionTest, BouncyBallGivesBackItsShareOfTheSpeed) {
    // With "Maximum" the floor's own bounciness can't lower the ball's 0.5, so a speed of 8 comes
    // back as 4.
    AddFile("Rubber.json", R"({"Bounciness": 0.5, "BounceCombine": "Maximum"})");
    AddFloor();
    Rigidbody& ball = AddBody({0, 2, 0});
    ball.UseGravity = false;
    ball.GetComponent<Collider>()->SetMaterial(Assets::Load<PhysicsMaterial>("Rubber"));
    ball.SetVelocity({0, -8, 0});
    RunSeconds(0.5f);
    EXPECT_THAT(ball.Velocity(), IsNear(Vector3(0, 4, 0), 0.05f));
}

TEST_F(MotionTest, SmallFastBodiesDoNotTunnel) {
    AddBox({5, 0, 0}, {0.05f, 100, 100});
    std::vector<Rigidbody*> shots;
    for (int i = 0; i < 10; ++i) {
        // The shots move 0.4 or 1.6 a step towards a wall 0.05 thick. Their staggered starts make
        // the steps end at different distances from it, so that one lucky hit proves nothing.
        Rigidbody& shot = i % 2 ? AddBody({i * 0.043f, 0, i}) : AddBody<BoxCollider>({i * 0.043f, 0, i});
        shot.Host().SetLocalScale(Vector3(0.1f));
        shot.SetVelocity({i < 6 ? 20 : 80, 0, 0});
        shots.push_back(&shot);
    }
    RunSeconds(1);
    for (Rigidbody* shot : shots) EXPECT_LT(shot->Position().x, 5);
}

TEST_F(MotionTest, CapsuleGlidesOverTheSeamsBetweenBoxes) {
    for (int i = 0; i < 12; ++i) AddBox({i, -0.5f, 0}, {1, 1, 4}).SetFriction(0, 0);
    Rigidbody& runner = AddBody<CapsuleCollider>({0, 1, 0});
    runner.FreezeRotation = true;
    runner.GetComponent<Collider>()->SetFriction(0, 0);
    RunSeconds(0.2f);
    runner.SetVelocity({5.3f, 0, 0});
    // 90 steps at 5.3 cover about 9.5 units and so cross a seam nearly every unit, while the row
    // reaches to 11.5.
    for (int step = 0; step < 90; ++step) {
        RunFrames();
        ASSERT_THAT(runner.Velocity(), IsNear(Vector3(5.3f, 0, 0), 0.1f)) << step;
    }
}

TEST_F(MotionTest, StackSleepsUntilItIsHitOrLosesItsSupport) {
    BoxCollider& floor = AddFloor();
    Rigidbody &lower = AddBody<BoxCollider>({0, 0.6f, 0}), &upper = AddBody<BoxCollider>({0, 1.7f, 0});
    const auto asleep = [&] { return lower.IsSleeping() && upper.IsSleeping(); };
    ASSERT_TRUE(RunUntil(asleep, 4));
    EXPECT_THAT(upper.Position(), IsNear(Vector3(0, 1.5f, 0), 0.03f));

    Rigidbody& ball = AddBody({-2, 0.5f, 0});
    ball.SetVelocity({10, 0, 0});
    RunSeconds(0.5f);
    EXPECT_GT(lower.Position().x, 0.2f);
    Destroy(ball.Host());
    ASSERT_TRUE(RunUntil(asleep, 8));

    // Both boxes are asleep at this point, so they fall only if losing the floor wakes them.
    floor.SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(upper.Position().y, -3);
}

TEST_F(MotionTest, CollidersBelowABodyKeepTheirOwnLayersAndTriggerFlags) {
    AddFile("Physics.json", R"({"Ignore": {"Props": "Ground"}})");
    // The floor's top is at 1 and the foot, a ball of radius 0.5 * 2, reaches 2 below the body,
    // which therefore rests at 3. If the ghost collided it would rest at 3.5, and on the sensor at
    // 4.
    LoadScene(R"({"Name": "Floor", "Layer": "Ground", "Components": [{"Type": "BoxCollider", "Size": [9, 2, 9]}]},
        {"Name": "Body", "Position": [0, 5, 0], "Components": [{"Type": "Rigidbody", "FreezeRotation": true}], "Children": [
          {"Name": "Foot", "Position": [0, -1, 0], "Scale": 2, "Components": [{"Type": "SphereCollider"}]},
          {"Name": "Ghost", "Layer": "Props", "Position": [0, -2, 0], "Components": [{"Type": "BoxCollider"}]},
          {"Name": "Sensor", "Components": [{"Type": "SphereCollider", "Radius": 3, "IsTrigger": true}]}]})");
    RunSeconds(2);
    EXPECT_THAT(At("Body").Position(), IsNear(Vector3(0, 3, 0), 0.01f));

    Physics::IgnoreCollision(At<Collider>("Floor"), At<Collider>("Body/Foot"));
    RunSeconds(2);
    EXPECT_LT(At("Body").Position().y, -5);
}

TEST_F(MotionTest, ObjectsMoveEvenlyBetweenStepsAndTeleportAtOnce) {
    // Frames are shorter than steps here, so some frames run no step at all. The object must still
    // advance by 6 / 60 = 0.1 in each.
    FrameTime = 1.0 / 60;
    Rigidbody& body = AddBody({0, 0, 0});
    body.UseGravity = false;
    body.SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.Host().Position().x;
        // Turning the object must not pull the body back to where it is shown.
        body.Host().SetEulerAngles({0, frame, 0});
        RunFrames();
        ASSERT_NEAR(body.Host().Position().x - before, 0.1f, 0.001f);
    }
    body.Host().SetPosition({0, 50, 0});
    RunFrames();
    // The tolerance leaves room for the motion that goes on at speed 6, but not for a slide from
    // the old place.
    EXPECT_THAT(body.Host().Position(), IsNear(Vector3(0, 50, 0), 0.15f));
}

TEST_F(MotionTest, KinematicBodyStaysPutAndPushesSleepersAside) {
    AddFloor();
    Rigidbody& crate = AddBody<BoxCollider>({2, 0.5f, 0});
    // Raised by 0.1, the ram clears the floor and meets nothing but the crate.
    Rigidbody& ram = AddBody<BoxCollider>({0, 0.6f, 0});
    ram.SetKinematic(true);
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));
    for (int step = 1; step <= 100; ++step) {
        ram.Host().SetPosition({step * 0.03f, 0.6f, 0});
        RunFrames();
    }
    EXPECT_THAT(ram.Position(), IsNear(Vector3(3, 0.6f, 0)));
    // With the ram at 3, two half widths put the crate at 4 or a little less.
    EXPECT_GT(crate.Position().x, 3.8f);
}

TEST_F(MotionTest, ValuesThatAreNotFiniteAreRefused) {
    AddFloor();
    Rigidbody& body = AddBody({0, 0.5f, 0});
    RunFrames();
    const Vector3 bad(0, std::nanf(""), 0);
    const std::function<void()> attempts[] = {
        [&] { body.AddForce(bad); },
        [&] { body.AddForceAtPosition(Direction::Up, bad); },
        [&] { body.AddExplosionForce(Infinity, {}, 5); },
        [&] {
            body.SetVelocity({Infinity, 0, 0});
        },
        [&] { body.SetAngularVelocity(bad); },
        [&] { body.SetPosition(bad); },
        [&] { body.Host().SetPosition(bad); },
        [&] { body.Host().SetEulerAngles(bad); },
        [&] { EXPECT_FALSE(Physics::Raycast(bad, Direction::Down)); },
    };
    for (const auto& attempt : attempts) {
        attempt();
        // A bad value that was stored, not refused, would do its harm in this step.
        RunFrames();
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("refused")));
        EXPECT_THAT(body.Host().Position(), IsNear(Vector3(0, 0.5f, 0), 0.01f));
    }
}

TEST_F(MotionTest, RunsRepeatExactly) {
    const auto tumble = [this] {
        Restart();
        AddFloor();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 30; ++i) {
            const Vector3 position(i % 3 * 0.4f, 1 + i, i % 4 * 0.3f);
            bodies.push_back(i % 2 ? &AddBody<BoxCollider>(position) : &AddBody<CapsuleCollider>(position));
        }
        RunSeconds(4);
        std::vector<Vector3> positions;
        for (Rigidbody* body : bodies) positions.push_back(body->Position());
        return positions;
    };
    const std::vector<Vector3> first = tumble();
    // Compared without a tolerance: the same setup must give the same bits.
    EXPECT_EQ(tumble(), first);
    for (const Vector3& position : first) EXPECT_TRUE(position.y > 0.45f && position.y < 5) << position.y;
}

}
}
