/*
 * Checks components that act on an object's motion: one turns a model towards its parent's
 * velocity or a target, the other clears a pooled body's motion. The facing tests count turns
 * frame by frame or wait until the rotation has settled, then compare directions. The pooling test
 * switches the object off and on again, as a pool would.
 */
#include "framework/behaviours/Facing.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using BodyBehaviourTest = SceneTest;

TEST_F(BodyBehaviourTest, FacingTurnsToTheMotionOrATargetOnceInItsInterval) {
    LoadScene(R"({"Name": "Fish", "Components": [{"Type": "Rigidbody", "UseGravity": false}],
                  "Children": [{"Name": "Model", "Components": [{"Type": "Facing", "OffsetRotation": [90, 0, 0]}]}]})");
    SceneObject& model = At("Fish/Model");
    At<Rigidbody>("Fish").SetVelocity({3, 0, 0});
    int turns = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const Quaternion before = model.LocalRotation();
        RunFrames();
        // Adds 1 for each frame that changed the rotation. 4 turns in 20 frames means one in every
        // five.
        turns += model.LocalRotation() != before;
    }
    EXPECT_EQ(turns, 4);
    RunSeconds(3);
    // The offset of 90 degrees about x tips the model, so its up axis points along the motion.
    EXPECT_THAT(model.Up(), IsNear(Direction::Right, 0.01f));

    auto& facing = At<Facing>("Fish/Model");
    facing.Target = SceneObject::Create("Bait");
    // The fish has moved along +x by now, so the new bait lies behind it, to the left.
    EXPECT_THAT(facing.GetFacingDirection(), IsNear(Direction::Left));
    facing.Target->SetPosition(model.Position() + Vector3(0.3f, 0, 0));
    // At a distance of only 0.3 the target's direction is not used, and the result is Forward
    // rather than Right.
    EXPECT_THAT(facing.GetFacingDirection(), IsNear(Direction::Forward));
}

TEST_F(BodyBehaviourTest, FacingWithoutAnIntervalTurnsEveryFrame) {
    LoadScene(R"({"Name": "Bait", "Position": [0, 0, 5]},
                 {"Name": "Fish", "Components": [{"Type": "Facing", "Target": "/Bait", "FrameInterval": 0}]})");
    // The bait starts straight ahead of the fish, so it has to move aside for a turn to be
    // visible.
    At("Bait").SetPosition({5, 0, 0});
    RunSeconds(3);
    EXPECT_THAT(At("Fish").Forward(), IsNear(Direction::Right, 0.01f));
}

TEST_F(BodyBehaviourTest, PooledBodyComesBackAtRest) {
    LoadScene(R"({"Name": "Stone", "Components": [{"Type": "Rigidbody"}, {"Type": "PooledRigidbody"}]})");
    auto& body = At<Rigidbody>("Stone");
    body.SetAngularVelocity({1, 2, 3});
    // Lets gravity add linear speed, so both velocities have something to clear.
    RunSeconds(0.5f);
    body.Host().SetActive(false);
    body.Host().SetActive(true);
    EXPECT_EQ(body.Velocity(), Vector3());
    EXPECT_EQ(body.AngularVelocity(), Vector3());
}

}
}
