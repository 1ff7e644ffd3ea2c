/*
 * Drives screen widgets through their public calls and checks their state at chosen moments: views
 * that cross-fade, selection by pad, vibration, the task tray, screen flashes and rating stars.
 * Tests load a small scene, act, then run for times picked to fall just before or after a change.
 * Some stop the game's clock first, to show that the interface keeps its own time.
 */
#include "gameflow/settings/SettingsManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Devices.h"
#include "support/SceneTest.h"
#include "ui/effects/UiScreenFlash.h"
#include "ui/input/UiInput.h"
#include "ui/menus/MenuViewGroup.h"
#include "ui/menus/UiStatus.h"
#include "ui/widgets/UiRatingStars.h"

namespace Corvantis::Ui {
namespace {

using ScreenTest = SceneTest;

// The delays overlap on purpose. First fades over 0.2 seconds and is switched off at 0.3, while
// Second waits until 0.5 and is fully there at 0.75.
constexpr const char* TwoViews = R"({ "Name": "Screen", "Template": "Interface/Canvas",
    "Components": [{ "Type": "MenuViewGroup", "Initial": "./First" }],
    "Children": [
      { "Name": "First", "Components": [{ "Type": "CanvasGroup" },
          { "Type": "MenuView", "HideDelay": 0.3, "FadeOutDuration": 0.2, "Selectable": "./Go" }],
        "Children": [{ "Name": "Go", "Template": "Interface/Button" }] },
      { "Name": "Second", "Active": false, "Components": [{ "Type": "CanvasGroup" },
          { "Type": "MenuView", "ShowDelay": 0.5, "FadeInDuration": 0.25 }] }] })";

TEST_F(ScreenTest, ViewsCrossFadeInRealTime) {
    LoadScene(TwoViews);
    RunSeconds(1.1f);
    // Stops game time, so that only changes made in real time can still go on.
    Time::SetScale(0);
    MenuViewGroup& group = At<MenuViewGroup>("Screen");
    const CanvasGroup& second = At<CanvasGroup>("Screen/Second");

    group.TrySetSelectedByName("Second");
    // Asked for while the views are changing, First is refused. The unknown name after it changes
    // nothing either, so Second stays selected.
    group.TrySetSelectedByName("First");
    group.SelectByName("Nothing");
    EXPECT_EQ(group.SelectedName(), "Second");
    // At 0.25 seconds First has faded out but is still active; at 0.45 it is off and Second hasn't
    // begun; at 0.8 Second is complete.
    RunSeconds(0.25f);
    EXPECT_TRUE(At("Screen/First").IsActive());
    EXPECT_EQ(At<CanvasGroup>("Screen/First").Alpha, 0);
    RunSeconds(0.2f);
    EXPECT_FALSE(At("Screen/First").IsActive());
    EXPECT_EQ(second.Alpha, 0);
    EXPECT_FALSE(second.Interactable);
    RunSeconds(0.35f);
    EXPECT_EQ(second.Alpha, 1);
    EXPECT_TRUE(second.Interactable);
}

TEST_F(ScreenTest, OnlyAPadIsGivenASelectionUnasked) {
    LoadScene(TwoViews);
    RunSeconds(1);
    EXPECT_FALSE(UiInput::IsUiSelected());

    Devices::VirtualPad pad;
    // Using the pad is what brings the selection.
    pad.Tap("x");
    RunFrames(3);
    EXPECT_TRUE(At<Button>("Screen/First/Go").IsSelected());
    // While the pad is in use, a cleared selection is given back within a frame.
    UiInput::SetSelection(nullptr);
    RunFrames();
    EXPECT_TRUE(At<Button>("Screen/First/Go").IsSelected());
}

TEST_F(ScreenTest, AVibrationStopsTheMotorOfTheOneThatItReplaces) {
    InputController& pad = Service<InputDevices>().ReportPadPlugged([](float, float) {});
    InputPlayer& player = UiInput::PlayerHolding(pad);
    UiInput::Vibrate(player, 0, 0.5f, 1);
    RunSeconds(0.1f);
    // Both values are out of range and are brought within it: motor 5 becomes motor 1, and
    // strength 1.7 becomes 1. The first motor stops although its own second isn't over.
    UiInput::Vibrate(player, 5, 1.7f, 0.2f);
    EXPECT_EQ(pad.Vibration(0), 0);
    EXPECT_EQ(pad.Vibration(1), 1);
    // The vibration must end after its 0.2 seconds even with game time stopped.
    Time::SetScale(0);
    RunSeconds(0.3f);
    EXPECT_EQ(pad.Vibration(1), 0);
}

