/*
 * Covers the parts that a machine is made of: the controller that merges movement and aim, a prop
 * held in two hands, the link between carrying and aiming, and the sleep of machines far from the
 * camera. The controller tests need just a bare component and the passing of time. The carrying
 * test plays the arena, and the hibernation tests load the machine yard and spawn scuttlers at
 * offsets from the camera's focus.
 */
#include "characters/ArenaTest.h"
#include "characters/ai/AiCharacter.h"
#include "characters/ai/AiController.h"
#include "characters/ai/AiPather.h"
#include "characters/ai/AiTwoHanded.h"
#include "characters/cameras/CameraController.h"
#include "characters/control/CarryingControllable.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectUtil.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/content/Templates.h"
#include "platform/scene/SceneLoader.h"

namespace Corvantis::Ai {
namespace {

using AiControllerTest = SceneTest;

TEST_F(AiControllerTest, MovementHoldsThroughItsLockAndGivesWayToTheAim) {
    AiController& controller = Make<AiController>();
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({0, 0, -4});

    controller.SetMovement({1, 0}, 2);
    // At 1.9 of the lock's 2 seconds, both a new movement and a single axis must be turned down.
    RunSeconds(1.9f);
    controller.SetMovement({0, 1});
    controller.SetAxis("Move Vertical", 1, 0);
    EXPECT_EQ(controller.Movement(), Vector2(1, 0)) << "locked, even against the path follower";
    RunSeconds(0.2f);
    // The lock has run out. Setting the vertical axis leaves the horizontal 1 in place, giving (1,
    // 0.5), and "Jump" doesn't touch the movement.
    controller.SetAxis("Move Vertical", 0.5f, 0);
    controller.SetAxis("Jump", 1, 0);
    EXPECT_EQ(controller.Movement(), Vector2(1, 0.5f));
    EXPECT_EQ(controller.GetAxis("Move Vertical"), 0.5f);

    controller.CanMoveWhileAiming = false;
    controller.SetAimTarget(&target, 1);
    // The movement is held back, not erased: it returns as (1, 0.5) once the aim has expired.
    EXPECT_EQ(controller.Movement(), Vector2());
    EXPECT_THAT(controller.WorldAim(), IsNear(Vector3(0, 0, -1)));
    EXPECT_EQ(controller.GetAxis("Aim Vertical"), -1);
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(controller.GetAxis("Aim Vertical"), 0) << "nothing while time stands still";
    EXPECT_EQ(controller.GetAxis("Move Horizontal"), 0);
    Time::SetScale(1);
    RunSeconds(1.1f);
    EXPECT_EQ(controller.WorldAim(), Vector3()) << "expired";
    EXPECT_FALSE(controller.AimTarget());
    EXPECT_EQ(controller.Movement(), Vector2(1, 0.5f));

    controller.SetAimTarget(&target, 0);
    RunSeconds(10);
    EXPECT_TRUE(controller.AimTarget()) << "without a duration, for ever";
    // Clears the movement but leaves the aim target alone.
    controller.Reset();
    EXPECT_EQ(controller.Movement(), Vector2());
    EXPECT_TRUE(controller.AimTarget());
}

TEST_F(AiControllerTest, AnAimAlongADirectionGivesWayToAnAimTargetAndExpires) {
    AiController& controller = Make<AiController>();
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({0, 0, -4});

    // The length of 3 is dropped, as the aim comes back as a unit direction.
    controller.SetWorldAim({3, 0, 0}, 1);
    EXPECT_THAT(controller.WorldAim(), IsNear(Vector3(1, 0, 0)));
    EXPECT_FALSE(controller.AimTarget()) << "a direction is no target";
    // Target and direction keep separate timers. The target ends at 0.5 seconds and uncovers the
    // direction, which has until 1 second, so the checks fall at 0.6 and 1.1.
    controller.SetAimTarget(&target, 0.5f);
    EXPECT_THAT(controller.WorldAim(), IsNear(Vector3(0, 0, -1))) << "the target comes first";
    RunSeconds(0.6f);
    EXPECT_THAT(controller.WorldAim(), IsNear(Vector3(1, 0, 0))) << "and the direction is left once it expires";
    RunSeconds(0.5f);
    EXPECT_EQ(controller.WorldAim(), Vector3());

    controller.SetWorldAim({0, 0, 1}, 0);
    RunSeconds(10);
    EXPECT_THAT(controller.WorldAim(), IsNear(Vector3(0, 0, 1))) << "without a duration, for ever";
    // A zero direction takes the aim away, even one that was set without an end.
    controller.SetWorldAim({}, 0);
    EXPECT_EQ(controller.WorldAim(), Vector3());
    controller.SetWorldAim({0, 0, 1}, 0);
    // Despite its name it also removes an aim along a direction.
    controller.RemoveAimTarget();
    EXPECT_EQ(controller.WorldAim(), Vector3());
}

TEST_F(AiControllerTest, ATwoHandedPropLiesInTheRightHandAndPointsToTheLeft) {
    SceneObject& left = SceneObject::Create("Left");
    SceneObject& right = SceneObject::Create("Right");
    left.SetPosition({-1, 1, 2});
    right.SetPosition({1, 1, 0});
    AiCharacter& character = Make<AiCharacter>([&](AiCharacter& made) {
        made.LeftHand = &left;
        made.RightHand = &right;
    });
    AiTwoHanded& prop = SceneObject::Create("Prop", &character.Host()).AddComponent<AiTwoHanded>();
    RunFrames();
    EXPECT_EQ(prop.Character, Ref(&character));
    EXPECT_THAT(prop.Host().Position(), IsNear(Vector3(1, 1, 0)));
    // From the right hand at (1, 1, 0) to the left at (-1, 1, 2) is (-2, 0, 2), which normalizes
    // to the direction of (-1, 0, 1).
    EXPECT_THAT(prop.Host().Forward(), IsNear(Normalized(Vector3(-1, 0, 1))));

    prop.UseRotationOffset = true;
    prop.RotationOffset = {0, 45, 0};
    // Places the prop at once, without waiting for a frame.
    prop.Apply();
    EXPECT_THAT(prop.Host().Forward(), IsNear(Vector3(0, 0, 1))) << "turned a further 45 degrees";
    right.SetPosition({3, 1, 0});
    RunFrames();
    EXPECT_THAT(prop.Host().Position(), IsNear(Vector3(3, 1, 0)));
}

using AiCarryingTest = ArenaTest;

TEST_F(AiCarryingTest, PickingUpWhatAMachineAimsAtEndsTheAim) {
    Play(R"({ "Name": "Machine", "Template": "Machines/Scuttler", "Position": [4, 0, 0],
              "Components": [{ "Type": "CarryingControllable" }] },
            { "Name": "Barrel", "Template": "Props/Barrel", "Position": [4, 0, 2] },
            { "Name": "Other", "Template": "Props/Barrel", "Position": [6, 0, 2] })");
    AiController& controller = At<AiController>("Machine");
    auto& carrying = At<Control::CarryingControllable>("Machine");
    controller.SetAimTarget(&At("Barrel"), 0);
    // Picking up something other than the aim target must leave the aim as it is, so the test
    // carries the other barrel first.
    carrying.SetCarried(At<Control::Carryable>("Other"));
    EXPECT_TRUE(controller.AimTarget());
    carrying.SetCarried(nullptr);
    carrying.SetCarried(At<Control::Carryable>("Barrel"));
    EXPECT_FALSE(controller.AimTarget());
}

/// Scuttlers on the island of the machine yard, where the camera's focus is Wai at the start.
class HibernationTest : public ArenaTest {
protected:
    void SetUp() override {
        Service<SceneLoader>().LoadNow("MachineYard");
        AwaitArrival();
        // Lets half a second pass before the camera's focus is read, as the spawn offsets are
        // measured from it.
        RunSeconds(0.5f);
        Focus = Cameras::CameraController::Instance()->Focus();
    }

