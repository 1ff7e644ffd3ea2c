/*
 * Feeds made-up keyboard, mouse, touch and gamepad events into the input system and checks what
 * game code reads. The events change the raw device state in InputDevices, and InputMapping turns
 * that into named actions and axes for each player. RunFrames must follow an event before the
 * actions are read, because down and up states belong to a frame or a physics step.
 */
#include "platform/input/InputMapping.h"
#include "platform/input/internal/InputEvents.h"
#include "support/Devices.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using namespace Devices;
using testing::ElementsAre;
using testing::HasSubstr;

class InputTest : public SceneTest {
protected:
    // Raw shows keys and pointers as the devices report them, Player the actions bound to them, so
    // a test can compare the two for one event.
    InputDevices& Raw = Service<InputDevices>();
    InputPlayer& Player = *Service<InputMapping>().GetPlayer(0);
};

/// Notes what each phase sees of "Jump": D for down, U for up.
class JumpWatcher : public Component {
public:
    std::string InSteps, InFrames;

private:
    void PhysicsUpdate() override { Note(InSteps); }
    void Update() override { Note(InFrames); }

    static void Note(std::string& seen) {
        const InputPlayer& player = *Service<InputMapping>().GetPlayer(0);
        // Up is noted before Down, so an old release seen together with a new press reads "UD". A
        // '?' marks a press reported while the button does not count as held.
        if (player.GetButtonUp("Jump")) seen += 'U';
        if (player.GetButtonDown("Jump")) seen += player.GetButton("Jump") ? 'D' : '?';
    }
};

TEST_F(InputTest, EachPhaseSeesABriefPressOnceAtAnyFrameRate) {
    // A slow frame may hold several physics steps and a fast one none. A press must be neither
    // repeated in the first case nor lost in the second, though the key is up again before the
    // frame runs.
    for (const double framesPerSecond : {12, 60, 240}) {
        FrameTime = 1 / framesPerSecond;
        const JumpWatcher& watcher = Make<JumpWatcher>();
        for (int press = 0; press < 3; ++press) {
            TapKey("Space");
            RunFrames(13);
        }
        EXPECT_EQ(watcher.InSteps, "DUDUDU") << framesPerSecond;
        EXPECT_EQ(watcher.InFrames, "DUDUDU") << framesPerSecond;
    }
}

TEST_F(InputTest, APressWhileTimeStandsStillNeverReachesAPhysicsStep) {
    const JumpWatcher& watcher = Make<JumpWatcher>();
    // Frames go on while physics steps stop. The press is dropped for the steps rather than saved
    // up, so a jump pressed in a pause does not happen after it.
    Time::SetScale(0);
    RunFrames();
    TapKey("Space");
    RunFrames(3);
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_EQ(watcher.InSteps, "");
    EXPECT_EQ(watcher.InFrames, "DU");
}

TEST_F(InputTest, KeysPullAnAxisAndOppositesCancel) {
    SetKey("A", true);
    SetKey("Left", true);
    SetKey("Escape", true);
    RunFrames();
    // Two keys pulling the same way give -1 and not -2.
    EXPECT_EQ(Player.GetAxis("Move Horizontal"), -1);
    EXPECT_TRUE(Raw.GetKeyDown(KeyCode::Escape) && Raw.AnyButtonDown());
    EXPECT_EQ(Raw.LastActiveController().Type(), ControllerType::Keyboard);
    EXPECT_FALSE(Player.GetButton("No such action"));

    SetKey("D", true);
    RunFrames();
    // D outweighs neither A nor Left: one key against two still cancels to 0.
    EXPECT_EQ(Player.GetAxis("Move Horizontal"), 0);
    EXPECT_TRUE(Raw.GetKey(KeyCode::Escape));
    EXPECT_FALSE(Raw.GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, MouseButtonsNeedTheirMapsEnabled) {
    SetMouseButton(MouseButton::Right, true);
    RunFrames();
    EXPECT_FALSE(Player.GetButton("Special"));
    // The button went down earlier and is still held, and that is enough once the maps are on.
    Player.SetMouseMapsEnabled(true);
    RunFrames();
    EXPECT_TRUE(Player.GetButton("Special"));
}

TEST_F(InputTest, MousePointsBecomePixelsFromTheBottom) {
    // The window is 640 by 360 points but 1280 by 720 pixels, so (100, 60) doubles to (200, 120).
    // Counted from the bottom, y becomes 720 - 120 = 600.
    FeedInputEvent({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 60}}, {640, 360}, {1280, 720});
    EXPECT_EQ(Raw.MousePosition(), Vector2(200, 600));
}

