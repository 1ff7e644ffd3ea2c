/*
 * Loads small JSON scenes and checks where virtual cameras, target groups and dolly carts end up
 * once frames have run. A CameraDirector moves the View object to the winning VirtualCamera, so
 * the first test reads the result from View, while the others read the rig, group or cart itself.
 * State set through a component shows up after RunFrames or RunSeconds, which is why those calls
 * stand between a change and its checks.
 */
#include "platform/cameras/CameraDirector.h"
#include "platform/cameras/Dolly.h"
#include "platform/cameras/TargetGroup.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using VirtualCameraTest = SceneTest;

TEST_F(VirtualCameraTest, ViewGoesToTheHighestCameraWithoutJumps) {
    LoadScene(R"({"Name": "View", "Components": [{"Type": "Camera"}, {"Type": "CameraDirector"}]},
        {"Name": "A", "Position": [0, 5, 0], "Rotation": [40, 350, 0], "Components": [{"Type": "VirtualCamera", "Priority": 11}]},
        {"Name": "B", "Position": [8, 5, 0], "Rotation": [40, 70, 0], "Components": [{"Type": "VirtualCamera", "FieldOfView": 60}]},
        {"Name": "Cut", "Position": [0, 9, 0], "Components": [{"Type": "VirtualCamera", "Priority": 0, "BlendTime": 0}]})");
    SceneObject& view = At("View");
    RunFrames();
    EXPECT_THAT(view.Position(), IsNear(Vector3(0, 5, 0)));

    // B now ties with A at 11 and still wins, so among equals the camera raised last takes the
    // view.
    At<VirtualCamera>("B").SetPriority(11);
    RunSeconds(0.5f);
    // Half a second is the middle of the blend: x goes from 0 to 8 and stands at 4. The yaw goes
    // from 350 to 70 the short way through 0, 80 degrees in all, so its middle is 30.
    EXPECT_THAT(view.Position(), IsNear(Vector3(4, 5, 0), 0.01f));
    EXPECT_LT(Angle(view.Rotation(), FromEuler(40, 30, 0)), 0.1f);
    EXPECT_NEAR(At<Camera>("View").FieldOfView, 50, 0.01f);

    // Losing the target in mid-blend must not snap the view back: the return to A starts from the
    // blended place at x = 4.
    DestroyNow(At("B"));
    RunFrames();
    EXPECT_THAT(view.Position(), IsNear(Vector3(4, 5, 0), 0.02f));
    RunSeconds(1);
    EXPECT_THAT(view.Position(), IsNear(Vector3(0, 5, 0)));

    // The next camera in line has a BlendTime of 0, so a frame is enough to arrive.
    At("A").SetActive(false);
    RunFrames();
    EXPECT_THAT(view.Position(), IsNear(Vector3(0, 9, 0)));
}

TEST_F(VirtualCameraTest, FollowingABodyKeepsASteadyDistanceThroughUnevenFrames) {
    LoadScene(
        R"({"Name": "Runner", "Rotation": [0, 90, 0], "Components": [{"Type": "Rigidbody", "UseGravity": false}], "Children": [
        {"Name": "Rig", "Components": [{"Type": "VirtualCamera", "Follow": "..", "FollowOffset": [0, 9, -7],
                                        "FollowDamping": 0.25, "FixedRotation": [50, 0, 0]}]}]},
        {"Name": "Tower", "Position": [0, 5, 5], "Components": [{"Type": "VirtualCamera", "LookAt": "/Runner"}]})");
    // The difference is in world axes. Runner is turned by 90 degrees, yet the offset stays (0, 9,
    // -7), so following ignores the target's rotation.
    const auto offset = [] { return At("Runner/Rig").Position() - At("Runner").Position(); };
    RunFrames();
    EXPECT_THAT(offset(), IsNear(Vector3(0, 9, -7)));

    At<Rigidbody>("Runner").SetVelocity({6, 0, 0});
    RunSeconds(3);
    for (const double frameTime : {0.016, 0.004, 0.05, 0.011, 0.033, 0.017}) {
        FrameTime = frameTime;
        RunFrames();
        // Damping trails a steady target by speed times damping, 6 * 0.25 = 1.5 behind on x,
        // whatever the length of the frame.
        EXPECT_THAT(offset(), IsNear(Vector3(-1.5f, 9, -7), 0.001f));
    }
    EXPECT_LT(Angle(At("Runner/Rig").Rotation(), FromEuler(50, 0, 0)), 0.1f);
    EXPECT_THAT(At("Tower").Forward(), IsNear(Normalized(At("Runner").Position() - At("Tower").Position())));
}

TEST_F(VirtualCameraTest, GroupLeansTowardsMembersByTheirWeight) {
    LoadScene(R"({"Name": "Hero"}, {"Name": "Foe", "Position": [10, 0, 0]},
        {"Name": "Group", "Components": [{"Type": "TargetGroup", "Members": [{"Target": "/Hero"}, {"Target": "/Foe"}]}]})");
    struct Case {
        float Weight, Radius, Middle;
    };
    // With weights 1 and 0.25 the mean is 10 * 0.25 / 1.25 = 2. A radius of 2 at full weight
    // stretches the span to 0..12, with its middle at 6, while a weight of 0 cancels even a radius
    // of 5.
    for (const Case& test : {Case{0, 5, 0}, {0.25f, 0, 2}, {1, 0, 5}, {1, 2, 6}}) {
        At<TargetGroup>("Group").Members[1] = {At("Foe"), test.Weight, test.Radius};
        RunFrames();
        EXPECT_THAT(At("Group").Position(), IsNear(Vector3(test.Middle, 0, 0)));
    }
    DestroyNow(At("Foe"));
    RunFrames();
    EXPECT_THAT(At("Group").Position(), IsNear(Vector3()));
}

TEST_F(VirtualCameraTest, CartRidesItsPathByDistance) {
    LoadScene(
        R"({"Name": "Track", "Position": [0, 3, 0], "Components": [{"Type": "DollyPath", "Waypoints": [[0, 0, 0], [10, 0, 0], [30, 0, 0]]}]},
        {"Name": "Cart", "Components": [{"Type": "DollyCart", "Path": "/Track", "Speed": 5}]})");
    auto& path = At<DollyPath>("Track");
    RunSeconds(3);
    EXPECT_THAT(At("Cart").Position(), IsNear(Vector3(15, 3, 0), 0.01f));
    EXPECT_THAT(At("Cart").Forward(), IsNear(Direction::Right));
    RunSeconds(4);
    // Seven seconds at speed 5 would be 35, so the cart has stopped at the path's end.
    EXPECT_NEAR(At<DollyCart>("Cart").Position(), 30, 0.001f);

    // Places count in waypoints: x = 20 is halfway from waypoint 1 at 10 to waypoint 2 at 30,
    // hence 1.5.
    EXPECT_NEAR(path.FindClosestPlace({20, 0, 9}, 1), 1.5f, 1e-4f);
    EXPECT_NEAR(path.ToUnits(path.FindClosestPlace({20, 0, 9}, 16), PathUnits::Distance), 20, 0.02f);
    EXPECT_NEAR(path.ToUnits(1, PathUnits::Normalized), 1 / 3.0f, 1e-4f);

    path.SetWaypoints({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, true);
    // On a closed path -1 wraps round to the last waypoint, and the Track's own height adds the 3.
    EXPECT_THAT(path.PointAt(-1), IsNear(Vector3(4, 3, 4)));
}

}
}