    static AiCharacter& Spawn(Vector3 offset, bool pooled = false) {
        const Ref<SceneObject> original = &Templates::Load("Machines/Scuttler");
        const Ref<SceneObject> copy = pooled ? Pools::ObjectPool::GetAt(original, Focus + offset, {})
                                             : Objects::ObjectUtil::Instantiate(original, Focus + offset, {});
        return *copy->GetComponent<AiCharacter>();
    }

    // Static because Spawn() is. SetUp() sets it anew for each test.
    static inline Vector3 Focus;
};

TEST_F(HibernationTest, AMachineSleepsFromItsDistanceAcrossTheGroundAndTakesUpItsTreeOnWaking) {
    // The limit is 30 units across the ground. This one is 29.9 away on the ground but about 30.5
    // in a straight line, so it would sleep if height counted. The other stands at exactly 30 and
    // sleeps.
    AiCharacter& near = Spawn({0, 6, 29.9f});
    AiCharacter& far = Spawn({30, 0, 0});
    SceneObject& post = SceneObject::Create("Post");
    post.SetPosition(Focus + Vector3(-14, 0, -6));
    // Set before the machine falls asleep, and it must still be there when the patrol is checked
    // after waking.
    far.SetBehaviourVariable("Waypoints", std::vector<Ref<SceneObject>>{&post});
    RunFrames(3);
    EXPECT_FALSE(near.IsHibernating()) << "whatever the height";
    EXPECT_TRUE(near.Host().ActiveSelf());
    EXPECT_TRUE(far.IsHibernating());
    EXPECT_FALSE(far.Host().ActiveSelf());

    far.Host().SetPosition(Focus + Vector3(-14, 0, 0));  // Out of Wai's sight.
    RunFrames(3);
    EXPECT_FALSE(far.IsHibernating());
    ASSERT_TRUE(far.Host().ActiveSelf());
    EXPECT_TRUE(far.BehaviourTree()->IsRunning()) << "its tree runs again, from the root";
    RunSeconds(4.1f);  // It looks round where it stands first.
    EXPECT_EQ(far.GetComponent<AiPather>()->Destination(), post.Position()) << "on its patrol";
    EXPECT_TRUE(RunUntil([&] { return Distance(far.Host().Position(), post.Position()) < 1.5f; }, 4));
    // The variable has to point at this copy's avatar, or the machine would see through the eyes
    // of the object it was copied from.
    EXPECT_EQ(far.BehaviourTree()->GetVariable<Ref<SceneObject>>("Eye"), far.Avatar) << "its own, not the template's";
}

TEST_F(HibernationTest, OnlyAMachineThatItPutToSleepIsWoken) {
    // One returned to the pool while it slept, and one returned while it was awake, which then lies far away.
    AiCharacter& asleep = Spawn({35, 0, 0}, true);
    AiCharacter& awake = Spawn({5, 0, 0}, true);
    RunFrames(3);
    ASSERT_TRUE(asleep.IsHibernating());
    Pools::ObjectPool::Cleanup(&asleep.Host());
    Pools::ObjectPool::Cleanup(&awake.Host());
    // Tempts the check to treat an inactive, distant machine as one that it put to sleep itself.
    awake.Host().SetPosition(Focus + Vector3(40, 0, 0));
    RunFrames(3);

    asleep.Host().SetPosition(Focus + Vector3(3, 0, 0));
    awake.Host().SetPosition(Focus + Vector3(3, 0, 0));
    RunFrames(3);
    // Both are now within range but belong to the pool, so coming near must not switch them on.
    EXPECT_FALSE(asleep.Host().ActiveSelf());
    EXPECT_FALSE(awake.Host().ActiveSelf());

    // The pool hands a copy out again, and nothing has been forgotten by then.
    const Ref<SceneObject> again = Pools::ObjectPool::GetAt(&Templates::Load("Machines/Scuttler"), Focus, {});
    RunFrames(3);
    EXPECT_TRUE(again->ActiveSelf());
    // A copy from the pool must not carry over the sleeping state from its earlier use.
    EXPECT_FALSE(again->GetComponent<AiCharacter>()->IsHibernating());
}

}
}