TEST_F(InputTest, APadSteersPastItsRoundDeadZone) {
    VirtualPad pad;
    pad.SetAxis("leftx", 0.15f);
    RunFrames();
    EXPECT_EQ(Player.GetAxis("Move Horizontal"), 0);
    // A tilt inside the dead zone does not make the pad the active device, so a drifting stick
    // cannot take over from the keyboard.
    EXPECT_NE(Raw.LastActiveController().Type(), ControllerType::Joystick);

    pad.SetAxis("lefty", -0.6f);
    pad.SetAxis("righttrigger", 1);
    RunFrames();
    // The stick at (0.15, 0.6) has length 0.618. A dead zone of 0.2 leaves (0.618 - 0.2) / 0.8 =
    // 0.523, shared out by direction as 0.127 and 0.507. The x that was ignored alone now counts,
    // since the zone is measured on the whole stick. Up is negative on the pad and positive on the
    // axis.
    EXPECT_NEAR(Player.GetAxis("Move Vertical"), 0.507f, 0.005f);
    EXPECT_NEAR(Player.GetAxis("Move Horizontal"), 0.127f, 0.005f);
    EXPECT_TRUE(Player.GetButtonDown("Fire"));
    EXPECT_FALSE(Player.GetButton("Special") || Raw.AnyButtonDown());
    EXPECT_EQ(Raw.LastActiveController().Type(), ControllerType::Joystick);
}

TEST_F(InputTest, APadRumblesAndLetsGoWhenUnplugged) {
    // Optional, so that reset() can unplug the pad in the middle of the test.
    std::optional<VirtualPad> pad(std::in_place);
    pad->SetButton("a", true);
    RunFrames();
    ASSERT_TRUE(Player.GetButtonDown("Jump"));
    InputController& controller = *Player.LastActiveController(ControllerType::Joystick);
    controller.SetVibration(1, 1.7f);
    // The 1 picks the second motor, and a strength of 1.7 is held to full speed.
    EXPECT_THAT(pad->MotorSpeeds, ElementsAre(0, 0xFFFF));

    pad.reset();
    RunFrames();
    // The reference outlives the pad, and rumbling an unplugged controller does nothing.
    controller.SetVibration(1, 0.5f);
    EXPECT_TRUE(Player.GetButtonUp("Jump"));
    EXPECT_EQ(Player.JoystickCount(), 0);
    EXPECT_FALSE(controller.IsEnabled());

    // A pad plugged in later goes to the player without further setup.
    pad.emplace().Tap("start");
    RunFrames();
    EXPECT_TRUE(Player.GetButtonDown("Pause"));
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    VirtualPad pad;
    pad.SetAxis("rightx", 1);
    SetKey("Space", true);
    Touch(7, PointerPhase::Down, {10, 10});
    RunFrames();
    // The releases themselves would go to another window, so whatever is held has to be let go
    // here or it would stay pressed.
    LoseFocus();
    RunFrames();
    EXPECT_TRUE(Player.GetButtonUp("Jump"));
    EXPECT_EQ(Player.GetAxis("Aim Horizontal"), 0);
    EXPECT_EQ(Raw.TouchCount(), 0);
    EXPECT_FALSE(Raw.GetKey(KeyCode::Space) || Raw.IsPointerHeld());
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndTheMouseMayBeOne) {
    Raw.SetTouchSupported(true);
    Player.SetMouseMapsEnabled(true);
    Touch(900, PointerPhase::Down, {10, 10});
    Touch(901, PointerPhase::Down, {20, 10});
    Touch(900, PointerPhase::Up, {10, 10});
    MoveMouse({30, 40});
    SetMouseButton(MouseButton::Left, true);
    RunFrames();

    std::vector<int32_t> ids;
    for (const PointerChange& change : Raw.PointerChanges()) ids.push_back(change.Id);
    // The fingers get 0 and 1, the first lifts from 0, and the mouse takes the freed 0. Moving the
    // mouse before the press adds no change.
    EXPECT_THAT(ids, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(Raw.TouchCount(), 2);
    EXPECT_EQ(Raw.MousePosition(), Vector2(30, 40));
    EXPECT_TRUE(Raw.IsPointerHeld());
    // With touch supported the left button acts as a finger, so it does not fire even though the
    // mouse maps are on.
    EXPECT_FALSE(Player.GetButton("Fire"));
}

TEST_F(InputTest, PadsAreSharedOutAndBadBindingsAreNamed) {
    InputBindings bindings;
    bindings.Players = 2;
    // The misspelt key is reported by name, but the rest of the binding keeps working, as the pad
    // press below shows.
    bindings.Actions = {{.Name = "Jump", .Keys = {"Spacebar"}, .Pad = {"a"}}};
    InputMapping& mapping = Service<InputMapping>();
    mapping.SetBindings(bindings);
    EXPECT_THAT(TakeProblems(), testing::Contains(HasSubstr("'Spacebar'")));

    VirtualPad first, second;
    // Pads go to the players in the order they are plugged in, so the second belongs to player 1.
    second.Tap("a");
    RunFrames();
    EXPECT_FALSE(mapping.GetPlayer(0)->GetButtonDown("Jump"));
    EXPECT_TRUE(mapping.GetPlayer(1)->GetButtonDown("Jump"));
}

}
}
