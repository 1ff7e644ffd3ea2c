/*
 * Declares the components that open dialogs from a scene: one that opens and forgets, and two
 * showers that follow their dialog until it closes. DialogShower fills in the hooks of UiShower,
 * and CharacterDialogShower changes only the showing.
 */
#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/showers/UiShower.h"

namespace Corvantis {
class AudioClip;
}

namespace Corvantis::Ui::Dialogs {

using ShowerDialogResultEvent = Dialog::ResultEvent;

/// Lets an event open a dialog.
class UiShowDialog : public Component {
public:
    Ref<Dialog> Prefab;
    std::string Title;  ///< A key, as is the message.
    std::string Message;

    static void Describe(TypeBuilder<UiShowDialog>& type);

    void Show();
};

class DialogShower : public UiShower<Dialog> {
public:
    // It has the name of its type, so inside the class the type must be written as
    // Dialogs::Dialog.
    Ref<Dialogs::Dialog> Dialog;
    std::string Title;  ///< A key, as is the message.
    std::string Message;
    // Raised after OnClosed, and with the result.
    ShowerDialogResultEvent OnDialogClosed;

    static void Describe(TypeBuilder<DialogShower>& type);

protected:
    Ref<Dialogs::Dialog> ShowImpl() override;
    bool CloseImpl(Dialogs::Dialog& item) override;
    // Called from the manager's callback. An override that does not call this one silences both
    // events.
    virtual void OnDialogClosedResult(Dialogs::Dialog::Result result);
};

class CharacterDialogShower : public DialogShower {
public:
    Ref<AudioClip> Audio;
    // With this off and no automatic close, the closing buttons stay hidden after the message.
    bool ShowCloseButton = true;

    static void Describe(TypeBuilder<CharacterDialogShower>& type);

private:
    Ref<Dialogs::Dialog> ShowImpl() override;
};

}
