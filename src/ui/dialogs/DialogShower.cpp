/*
 * Opens dialogs through DialogManager on behalf of components in a scene. UiShowDialog only opens
 * one, while DialogShower can also close its own and passes the result on as events.
 * CharacterDialogShower builds on that and hands its speech settings to the dialog once it is
 * shown. While another dialog is showing, the manager gives none and ShowImpl() returns null.
 */
#include "ui/dialogs/DialogShower.h"

#include "ui/dialogs/DialogCharacter.h"
#include "ui/dialogs/DialogManager.h"

namespace Corvantis::Ui::Dialogs {

void UiShowDialog::Describe(TypeBuilder<UiShowDialog>& type) {
    type.Field("Prefab", &UiShowDialog::Prefab)
        .Field("Title", &UiShowDialog::Title)
        .Field("Message", &UiShowDialog::Message)
        .Operation("Show", &UiShowDialog::Show);
}

void UiShowDialog::Show() {
    DialogManager::Instance()->Show(Prefab, Title, Message);
}

void DialogShower::Describe(TypeBuilder<DialogShower>& type) {
    type.Base<ShowerBase>()
        .Field("Dialog", &DialogShower::Dialog)
        .Field("Title", &DialogShower::Title)
        .Field("Message", &DialogShower::Message)
        .Field("OnDialogClosed", &DialogShower::OnDialogClosed);
}

Ref<Dialog> DialogShower::ShowImpl() {
    // The callback is kept until the dialog closes, by which time the shower may be gone. It
    // therefore holds a Ref and tests it first.
    return DialogManager::Instance()->Show(Dialog, Title, Message, [self = Ref(this)](Dialogs::Dialog::Result result) {
        if (self) self->OnDialogClosedResult(result);
    });
}

bool DialogShower::CloseImpl(Dialogs::Dialog& item) {
    const Ref<DialogManager> manager = DialogManager::Instance();
    // If some other dialog is current by now, it is left alone.
    if (!manager || manager->Current() != Ref(item)) return false;
    // The close comes back through the callback given in ShowImpl(), so OnDialogClosed then
    // reports Cancel.
    manager->Close(Dialogs::Dialog::Result::Cancel);
    return true;
}

void DialogShower::OnDialogClosedResult(Dialogs::Dialog::Result result) {
    OnClosed.Raise();
    OnDialogClosed.Raise(result);
}

void CharacterDialogShower::Describe(TypeBuilder<CharacterDialogShower>& type) {
    type.Base<DialogShower>()
        .Field("Audio", &CharacterDialogShower::Audio)
        .Field("ShowCloseButton", &CharacterDialogShower::ShowCloseButton);
}

Ref<Dialog> CharacterDialogShower::ShowImpl() {
    const Ref<Dialogs::Dialog> dialog = DialogShower::ShowImpl();
    // Passed over when nothing was shown or the prefab is another kind of dialog. Setting these
    // after the show is in time: Reveal() reads Audio after the initial delay, MessageFinalDelay
    // after the lines and the voice, and the two flags at the very end.
    if (const Ref<DialogCharacter> character = dialog.As<DialogCharacter>()) {
        character->Audio = Audio;
        character->MessageFinalDelay = CloseOnCompleteDelay;
        character->CloseOnMessageComplete = CloseOnComplete;
        character->ShowCloseButton = ShowCloseButton;
    }
    return dialog;
}

}
