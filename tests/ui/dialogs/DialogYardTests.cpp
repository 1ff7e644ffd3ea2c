/*
 * Shows the elder's dialog from the yard scene and checks its voice, its missing close button and
 * that it closes unaided.
 */
#include "platform/audio/AudioClip.h"
#include "support/SceneTest.h"
#include "ui/dialogs/DialogCharacter.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DialogShower.h"

// The yard of dialogs, each seen doing its job on the shell of the screens.

namespace Corvantis::Ui::Dialogs {
namespace {

class DialogYardTest : public SceneTest {
protected:
    void SetUp() override { LoadScene(R"({ "Name": "Yard", "Template": "Scenes/DialogYard" })"); }
};

TEST_F(DialogYardTest, AnElderSpeaksInItsVoiceWithoutACloseButtonAndClosesWhenDone) {
    At<DialogShower>("Yard/Elder").Show();
    const Ref<DialogCharacter> dialog = DialogManager::Instance()->Current().As<DialogCharacter>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Audio->AssetName(), "Sounds/Voices/AhiTalk1");
    EXPECT_FALSE(dialog->ShowCloseButton);
    EXPECT_TRUE(dialog->CloseOnMessageComplete);
    // Nothing is pressed here, so the dialog has to go through its message and leave the manager
    // without a current dialog within 15 seconds.
    ASSERT_TRUE(RunUntil([] { return !DialogManager::Instance()->Current(); }, 15));
}

}
}