TEST_F(ScreenTest, TheTrayShowsTheNewestRunningTask) {
    LoadScene(R"({ "Name": "Shell", "Template": "Interface/Shell" })");
    RunFrames();
    UiStatus& status = *UiStatus::Instance();
    const Promise<bool> saving, sending;
    status.AddTask(saving, "Saving");
    status.AddTask(sending, "Sending");
    // The same promise again doesn't count as a newer task, so the tray goes on showing the second
    // one.
    status.AddTask(saving, "Again");
    RunSeconds(0.3f);
    EXPECT_EQ(status.Message->Text(), "sending");
    EXPECT_EQ(status.Tray->LocalPosition().y, 0);

    sending.Resolve(true);
    RunFrames();
    EXPECT_EQ(status.Message->Text(), "saving");
    // A rejected task ends just as a resolved one does, which leaves nothing to show.
    saving.Reject("no room");
    RunSeconds(0.3f);
    EXPECT_FALSE(status.Tray->IsActive());
}

TEST_F(ScreenTest, AFlashFollowsTheSettingAndYieldsToAStrongerOne) {
    LoadScene(
        R"({ "Name": "Flash", "Components": [{ "Type": "Image", "Enabled": false }, { "Type": "UiScreenFlash" }] })");
    Settings::SettingsManager::Instance()->Data().SetScreenFlashScale(0.5f);
    const Image& image = At<Image>("Flash");
    UiScreenFlash::Instance()->Flash(Color::Red, 0.2f, 1, true);
    // At 0.8 this is weaker than the red flash still running at 1, so it is ignored. Once the red
    // has ended, the same call works.
    UiScreenFlash::Instance()->Flash(Color::Blue, 0.2f, 0.8f, true);
    EXPECT_EQ(image.Color, Color::Red * 0.5f);
    RunSeconds(0.3f);
    EXPECT_FALSE(image.IsEnabled());
    UiScreenFlash::Instance()->Flash(Color::Blue, 0.2f, 0.8f, true);
    EXPECT_TRUE(image.IsEnabled());
}

TEST_F(ScreenTest, RatingsRoundDownToHalfStarsAndAreNamedByTheLastFullOne) {
    LoadScene(R"({ "Name": "Stars", "Template": "Interface/Hud/Stars" })");
    UiRatingStars& stars = At<UiRatingStars>("Stars");
    const auto filled = [&] {
        return Vector3(stars.Stars[0]->Fill->FillAmount, stars.Stars[1]->Fill->FillAmount,
                       stars.Stars[2]->Fill->FillAmount);
    };
    // Three stars at 0.99 make 2.97, which rounds down to 2.5. The stars are still empty after 0.9
    // seconds because the animation waits out its delay of 1.
    stars.AnimateToRating(0.99f, 1);
    RunSeconds(0.9f);
    EXPECT_THAT(filled(), IsNear(Vector3(0)));
    RunSeconds(2.5f);
    EXPECT_THAT(filled(), IsNear(Vector3(1, 1, 0.5f)));

    // The lowest rating still fills one star. Otherwise 0.5 gives 1.5 stars and 0.7 gives 2.1,
    // rounded down to 2.
    for (const auto& [rating, fill, name] : {std::tuple(0.0f, Vector3(1, 0, 0), "RatingGood"),
                                             {0.5f, {1, 0.5f, 0}, "RatingGood"},
                                             {0.7f, {1, 1, 0}, "RatingGreat"},
                                             {1.0f, {1, 1, 1}, "RatingPerfect"}}) {
        stars.SetRating(rating);
        EXPECT_THAT(filled(), IsNear(fill)) << rating;
        EXPECT_EQ(stars.Name()->Key, name);
    }
}

}
}
