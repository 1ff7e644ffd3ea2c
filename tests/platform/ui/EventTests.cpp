/*
 * Drives the interface with made-up mouse, touch, key and pad input and checks which controls
 * respond. The fixture loads one scene with a menu, a pause button, a sign in the world and a
 * hidden dialog, and gathers the names of clicked buttons in Clicks. Input is sent first and takes
 * effect when frames run, so the tests alternate between the two. Clicks is not emptied within a
 * test, so later checks include the earlier clicks.
 */
#include "platform/input/InputMapping.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/Devices.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using namespace Devices;

class PointerLog : public Component, public PointerHandler {
public:
    // Empties the log as it returns it, so each check sees what was heard since the one before.
    std::string Take() { return std::exchange(_heard, ""); }

private:
    void OnPointerEnter(const PointerEvent&) override { _heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { _heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { _heard += "begin "; }
    void OnDrag(const PointerEvent&) override { _heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { _heard += "end "; }

    std::string _heard;
};

class EventTest : public SceneTest {
protected:
    EventTest() {
        LoadScene(R"(
            { "Name": "Camera", "Position": [0, 0, -10], "Components": [{ "Type": "Camera" }] },
            { "Name": "Sign", "Template": "Interface/WorldCanvas", "Position": [7, 3, 0],
              "Children": [{ "Name": "Marker", "Template": "Interface/HudButton" }] },
            { "Name": "C", "Template": "Interface/Canvas", "Children": [
              { "Name": "Menu", "Components": [{ "Type": "ColumnLayout" }, { "Type": "CanvasGroup" }], "Children": [
                { "Name": "Play", "Template": "Interface/Button" },
                { "Name": "Locked", "Template": "Interface/Button", "Components": [{ "Type": "Button", "Interactable": false }] },
                { "Name": "Language", "Template": "Interface/Dropdown",
                  "Components": [{ "Type": "Dropdown", "Options": ["English", "Māori", "Other"] }] },
                { "Name": "Sound", "Template": "Interface/Toggle" },
                { "Name": "Volume", "Template": "Interface/Slider", "Components": [{ "Type": "Slider", "MaxValue": 10 }] } ] },
              { "Name": "Pause", "Template": "Interface/HudButton", "Components": [{ "Type": "RectTransform", "Anchor": "Right" }] },
              { "Name": "Dialog", "Template": "Interface/Backdrop", "Active": false, "Children": [
                { "Name": "No", "Template": "Interface/Button", "Components": [{ "Type": "RectTransform", "Anchor": "TopLeft" }] },
                { "Name": "Yes", "Template": "Interface/Button", "Components": [{ "Type": "RectTransform", "Anchor": "TopRight" }] } ] } ] })");
        // Buttons in the inactive dialog can be subscribed to as well. Its Yes button is left out,
        // so a click on that would not show up in Clicks.
        for (const char* path : {"Sign/Marker", "C/Menu/Play", "C/Menu/Locked", "C/Pause", "C/Dialog/No"}) {
            At<Button>(path).Clicked.Add(this, [this, path] { Clicks += At(path).Name() + ' '; });
        }
        // Lets the layouts place the controls, whose positions Middle reads.
        RunFrames();
    }

    static Vector2 Middle(std::string_view path) { return At<RectTransform>(path).ScreenCenter(); }

    void ClickOn(std::string_view path) {
        Click(Middle(path));
        RunFrames();
    }

    /// Returns the name of what is selected afterwards.
    std::string Type(std::initializer_list<const char*> keys) {
        // One frame for each key, so that every press acts on the selection left by the one
        // before.
        for (const char* key : keys) {
            TapKey(key);
            RunFrames();
        }
        return Selection();
    }

    std::string Selection() const { return Events.Selected() ? Events.Selected()->Name() : ""; }

    EventSystem& Events = Service<EventSystem>();
    std::string Clicks;
};

TEST_F(EventTest, AClickNeedsAnUnlockedUncoveredControl) {
    for (const char* path : {"C/Menu/Play", "C/Menu/Locked", "Sign/Marker"}) ClickOn(path);
    EXPECT_EQ(Clicks, "Play Marker ");

    // The group is tried in two ways: first its controls are locked, then they are unlocked but
    // let the pointer through. Neither click may count.
    At<CanvasGroup>("C/Menu").Interactable = false;
    ClickOn("C/Menu/Play");
    At<CanvasGroup>("C/Menu").Interactable = true;
    At<CanvasGroup>("C/Menu").BlocksPointer = false;
    ClickOn("C/Menu/Play");
    At("C/Dialog").SetActive(true);
    // The dialog has to be laid out before its No button can be aimed at.
    RunFrames();
    // The backdrop takes the clicks meant for the button and the sign behind it, so No is the one
    // name added.
    for (const char* path : {"C/Pause", "Sign/Marker", "C/Dialog/No"}) ClickOn(path);
    EXPECT_EQ(Clicks, "Play Marker No ");
}

TEST_F(EventTest, EachFingerKeepsWhatItPressed) {
    auto& play = At("C/Menu/Play").AddComponent<PointerLog>();
    auto& pause = At("C/Pause").AddComponent<PointerLog>();
    Touch(1, PointerPhase::Down, Middle("C/Menu/Play"));
    Touch(2, PointerPhase::Down, Middle("C/Pause"));
    // The finger leaves the button while still pressed, so the button hears the exit and goes on
    // to receive the drag.
    Touch(1, PointerPhase::Move, {5, 5});
    RunFrames();
    EXPECT_EQ(play.Take(), "enter down exit begin drag ");
    EXPECT_EQ(pause.Take(), "enter down ");

    // The second finger still holds this button, so the third makes it hear an enter and an exit
    // but no press of its own.
    Touch(3, PointerPhase::Down, Middle("C/Pause"));
    Touch(3, PointerPhase::Up, Middle("C/Pause"));
    RunFrames();
    EXPECT_EQ(pause.Take(), "enter exit ");

    Touch(1, PointerPhase::Up, {5, 5});
    Touch(2, PointerPhase::Up, Middle("C/Pause"));
    RunFrames();
    EXPECT_EQ(play.Take(), "up end ");
    // A finger that is lifted no longer points anywhere, so an exit follows the click.
    EXPECT_EQ(pause.Take(), "up click exit ");
    EXPECT_EQ(Clicks, "Pause ");
}

TEST_F(EventTest, APressEndsWithoutAClickWhenTheFocusOrTheControlGoes) {
    auto& pause = At("C/Pause").AddComponent<PointerLog>();
    Touch(1, PointerPhase::Down, Middle("C/Pause"));
    // The finger is never lifted here, yet the button must hear an up, or it would stay pressed.
    LoseFocus();
    RunFrames();
    EXPECT_EQ(pause.Take(), "enter down exit up ");

    Touch(1, PointerPhase::Down, Middle("C/Pause"));
    Touch(2, PointerPhase::Down, Middle("C/Menu/Play"));
    // Both presses must have reached their controls before these are taken away.
    RunFrames();
    At("C/Pause").SetActive(false);
    DestroyNow(At("C/Menu"));
    Touch(1, PointerPhase::Up, Middle("C/Pause"));
    // The control this finger pressed has been destroyed, so its release has nothing to go to and
    // must do no harm.
    Touch(2, PointerPhase::Up, {5, 5});
    RunFrames();
    EXPECT_EQ(pause.Take(), "enter down exit up ");
    EXPECT_EQ(Clicks, "");
}

TEST_F(EventTest, AClickOnAControlDoesNotFire) {
    InputPlayer& player = *Service<InputMapping>().GetPlayer(0);
    player.SetMouseMapsEnabled(true);
    for (const bool onControl : {true, false}) {
        const Vector2 point = onControl ? Middle("C/Pause") : Vector2(5, 5);
        // The mouse rests on the point for a frame before it presses there.
        MoveMouse(point);
        RunFrames();
        Click(point);
        RunFrames();
        // Fire must be down exactly when the click was not on a control.
        EXPECT_NE(player.GetButtonDown("Fire"), onControl);
    }
}

TEST_F(EventTest, KeysAloneWorkEveryControl) {
    EXPECT_EQ(Type({"Down"}), "Play");
    EXPECT_TRUE(At("C/Menu/Play/Focus").IsActive());
    // Nothing lies above or to the right of Play within the menu, so the selection stays where it
    // is.
    EXPECT_EQ(Type({"Return", "Up", "Right"}), "Play");
    EXPECT_EQ(Clicks, "Play ");

    auto& language = At<Dropdown>("C/Menu/Language");
    // Down passes over the locked button. Once the list is open the arrows move within it, and
    // Escape closes it without choosing, so the value stays 0.
    EXPECT_EQ(Type({"Down", "Return", "Down", "Down", "Escape"}), "Language");
    EXPECT_EQ(language.Value(), 0);
    Type({"Return", "Down", "Return"});
    EXPECT_EQ(language.Caption->Text(), "Māori");
    EXPECT_FALSE(language.Host().Find(Dropdown::ListName));

    // On the slider, Left and Right change the value and do not move the selection.
    EXPECT_EQ(Type({"Down", "Space", "Down", "Left", "Right", "Right"}), "Volume");
    EXPECT_TRUE(At<Toggle>("C/Menu/Sound").Mark->IsActive());
    EXPECT_EQ(At<Slider>("C/Menu/Volume").Value(), 2);

    MoveMouse({5, 5});
    RunFrames();
    // The mark that shows the selection is for keys, and moving the mouse hides it.
    EXPECT_FALSE(At("C/Menu/Volume/Focus").IsActive());
}

TEST_F(EventTest, AHeldStickRepeatsEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    VirtualPad pad;
    pad.Tap("a");
    RunFrames();
    pad.SetAxis("lefty", 0.9f);
    RunSeconds(0.3f);
    EXPECT_EQ(Selection(), "Language");
    // No new push is made in this half second, so the two steps from Language by way of Sound to
    // Volume come from repeating.
    RunSeconds(0.5f);
    EXPECT_EQ(Selection(), "Volume");
    EXPECT_EQ(Clicks, "");
}

TEST_F(EventTest, TheSelectionCannotReachBehindABackdrop) {
    Type({"Down"});
    At("C/Dialog").SetActive(true);
    RunFrames();
    // Play was selected when the dialog opened. Return moves the selection into the dialog and
    // clicks neither Play nor No.
    EXPECT_EQ(Type({"Return"}), "No");
    EXPECT_EQ(Type({"Down", "Right", "Down"}), "Yes");
    EXPECT_EQ(Clicks, "");
}

TEST_F(EventTest, ControlsWithoutNavigationStayUnselected) {
    At("C/Menu").SetActive(false);
    ClickOn("C/Pause");
    // With the menu gone the pause button is the likeliest to be picked, but keys neither select
    // it nor click it a second time.
    EXPECT_EQ(Type({"W", "Space"}), "");
    EXPECT_EQ(Clicks, "Pause ");
}

TEST_F(EventTest, ThePointerDragsASliderAndPicksFromADropdown) {
    std::vector<float> values;
    At<Slider>("C/Menu/Volume").ValueChanged.Add(this, [&](float value) { values.push_back(std::round(value)); });
    Touch(1, PointerPhase::Down, Middle("C/Menu/Volume"));
    Touch(1, PointerPhase::Move, {1200, 5});
    // The slider is already at its end, so moving further reports no third value. The drag also
    // goes on although the finger has left the slider.
    Touch(1, PointerPhase::Move, {1250, 5});
    RunFrames();
    EXPECT_THAT(values, testing::ElementsAre(5, 10));

    auto& language = At<Dropdown>("C/Menu/Language");
    ClickOn("C/Menu/Language");
    ClickOn("C/Menu/Language/Dropdown List/Māori");
    EXPECT_EQ(language.Value(), 1);
    // Sound comes next after the dropdown in the menu, and the click on the list must not switch
    // it.
    EXPECT_FALSE(language.IsOpen() || At<Toggle>("C/Menu/Sound").IsOn());

    // Without room below, the list opens upwards; a press elsewhere closes it.
    language.Host().SetSiblingIndex(9);
    // The column needs a frame to move the dropdown to its end before Middle is read again.
    RunFrames();
    ClickOn("C/Menu/Language");
    EXPECT_GT(Middle("C/Menu/Language/Dropdown List").y, Middle("C/Menu/Language").y);
    Click({5, 5});
    RunFrames();
    EXPECT_FALSE(language.IsOpen());
}

}
}
