/*
 * Checks what damage looks like and who hears of it: the colour of a crate when hit, blinking or
 * killed, the events a parent raises as its children die, and the colour that a renderer's
 * material slot receives. The fixture loads the crate for the first test; the other two load a
 * scene of their own and find its objects by name.
 */
#include "interaction/damage/Damageable.h"
#include "interaction/effects/DamageFeedback.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace Corvantis::Effects {
namespace {

using Damage::Damageable;

class DamageFeedbackTest : public SceneTest {
protected:
    DamageFeedbackTest() {
        LoadScene(R"({ "Name": "Crate", "Components": [
            { "Type": "Damageable", "DefaultVulnerability": 1 }, { "Type": "MeshRenderer" },
            { "Type": "DamageColored", "DefaultColor": "#FFFFFF00", "DamageColorDuration": 0.2, "InvulnerableColor": "#0000FF" }] })");
    }

    static Color Shown() { return At<DamageColored>("Crate").Color(); }
};

TEST_F(DamageFeedbackTest, AHitFlashesButNotOnAnInvulnerableThingUnlessItIsAKill) {
    Damageable& crate = At<Damageable>("Crate");
    RunFrames();
    crate.Damage(10);
    RunFrames();
    EXPECT_EQ(Shown(), Color::Red);
    RunSeconds(0.25f);
    EXPECT_EQ(Shown(), Color(1, 1, 1, 0));

    crate.SetInvulnerable(true);
    std::string blinks;
    // Each colour is read before its frame runs, so the first mark shows that the blinking starts
    // as soon as it is switched on: six frames blue, six not, twice over.
    for (int frame = 0; frame < 24; ++frame, RunFrames()) blinks += Shown() == Color::Blue ? 'x' : '.';
    EXPECT_EQ(blinks, "xxxxxx......xxxxxx......");
    crate.SetInvulnerable(false);
    RunSeconds(0.3f);
    crate.Damage(10);
    RunFrames();
    EXPECT_EQ(Shown(), Color::Red);
    RunSeconds(0.3f);

    crate.SetInvulnerable(true);
    RunSeconds(0.15f);
    // No frame runs between these calls and their checks: the plain hit brings no red, while the
    // kill paints the crate red at once, though it is still invulnerable.
    crate.Damage(10);
    EXPECT_NE(Shown(), Color::Red);
    crate.Kill();
    EXPECT_EQ(Shown(), Color::Red);
}

TEST_F(DamageFeedbackTest, AllChildrenAreDestroyedOnlyWithTheLast) {
    LoadScene(R"({ "Name": "Plant", "Components": [{ "Type": "DamageChildrenListener" }],
        "Children": [{ "Name": "A", "Components": [{ "Type": "Damageable" }] }, { "Name": "B", "Components": [{ "Type": "Damageable" }] },
                     { "Name": "C", "Components": [{ "Type": "Damageable" }] }] })");
    RunFrames();
    std::string heard;
    DamageChildrenListener& plant = At<DamageChildrenListener>("Plant");
    plant.Destroyed.Add(this, [&] { heard += 'd'; });
    plant.AllChildrenDestroyed.Add(this, [&] { heard += 'A'; });
    for (const char* child : {"Plant/A", "Plant/B", "Plant/C"}) At<Damageable>(child).Kill();
    EXPECT_EQ(heard, "dddA");
}

// Red at half its value, and then everything at half: a quarter of red at half alpha.
TEST_F(DamageFeedbackTest, AColouredMaterialShowsItsAdjustedColourAndLeavesItsSlotOutWhileThatIsClear) {
    LoadScene(R"({ "Name": "Lamp", "Components": [
        { "Type": "MeshRenderer", "Materials": ["Materials/Lit", "Materials/Glow"] },
        { "Type": "Colored", "DefaultColor": "#FF0000" },
        { "Type": "ColoredMaterial", "MaterialIndex": 1, "HideWhenTransparent": true, "ColorAdjust": true,
          "ColorHsvScale": [1, 1, 0.5], "ColorOverallScale": 0.5 }] })");
    RunFrames();
    Renderer& lamp = At<Renderer>("Lamp");
    // A copy, since the renderer's own list loses an entry while the slot is left out, and the
    // later comparison needs the full one.
    const std::vector<Ref<Material>> materials = lamp.Materials;
    const auto shown = [&] { return lamp.SlotProperties(1).GetColor("_Color").value_or(Color::Black).ToVector(); };
    EXPECT_THAT(shown(), IsNear(Vector4(0.25f, 0, 0, 0.5f), 0.001f));

    // An alpha of 0 stays 0 when halved, so the second material goes and only the first remains.
    At<Colored>("Lamp").SetColor(Color(0, 0, 1, 0));
    EXPECT_THAT(lamp.Materials, testing::ElementsAre(materials[0]));
    At<Colored>("Lamp").SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(lamp.Materials, materials);
    EXPECT_THAT(shown(), IsNear(Vector4(0, 0.25f, 0, 0.5f), 0.001f));
    EXPECT_EQ(At<ColoredMaterial>("Lamp").Color(), Color(0, 1, 0, 1)) << "it keeps the colour as it was given";
}

}
}
