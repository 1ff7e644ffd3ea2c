/*
 * Checks the velocities that a conveyor zone, an attractor and a reflector give a ball free of
 * gravity. Each row loads the ball again through Ball. Its velocity is set only after a frame or
 * more has run, which replaces whatever those frames did to it.
 */
#include "interaction/physical/Attractor.h"
#include "interaction/physical/ReflectIncomingObjects.h"
#include "interaction/physical/TriggerForceZone.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace Corvantis::Physical {
namespace {

class ForceTest : public SceneTest {
protected:
    /// A ball that does not fall, among those objects.
    static Rigidbody& Ball(Vector3 position, std::string_view others = {}) {
        LoadScene(fmt::format(R"({{ "Name": "Ball", "Position": [{}, {}, {}], "Components": [
            {{ "Type": "Rigidbody", "UseGravity": false, "Mass": 1 }}, {{ "Type": "SphereCollider", "Radius": 0.3 }} ] }}{}{})",
                              position.x, position.y, position.z, others.empty() ? "" : ",", others));
        return At<Rigidbody>("Ball");
    }
};

TEST_F(ForceTest, AConveyorSpeedsABodyUpToItsLimitAndNoFurther) {
    struct Row {
        float Speed;
        bool IsPushed;
    };
    // A body at exactly the limit still gets a push; 2.5 is beyond it.
    for (const Row row : {Row{1, true}, Row{2, true}, Row{2.5f, false}}) {
        SCOPED_TRACE(row.Speed);
        Rigidbody& ball = Ball({}, R"({ "Name": "Belt", "Components": [
            { "Type": "BoxCollider", "IsTrigger": true, "Size": [4, 4, 40] },
            { "Type": "TriggerForceZone", "IncludeMask": "Default", "Force": [0, 0, 20], "SpeedLimit": 2 } ] })");
        // The zone has to notice the ball before a push can be measured, and it may push during
        // these frames too, so the speed is set afterwards.
        RunFrames(3);
        ASSERT_EQ(At<TriggerForceZone>("Belt").Overlaps().size(), 1u);
        ball.SetVelocity({0, 0, row.Speed});
        RunFrames(1);
        EXPECT_EQ(ball.Velocity().z > row.Speed + 0.01f, row.IsPushed) << ball.Velocity().z;
    }
}

TEST_F(ForceTest, AnAttractorPullsOnlyWhatIsSlowerThanItsTopSpeed) {
    for (const float speed : {9.9f, 10.0f}) {
        SCOPED_TRACE(speed);
        Rigidbody& ball = Ball({0, 0, 3});
        SceneObject::Create("Magnet").AddComponent<Attractor>(
            [](Attractor& magnet) { magnet.AttractedLayerMask = LayerMask::Named("Default"); });
        RunFrames(1);
        // The ball flies along x while the magnet lies down the z axis, so a pull shows as
        // negative z alone. At exactly 10 there is none, unlike at the conveyor's limit.
        ball.SetVelocity({speed, 0, 0});
        RunFrames(2);
        EXPECT_EQ(ball.Velocity().z < -0.01f, speed < 10) << ball.Velocity().z;
    }
}

TEST_F(ForceTest, AReflectorTurnsBackBySoMuchOfItsReflectivityAndRepelsFromItsCentre) {
    struct Row {
        float Reflectivity;
        bool Repels;
        Vector3 Expected;
    };
    // Each result is the velocity moved towards its opposite by the reflectivity: 4 + 0.5 * (-4 -
    // 4) = 0. The repulsion of 3 along z comes on top unreflected; a half turn would have
    // cancelled it too.
    for (const Row& row : {Row{1, false, {-4, 2, 0}}, Row{0.5f, false, {0, 0, 0}}, Row{0.5f, true, {0, 0, 3}}}) {
        SCOPED_TRACE(fmt::format("{} {}", row.Reflectivity, row.Repels));
        Rigidbody& ball = Ball({0, 0, 2});
        auto& reflector = Make<ReflectIncomingObjects>([&](ReflectIncomingObjects& added) {
            added.ReflectOnEnable = false;
            added.Reflectivity = row.Reflectivity;
            added.ApplyRepulsion = row.Repels;
            added.RepulsionSpeed = 3;
        });
        RunFrames(1);
        ball.SetVelocity({4, -2, 0});
        reflector.Reflect(ball, {});
        EXPECT_THAT(ball.Velocity(), IsNear(row.Expected));
    }
}

}
}
