/*
 * Checks how a homing shot turns and speeds up, how a hovering body is held above the ground, and
 * which creature a filtered wall lets through. Scenes are written as JSON, run for a set time and
 * then measured. In the seeker tests Launch must come first, because Velocity reads the Shot that
 * it loads.
 */
#include "characters/ArenaTest.h"
#include "interaction/targeting/TargetSeeker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "support/SceneTest.h"

namespace Corvantis::Targeting {
namespace {

class SeekerTest : public SceneTest {
protected:
    /// A shot moving along x, and a target ahead of it along z, far enough not to be reached.
    TargetSeeker& Launch(float acceleration) {
        // Braces are doubled because the text goes through fmt. At no more than 5 units a second,
        // the shot covers at most an eighth of the 40 units in one second.
        LoadScene(fmt::format(R"({{ "Name": "Target", "Position": [0, 0, 40] }},
            {{ "Name": "Shot", "Components": [{{ "Type": "Rigidbody", "UseGravity": false }},
                {{ "Type": "SphereCollider", "Radius": 0.2, "IsTrigger": true }},
                {{ "Type": "TargetSeeker", "AngularSpeed": 90, "Speed": 5, "Acceleration": {} }} ] }})",
                              acceleration));
        auto& seeker = At<TargetSeeker>("Shot");
        seeker.SetTarget(&At("Target"));
        At<Rigidbody>("Shot").SetVelocity({3, 0, 0});
        return seeker;
    }
    static Vector3 Velocity() { return At<Rigidbody>("Shot").Velocity(); }
};

TEST_F(SeekerTest, ASeekerTurnsAtItsAngularSpeedAndChangesSpeedOnlyByItsAcceleration) {
    struct Row {
        float Acceleration;
        float Speed;
    };
    // Starting from 3, one second gives 3 + 0, 3 + 1, and 3 + 10 held to the limit of 5.
    for (const Row row : {Row{0, 3}, Row{1, 4}, Row{10, 5}}) {
        SCOPED_TRACE(row.Acceleration);
        Launch(row.Acceleration);
        RunSeconds(0.5f);
        // Half a second at 90 degrees a second: halfway round to the target.
        EXPECT_NEAR(Angle(Velocity(), Vector3(1, 0, 0)), 45, 3);
        RunSeconds(0.5f);
        EXPECT_NEAR(Length(Velocity()), row.Speed, 0.1f);
        EXPECT_NEAR(Angle(Velocity(), At("Target").Position() - At("Shot").Position()), 0, 6);
    }
}

TEST_F(SeekerTest, ASeekerWhoseTargetIsGoneFliesOnAsItWas) {
    Launch(10);
    RunSeconds(0.3f);
    // By now it has turned about 27 of the 90 degrees, so any further turning would show.
    const Vector3 last = Velocity();
    Destroy(&At("Target"));
    RunSeconds(1);
    EXPECT_THAT(Velocity(), IsNear(last, 0.01f));
}

TEST_F(SeekerTest, AGroundFollowerIsLiftedToItsHeightInOneStep) {
    LoadScene(R"({ "Name": "Floor", "Layer": "Ground", "Position": [0, -0.5, 0],
                   "Components": [{ "Type": "BoxCollider", "Size": [10, 1, 10] }] },
        { "Name": "Drone", "Position": [0, 0.2, 0], "Components": [{ "Type": "Rigidbody", "UseGravity": false },
            { "Type": "GroundFollowing", "MinElevation": 0.5 }] })");
    // The floor's top is at -0.5 + 0.5 = 0, so the drone must rise from 0.2 to 0.5.
    RunSeconds(0.1f);
    EXPECT_NEAR(At("Drone").Position().y, 0.5f, 0.001f);
}

using ColliderFilterTest = ArenaTest;

TEST_F(ColliderFilterTest, OnlyACreatureOfAListedElementPassesThroughTheFilteredWall) {
    Play(R"({ "Name": "Veil", "Position": [4, 1, 0], "Components": [{ "Type": "BoxCollider", "Size": [0.2, 2, 8] },
        { "Type": "QuorvelColliderFilter", "IgnoredElements": ["Fire"] }] })");
    Devices::SetKey("D", true);
    RunSeconds(3);
    EXPECT_LT(Position().x, 4) << "Wai is held";
    // The key stays down, so the push that the wall stopped now carries the other creature
    // through.
    Choose(Creatures::Element::Fire);
    RunSeconds(2);
    EXPECT_GT(Position().x, 5) << "Ahi passes";
    Devices::SetKey("D", false);
}

}
}
