/*
 * Loads one scene full of widgets and works them as a player would, through touches, the mouse and
 * direct calls. It covers three kinds of stick, a slider with its readout, a picture scaled to
 * fit, a film, and a menu. The fixture loads the scene anew for each test, so what one test moves
 * or selects doesn't carry over to the next.
 */
#include "characters/touch/Joystick.h"
#include "framework/behaviours/VideoStream.h"
#include "platform/render/Texture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/Devices.h"
#include "support/SceneTest.h"
#include "ui/input/UiInput.h"
#include "ui/menus/MenuViewGroup.h"

// The yard of widgets, each seen doing its job on a screen.

namespace Corvantis::Ui {
namespace {

class WidgetYardTest : public SceneTest {
protected:
    void SetUp() override {
        LoadScene(R"({ "Name": "Yard", "Template": "Scenes/WidgetYard" })");
        RunFrames(2);
    }

    /// At that offset from the middle of the stick's third of the screen, in the canvas's units.
    void Touch(std::string_view stick, PointerPhase phase, Vector2 offset) {
        // Turns the stick's own units into screen pixels, so the cases can use the same offsets
        // wherever a stick lies. The frame that follows lets the stick handle the touch.
        Devices::Touch(1, phase, At<RectTransform>(fmt::format("Yard/Screen/{}", stick)).LocalToScreen(offset));
        RunFrames();
    }

    static Vector2 Ring(std::string_view stick) {
        return At<RectTransform>(fmt::format("Yard/Screen/{}/Ring", stick)).AnchoredPosition();
    }
};

TEST_F(WidgetYardTest, EachKindOfStickPlacesItsRingItsOwnWay) {
    // What a stick should show at each stage of one gesture. The ring's positions are offsets in
    // the canvas's units.
    struct Case {
        std::string Stick;
        Vector2 RingOnDown, RingAfterDrag, DirectionAfterDrag;
        bool RingShownWhenIdle;
    };
    // A finger goes down at (200, 100) and drags 250 to the right.
    for (const auto& [stick, ringOnDown, ringAfterDrag, direction, shownWhenIdle] :
         {Case{"Fixed", {0, 0}, {0, 0}, Normalized(Vector2(450, 100)), true},
          Case{"Floating", {200, 100}, {200, 100}, {1, 0}, false},
          Case{"Dynamic", {200, 100}, {350, 100}, {1, 0}, false}}) {
        // The direction runs from the ring to the finger. Fixed keeps its ring in the middle, so
        // (450, 100) gives about (0.98, 0.22). Floating measures from (200, 100), a drag straight
        // to the right. Dynamic pulls its ring along, leaving it 100 behind the finger at 350.
        const Joystick& joystick = At<Joystick>(fmt::format("Yard/Screen/{}", stick));
        const SceneObject& ring = At(fmt::format("Yard/Screen/{}/Ring", stick));
        EXPECT_EQ(ring.ActiveSelf(), shownWhenIdle) << stick;
        Touch(stick, PointerPhase::Down, {200, 100});
        EXPECT_TRUE(ring.ActiveSelf()) << stick;
        EXPECT_THAT(Ring(stick), IsNear(ringOnDown, 2)) << stick;
        Touch(stick, PointerPhase::Move, {450, 100});
        EXPECT_THAT(Ring(stick), IsNear(ringAfterDrag, 2)) << stick;
        EXPECT_THAT(joystick.Direction(), IsNear(direction, 0.02f)) << stick;
        // Lifting the finger clears the direction and returns the ring to its idle state, hidden
        // except for Fixed.
        Touch(stick, PointerPhase::Up, {450, 100});
        EXPECT_EQ(joystick.Direction(), Vector2()) << stick;
        EXPECT_EQ(ring.ActiveSelf(), shownWhenIdle) << stick;
    }
}

TEST_F(WidgetYardTest, TheReadoutFollowsTheSliderAndThePictureFillsTheScreensHeight) {
    EXPECT_EQ(At<Label>("Yard/Panel/Pace/Readout").Text(), "30 FPS");
    At<Slider>("Yard/Panel/Pace").SetValue(0.25f);
    EXPECT_EQ(At<Label>("Yard/Panel/Pace/Readout").Text(), "15 FPS");

    const float height = At<RectTransform>("Yard/Panel/Frame").Size().y;
    // The picture is 600 high, so a taller frame means that it really has to grow. A frame of 900
    // would give a scale of 1.5 on all three axes.
    ASSERT_GT(height, 600);
    EXPECT_THAT(At("Yard/Panel/Frame/Picture").LocalScale(), IsNear(Vector3(height / 600), 1e-4f));
}

TEST_F(WidgetYardTest, TheFilmShowsOnItsScreenOnceItPlays) {
    const RawImage& screen = At<RawImage>("Yard/Panel/Film");
    // Clear until the film plays, so no blank rectangle shows beforehand.
    EXPECT_EQ(screen.Color, Color::Clear);
    At<Video::VideoStream>("Yard/Panel/Film").Play();
    RunSeconds(0.3f);
    EXPECT_EQ(screen.Color, Color::White);
    ASSERT_TRUE(screen.Texture);
    EXPECT_EQ(screen.Texture->Pixels.Size(), Vector2Int(50, 36));
}

TEST_F(WidgetYardTest, OnlyAMarkedButtonIsSelectedWhileTheMouseIsInUse) {
    MenuViewGroup& menu = At<MenuViewGroup>("Yard/Menu");
    // Moving the mouse makes it the device in use, which holds back the usual selection when a
    // view opens.
    Devices::MoveMouse({10, 10});
    RunFrames();
    menu.SetSelectedByName("Credits");
    RunSeconds(0.5f);
    EXPECT_FALSE(UiInput::Selected());
    menu.SetSelectedByName("Main");
    RunSeconds(0.5f);
    // Main's Play button is selected even so, unlike anything in Credits.
    EXPECT_EQ(UiInput::Selected().Get(), &At<Selectable>("Yard/Menu/Main/Play"));
}

TEST_F(WidgetYardTest, ViewsKeptInABoxJoinTheMenuHidden) {
    MenuViewGroup& menu = At<MenuViewGroup>("Yard/Menu");
    EXPECT_EQ(menu.SelectedName(), "Main");
    // Help sits one level further down, inside More, yet still joins the group and starts hidden.
    EXPECT_FALSE(At("Yard/Menu/More/Help").ActiveSelf());
    // Views in the box are found by name alone, without the box in a path, and the call returns
    // the view that it selected.
    EXPECT_EQ(menu.SetSelectedByName("Credits").Get(), &At<MenuView>("Yard/Menu/More/Credits"));
    RunSeconds(0.5f);
    EXPECT_TRUE(At("Yard/Menu/More/Credits").ActiveSelf());
    EXPECT_FALSE(At("Yard/Menu/Main").ActiveSelf());
}

}
}
