/*
 * Runs the scene for a while and checks that the wind manager turns its own object, sets the
 * strength of the wind zone beside it, and never falls below its base values once noise is on.
 */
#include "support/SceneTest.h"
#include "world/wind/WindManager.h"

namespace Corvantis::Wind {
namespace {

using WindTest = SceneTest;

TEST_F(WindTest, TheWindTurnsItsObjectAndOnlyGustsAddToItsBase) {
    LoadScene(R"({ "Name": "Wind", "Components": [{ "Type": "WindZone" },
        { "Type": "WindManager", "DirectionBase": 90, "DirectionNoiseOctaves": 0, "StrengthBase": 2, "StrengthNoiseOctaves": 0 }] })");
    RunSeconds(1);
    WindManager& wind = At<WindManager>("Wind");
    EXPECT_EQ(wind.Direction(), 90);
    EXPECT_EQ(At<WindZone>("Wind").Strength, 2);
    // A direction of 90 points along positive x, so a strength of 2 gives (2, 0, 0).
    EXPECT_THAT(wind.Vector(), IsNear(Vector3(2, 0, 0), 1e-4f));
    EXPECT_THAT(At("Wind").Forward(), IsNear(Direction::Right, 1e-4f));

    wind.DirectionNoiseOctaves = wind.StrengthNoiseOctaves = 2;
    for (int second = 0; second < 20; ++second) {
        RunSeconds(0.5f);
        EXPECT_GE(wind.Direction(), 90) << second;
        // Noise may turn the wind up to 7.5 past its base; the last term leaves room for rounding.
        EXPECT_LE(wind.Direction(), 90 + 7.5f + 1e-3f) << second;
        EXPECT_GE(wind.Strength(), 2) << second;
        EXPECT_NEAR(Length(wind.Vector()), wind.Strength(), 1e-4f) << second;
    }
}

}
}
