/*
 * Checks where a shadow sprite lands under its caster and how strong it is. The fixture's scene
 * has three flat colliders and a caster whose child carries both the sprite and the shadow, so a
 * test moves the caster, lets time run and then reads the child's position and alpha.
 */
#include "support/SceneTest.h"
#include "world/shadows/Shadow.h"

namespace Corvantis::Shadows {
namespace {

/// Ground at height 2 around the origin and at -0.25 and -0.5 further along x, seen from above.
class ShadowTest : public SceneTest {
protected:
    ShadowTest() {
        LoadScene(R"(
            { "Name": "Camera", "Position": [10, 30, 0], "Rotation": [90, 0, 0], "Components": [{ "Type": "Camera" }] },
            { "Name": "Hill", "Layer": "Ground", "Position": [0, 1.5, 0], "Components": [{ "Type": "BoxCollider", "Size": [4, 1, 4] }] },
            { "Name": "Shallows", "Layer": "Ground", "Position": [10, -0.75, 0], "Components": [{ "Type": "BoxCollider", "Size": [4, 1, 4] }] },
            { "Name": "Deep", "Layer": "Ground", "Position": [20, -1, 0], "Components": [{ "Type": "BoxCollider", "Size": [4, 1, 4] }] },
            { "Name": "Caster", "Position": [0, 3.25, 0], "Children": [{ "Name": "Shadow", "Rotation": [90, 0, 0], "Components": [
                { "Type": "SpriteRenderer", "Color": "#00000080" }, { "Type": "Shadow", "GroundMask": "Ground" }] }] })");
    }

    static float Alpha() { return At<SpriteRenderer>("Caster/Shadow").Color.a; }
};

TEST_F(ShadowTest, ItFadesWithTheHeightAboveTheGroundAndWithTheDepthOfTheGround) {
    struct Case {
        Vector3 Caster;
        float Height, Fade;
    };
    // The colliders' tops lie at 2, -0.25 and -0.5. Over the hill, a caster 1.25 up halves the
    // shadow and one 0.4 up leaves it whole. Over the low ground the shadow is expected at 0.01
    // rather than just above the collider, and its fade drops from 0.5 to 0 as the ground sinks
    // from -0.25 to -0.5.
    for (const Case& expected : {Case{{0, 3.25f, 0}, 2.01f, 0.5f}, Case{{0, 2.4f, 0}, 2.01f, 1},
                                 Case{{10, 0.25f, 0}, 0.01f, 0.5f}, Case{{20, 0.25f, 0}, 0.01f, 0}}) {
        At("Caster").SetPosition(expected.Caster);
        RunSeconds(2);
        EXPECT_THAT(At("Caster/Shadow").Position(), IsNear(Vector3(expected.Caster.x, expected.Height, 0), 1e-4f));
        EXPECT_NEAR(Alpha(), expected.Fade * 128 / 255.0f, 0.01f) << fmt::format("{}", expected.Caster);
    }
    EXPECT_THAT(At("Caster/Shadow").Forward(), IsNear(Direction::Down, 1e-4f));
}

TEST_F(ShadowTest, ShowingFadesInFromNothingAndHidingAtOnceTakesEffectInTheSameFrame) {
    At("Caster").SetPosition({0, 2.4f, 0});
    RunSeconds(2);
    Shadow& shadow = At<Shadow>("Caster/Shadow");
    // The shadow has settled at 128 / 255, about 0.5, so a value under 0.2 right after this call
    // shows that the fade starts over.
    shadow.Show();
    RunFrames();
    EXPECT_LT(Alpha(), 0.2f);
    RunSeconds(1);
    EXPECT_NEAR(Alpha(), 128 / 255.0f, 0.01f);

    shadow.Hide(true);
    RunFrames();
    EXPECT_EQ(Alpha(), 0);
}

}
}
