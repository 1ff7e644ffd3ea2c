/*
 * Checks how a Groundable and the GroundUtil queries find ground below a point, on boxes or on the
 * bare terrain level. The fixture loads the boxes and one thing to move among them. One test moves
 * the thing and runs frames before reading its state; the other calls the queries directly.
 */
#include "support/SceneTest.h"
#include "world/ground/GroundUtil.h"
#include "world/ground/Groundable.h"

namespace Corvantis::Ground {
namespace {

/// No terrain, so the terrain's height is 0 everywhere. A ledge whose top is at 2 lies around the origin, and two
/// slopes of 44 and 46 degrees at x = 20 and x = 40 rise through 0.72 above their centres.
class GroundTest : public SceneTest {
protected:
    GroundTest() {
        LoadScene(R"(
            { "Name": "Ledge", "Layer": "Ground", "Position": [0, 1.5, 0], "Components": [{ "Type": "BoxCollider", "Size": [10, 1, 10] }] },
            { "Name": "Gentle", "Layer": "Ground", "Position": [20, 0, 0], "Rotation": [0, 0, 44], "Components": [{ "Type": "BoxCollider", "Size": [10, 1, 10] }] },
            { "Name": "Steep", "Layer": "Ground", "Position": [40, 0, 0], "Rotation": [0, 0, 46], "Components": [{ "Type": "BoxCollider", "Size": [10, 1, 10] }] },
            { "Name": "Thing", "Children": [{ "Name": "Origin", "Position": [0, 1, 0] }],
              "Components": [{ "Type": "Groundable", "Origin": "./Origin", "GroundMask": "Ground" }] })");
    }

    static Groundable& Thing() { return At<Groundable>("Thing"); }
};

TEST_F(GroundTest, ThingsStandOnTheTerrainWithinTheToleranceAndElsewhereByTheirProbe) {
    struct Case {
        Vector3 Feet;
        bool Grounded, OnTerrain;
    };
    const float gentle = 0.5f / std::cos(44 * DegreesToRadians), steep = 0.5f / std::cos(46 * DegreesToRadians);
    // The Origin is 1 above the feet, so over the ledge's top at 2 the probe must reach 1.24 down
    // (2.24 + 1 - 2) but not 1.26.
    for (const Case& expected : {
             Case{{-20, 0.2f, 0}, true, true},
             Case{{-20, -0.2f, 0}, true, true},
             Case{{-20, 0.3f, 0}, false, false},
             Case{{0, 2.24f, 0}, true, false},
             Case{{0, 2.26f, 0}, false, false},
             Case{{20, gentle + 0.1f, 0}, true, false},
             Case{{40, steep + 0.1f, 0}, false, false},
         }) {
        At("Thing").SetPosition(expected.Feet);
        RunSeconds(0.1f);
        EXPECT_EQ(Thing().Grounded(), expected.Grounded) << fmt::format("{}", expected.Feet);
        EXPECT_EQ(Thing().IsOnTerrain(), expected.OnTerrain) << fmt::format("{}", expected.Feet);
        EXPECT_EQ(Thing().IsOnPlatform(), expected.Grounded && !expected.OnTerrain) << fmt::format("{}", expected.Feet);
        if (expected.OnTerrain) {
            EXPECT_THAT(Thing().GroundNormal(), IsNear(Direction::Up));
            // Every terrain case stands at x = -20, and the point lies at height 0 even with the
            // feet at 0.2 or -0.2.
            EXPECT_THAT(Thing().GroundPoint(), IsNear(Vector3(-20, 0, 0)));
        }
    }
    // These read the last case, on the steep box: the slope is reported although the thing is not
    // grounded.
    EXPECT_NEAR(Thing().GroundSlope(), 46, 0.1f);
    EXPECT_NEAR(Thing().AltitudeAboveLiquid(), steep + 0.6f, 1e-4f);
}

TEST_F(GroundTest, TheDownwardProbeStartsAtAFixedHeight) {
    EXPECT_THAT(GroundUtil::GetPointOnGround({0, -30, 1}), IsNear(Vector3(0, 2, 1), 1e-4f));
    EXPECT_NEAR(GroundUtil::GetElevationAt({0, 5, 1}), 3, 1e-4f);
    EXPECT_EQ(GroundUtil::GetElevationAt({-20, 7, 0}), 7);
    // The ledge's underside is at 1.5 - 0.5 = 1, just above this point, and faces down.
    EXPECT_THAT(GroundUtil::GetNormalAt({0, 0, 0}, 1), IsNear(Direction::Down, 1e-4f));

    // The top is now at 51.5, above the probe's start, so the point comes back unchanged.
    At("Ledge").SetPosition({0, 51, 0});
    EXPECT_THAT(GroundUtil::GetPointOnGround({0, 60, 1}), IsNear(Vector3(0, 60, 1)));

    // The box must not climb onto its own top, about 0.695 above its centre.
    GroundUtil::SnapToGround(At("Gentle"), 1);
    EXPECT_THAT(At("Gentle").Position(), IsNear(Vector3(20, 0, 0)));
}

}
}
