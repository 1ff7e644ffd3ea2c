/*
 * Types a character's message into the dialog and keeps its closing buttons away until the speech
 * is over. Configure() starts the Reveal() routine, which runs BeginSpeech() and Speak() from
 * Speech. Then it either closes the dialog by itself or brings the buttons back if ShowCloseButton
 * is set.
 */
#include "ui/dialogs/DialogCharacter.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace Corvantis::Ui::Dialogs {

void DialogCharacter::Describe(TypeBuilder<DialogCharacter>& type) {
    type.Base<DialogOk>()
        .Field("Audio", &DialogCharacter::Audio)
        .Field("CanCloseWhileRevealing", &DialogCharacter::CanCloseWhileRevealing)
        .Field("CloseOnMessageComplete", &DialogCharacter::CloseOnMessageComplete)
        .Field("ShowCloseButton", &DialogCharacter::ShowCloseButton);
    DescribeSpeech(type);
}

void DialogCharacter::Configure(const std::string& title, const std::string& message) {
    DialogOk::Configure(title, message);
    StartRoutine(Reveal(message));
}

// The message is a copy because the routine outlives Configure()'s arguments. Audio is read after
// the initial delay and the closing flags after the speech.
Routine DialogCharacter::Reveal(std::string message) {
    _revealing = true;
    if (Message) Message->SetText("");
    OfferClosing(false);
    const std::vector<std::string> lines = BeginSpeech(Host(), message);
    co_await Seconds(MessageInitialDelay);
    co_await Speak(Host(), Message, lines, Audio);

    // Cleared before Ok(), since CanClose() is false while it is set and CanCloseWhileRevealing is
    // off.
    _revealing = false;
    if (CloseOnMessageComplete) {
        Ok();
    } else if (ShowCloseButton) {
        OfferClosing(true);
    }
}

void DialogCharacter::OfferClosing(bool offered) {
    if (OkButton) OkButton->Host().SetActive(offered);
    // The root panel can itself be a button. It has to stay visible for the message, so it only
    // stops reacting.
    if (const Ref<Button> panel = Root ? Root->GetComponent<Button>() : nullptr) panel->Interactable = offered;
}

}
