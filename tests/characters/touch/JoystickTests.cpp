/*
 * Puts an on-screen joystick on a canvas, moves a simulated finger over it and reads the resulting
 * direction or the place of its ring. Load() builds the scene with the extra fields of each test
 * and has to come before Touch(), which turns canvas offsets into screen points and runs a frame
 * so that the stick can react. With a ring radius of 100, an offset divided by 100 gives the
 * expected direction.
 */
#include "characters/touch/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "support/Devices.h"
#include "support/SceneTest.h"

namespace Corvantis::Ui {
namespace {

class JoystickTest : public SceneTest {
protected:
    /// It covers the screen, and its ring has a radius of 100.
    Joystick& Load(std::string_view fields) {
        // Doubled braces are literal ones for the formatter. The single empty pair takes the
        // caller's fields, which must be valid members of the joystick's JSON object.
        LoadScene(fmt::format(R"({{ "Name": "Canvas", "Template": "Interface/Canvas", "Children": [
          {{ "Name": "Stick", "Components": [{{ "Type": "RectTransform", "AnchorMin": 0, "AnchorMax": 1 }}, {{ "Type": "CanvasGroup" }},
               {{ "Type": "VariableJoystick", "Background": "./Ring", "Handle": "./Ring/Knob", {} }}],
             "Children": [{{ "Name": "Ring", "Components": [{{ "Type": "RectTransform", "Size": 200 }}],
                             "Children": [{{ "Name": "Knob", "Components": [{{ "Type": "RectTransform" }}] }}] }}] }}] }})",
                              fields));
        RunFrames(2);
        return At<Joystick>("Canvas/Stick");
    }

    /// At that offset from the middle of the screen, in the canvas's units.
    void Touch(PointerPhase phase, Vector2 offset) {
        Devices::Touch(1, phase, At<RectTransform>("Canvas/Stick").LocalToScreen(offset));
        RunFrames();
    }

    static Vector2 Ring() { return At<RectTransform>("Canvas/Stick/Ring").AnchoredPosition(); }
};

TEST_F(JoystickTest, AFixedStickHasADeadZoneAndALimit) {
    Joystick& stick = Load(R"("DeadZone": 0.2)");
    Touch(PointerPhase::Down, {15, 0});
    // 15 of 100 is 0.15, below the dead zone of 0.2, so it counts as nothing.
    EXPECT_EQ(stick.Direction(), Vector2());
    Touch(PointerPhase::Move, {50, 0});
    // Beyond the dead zone the value is not rescaled: 50 of 100 stays 0.5.
    EXPECT_THAT(stick.Direction(), IsNear(Vector2(0.5f, 0), 0.02f));
    Touch(PointerPhase::Move, {-300, 400});
    // The offset is 500 long, so it is cut to length 1 and keeps its angle.
    EXPECT_THAT(stick.Direction(), IsNear(Vector2(-0.6f, 0.8f), 0.02f));
    Touch(PointerPhase::Up, {-300, 400});
    EXPECT_EQ(stick.Direction(), Vector2());

    stick.SetInteractible(false);
    Touch(PointerPhase::Down, {50, 0});
    EXPECT_FALSE(stick.Active());
}

TEST_F(JoystickTest, SnappingGivesEightDirections) {
    const Joystick& stick = Load(R"("SnapX": true, "SnapY": true)");
    Touch(PointerPhase::Down, {});
    // The offsets lie at about 80, 60 and 170 degrees. Close to an axis the smaller part is
    // dropped, and a diagonal gives 1 on both axes, so its length is more than 1.
    for (const auto& [offset, snapped] :
         {std::pair<Vector2, Vector2>{{17, 98}, {0, 1}}, {{50, 87}, {1, 1}}, {{-98, 17}, {-1, 0}}}) {
        Touch(PointerPhase::Move, offset);
        EXPECT_EQ(stick.Direction(), snapped);
    }
}

TEST_F(JoystickTest, ADynamicRingComesToTheFingerFollowsItAndGoesHome) {
    Load(R"("JoystickType": "Dynamic")");
    Touch(PointerPhase::Down, {200, 100});
    EXPECT_THAT(Ring(), IsNear(Vector2(200, 100), 2));
    Touch(PointerPhase::Move, {450, 100});
    // The finger is 250 from the ring's middle, so the ring is dragged until it trails by its
    // radius: 450 - 100 = 350.
    EXPECT_THAT(Ring(), IsNear(Vector2(350, 100), 2));
    Touch(PointerPhase::Up, {450, 100});
    EXPECT_EQ(Ring(), Vector2());
}

}
}
