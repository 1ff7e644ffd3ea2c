/*
 * Drives dialogs, credits, a highlight and voice lines through a small scene and checks what is
 * shown and what the callbacks report. A test passes a JSON fragment to Load, which puts those
 * components on the object "Test"; the test then finds them there with At. The managers are
 * reached through their instances, so Load has to come first. Time moves on through RunSeconds,
 * RunFrames and RunUntil, which makes the order of actions and waits part of what is tested.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/Devices.h"
#include "support/SceneTest.h"
#include "ui/dialogs/DialogCharacter.h"
#include "ui/dialogs/DialogCredits.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DialogShower.h"
#include "ui/showers/UiHighlight.h"
#include "ui/voice/VoiceLineManager.h"

namespace Corvantis::Ui::Dialogs {
namespace {

using testing::ElementsAre;

class DialogTest : public SceneTest {
protected:
    // The fragment lands inside the "Components" array of "Test", so it must be a comma-separated
    // list of objects, or empty. The voice canvas also carries the progress manager and the 100 by
    // 40 "Target" that the highlight frames.
    static void Load(const std::string& components) {
        LoadScene(R"({ "Name": "Shell", "Template": "Interface/Shell" },
            { "Name": "Voices", "Components": [{ "Type": "Canvas" }, { "Type": "VoiceLineManager" }, { "Type": "ProgressManager" }],
              "Children": [{ "Name": "Target", "Components": [{ "Type": "RectTransform", "Size": [100, 40] }] }] },
            { "Name": "Test", "Components": [)" +
                  components + "] }");
    }
    static DialogManager& Manager() { return *DialogManager::Instance(); }
};

TEST_F(DialogTest, OneShowsAtATimeAndReportsOnce) {
    Load("");
    std::vector<Dialog::Result> results;
    // The callback opens another dialog while the first is still reporting, so the manager has to
    // accept a new dialog from inside a result callback.
    const Ref<DialogYesNo> quit = Manager().ShowYesNo("DialogQuit", [&](Dialog::Result result) {
        results.push_back(result);
        Manager().ShowOk("DialogDifficultyLocked");
    });
    EXPECT_EQ(quit->Title->Text(), "QUIT");
    // A second dialog is refused while one is up: the returned reference is empty, and its
    // callback fails the test if it is ever called.
    EXPECT_FALSE(Manager().ShowOk("DialogQuit", [](Dialog::Result) { ADD_FAILURE(); }));

    // With the time scale at zero, the waits below pass only if dialogs run on unscaled time.
    Time::SetScale(0);
    RunSeconds(0.2f);
    // This press, 0.2 s after opening, must go unheeded. Escape then answers No, and the press on
    // the closed dialog must add nothing, so the list holds a single No.
    quit->Yes();
    RunSeconds(0.1f);
    Devices::TapKey("Escape");
    RunFrames();
    quit->Yes();
    EXPECT_THAT(results, ElementsAre(Dialog::Result::No));

    RunSeconds(0.5f);
    EXPECT_TRUE(Manager().Current().As<DialogOk>()->OkButton->IsSelected());
    Manager().Close(Dialog::Result::OK);
    // Showing counts as recent at 0.9 s after the close and no longer at 1.1 s.
    RunSeconds(0.9f);
    EXPECT_TRUE(Manager().ShowingRecently());
    RunSeconds(0.2f);
    EXPECT_FALSE(Manager().ShowingRecently());
}

TEST_F(DialogTest, ACharacterSpeaksByCharactersAndWholeTags) {
    Load(R"({ "Type": "CharacterDialogShower", "Dialog": "Interface/Dialogs/Character", "Message": "ā*ēi*\nou" })");
    At<DialogShower>("Test").Show();
    const Ref<DialogCharacter> dialog = Manager().Current().As<DialogCharacter>();
    // Starting with an empty string keeps back() valid and stops a label that is still blank from
    // being recorded twice.
    std::vector<std::string> texts{""};
    ASSERT_TRUE(RunUntil([&] {
        if (dialog->Message->Text() != texts.back()) texts.push_back(dialog->Message->Text());
        return dialog->OkButton->Host().IsActive();
    }));
    EXPECT_THAT(texts,
                ElementsAre("", "<alpha=#00>ĀĒI", "Ā<color=#FFD54A><alpha=#00>ĒI", "Ā<color=#FFD54A>Ē<alpha=#00>I",
                            "Ā<color=#FFD54A>ĒI</color>", "", "<alpha=#00>OU", "OU"));
    // The parts add up to 0.5 + 0.3 + 2 + 0.5 = 3.3 s, counted from the start of the test's clock.
    EXPECT_NEAR(Time::Now(), 0.5f + 6 * 0.05f + 2 + 0.5f, 0.1f);
}

TEST_F(DialogTest, CreditsTurnTheirPagesAndSkipAfterACooldown) {
    Load(R"({ "Type": "UiShowDialog", "Prefab": "Interface/Dialogs/Credits" })");
    At<UiShowDialog>("Test").Show();
    const auto pageAfterSkip = [&](float seconds) {
        Manager().Current().As<DialogCredits>()->Skip();
        RunSeconds(seconds);
        return FindComponent<Credit>()->Host().SiblingIndex();
    };
    // A skip right after opening leaves page 0 in place, one 0.6 s later turns to page 1, and 12.5
    // s after the third the pages are back at 0.
    EXPECT_EQ(pageAfterSkip(0.6f), 0);
    EXPECT_EQ(pageAfterSkip(0.1f), 1);
    EXPECT_EQ(pageAfterSkip(12.5f), 0);
}

TEST_F(DialogTest, AHighlightFollowsProgressAndShowsOnce) {
    Load(
        R"({ "Type": "UiHighlightShower", "Prefab": "Interface/Highlight", "TargetName": "Target", "ShowOnProgress": true,
              "ShowOnProgressId": "Near", "CloseOnProgress": true, "CloseOnProgressId": "Done" })");
    UiHighlightShower& shower = At<UiHighlightShower>("Test");
    Progress::ProgressManager& progress = *Progress::ProgressManager::Instance();
    progress.Increment("Near", 0.6f);
    // Maximizing to the 0.6 already reached adds nothing; the next increment makes 1.2, which is
    // enough to show the highlight.
    progress.Maximize("Near", 0.6f);
    progress.Increment("Other");
    EXPECT_FALSE(shower.IsShowing());
    progress.Increment("Near", 0.6f);
    const Ref<UiHighlight> frame = shower.Showing();
    EXPECT_THAT(frame->GetComponent<RectTransform>()->Size(), IsNear(Vector2(120, 48)));

    progress.Increment("Done");
    progress.Increment("Near");
    EXPECT_FALSE(shower.IsShowing());
    RunSeconds(1);
    EXPECT_FALSE(frame);
}

TEST_F(DialogTest, ANewLineReplacesTheBubbleAndClosesByItself) {
    Load(
        R"({ "Type": "VoiceLineShower", "Speaker": "Interface/Voices/Bubble", "Line": { "Message": "Kia ora" }, "ShowOnEnable": true })");
    VoiceLineShower& shower = At<VoiceLineShower>("Test");
    VoiceLineManager& voices = *VoiceLineManager::Instance();
    int closings = 0, changes = 0;
    shower.OnClosed.Add(this, [&] { ++closings; });
    voices.OnChanged.Add(this, [&] { ++changes; });
    // ShowOnEnable has put the first line up before the handlers were added, so its arrival is not
    // among the counted changes.
    RunSeconds(5);
    EXPECT_EQ(voices.Current()->Message->Text(), "KIA ORA");
    EXPECT_EQ(voices.Current()->Bubble->Size().x, voices.Current()->BubbleMinWidth);

    const Ref<VoiceLineSpeaker> second = voices.Show(shower.Speaker, {}, {.Message = std::string(60, 'w')});
    RunSeconds(0.5f);
    EXPECT_EQ(voices.Current(), second);
    EXPECT_EQ(second->Bubble->Size().x, second->BubbleMaxWidth);
    EXPECT_EQ(closings, 1);
    // Replacing a line counts as one change, not as a close and a show; the second change is the
    // new line running out.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(RunUntil([&] { return !voices.Showing(); }));
    EXPECT_EQ(changes, 2);
}

}
}
