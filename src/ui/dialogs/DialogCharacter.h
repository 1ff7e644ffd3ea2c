#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/Speech.h"

namespace Corvantis::Ui::Dialogs {

/// A dialog in which a character speaks. What governs its end may still be set after it has been shown.
class DialogCharacter : public DialogOk, public Speech {
public:
    Ref<AudioClip> Audio;
    bool CanCloseWhileRevealing = true;
    bool CloseOnMessageComplete = false;
    bool ShowCloseButton = true;  ///< Once the message is complete.

    static void Describe(TypeBuilder<DialogCharacter>& type);

    void Configure(const std::string& title, const std::string& message) override;
    bool CanClose() const override { return DialogOk::CanClose() && (!_revealing || CanCloseWhileRevealing); }

private:
    Routine Reveal(std::string message);
    void OfferClosing(bool offered);

    bool _revealing = false;
};

}
