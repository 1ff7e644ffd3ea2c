/*
 * Runs a pop-up dialog from its opening fade to its removal. Start notes the time and the current
 * selection and fades in; Close reports the result once, fades out and leaves the rest to
 * FinishClosing, which dismisses the dialog and gives the selection back. Waits count real seconds
 * rather than game time. DialogOk and DialogYesNo describe just their own buttons and operations
 * on top of Dialog.
 */
#include "ui/dialogs/Dialog.h"

#include "gameflow/localization/Localizations.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/input/UiInput.h"

namespace Corvantis::Ui::Dialogs {

namespace Localizations = Localization::Localizations;

void Dialog::Describe(TypeBuilder<Dialog>& type) {
    type.Base<Popup>()
        .Field("Backdrop", &Dialog::Backdrop)
        .Field("Title", &Dialog::Title)
        .Field("Message", &Dialog::Message)
        .Field("Selectable", &Dialog::Selectable)
        .Field("TweenBackdropAlpha", &Dialog::TweenBackdropAlpha)
        .Field("OnClosed", &Dialog::OnClosed)
        .Property("CanClose", &Dialog::CanClose)
        .Operation("Close", &Dialog::Close);
}

void Dialog::Configure(const std::string& title, const std::string& message) {
    if (!title.empty()) Localizations::SetTextUpper(Title, title);
    if (!message.empty()) Localizations::SetText(Message, message);
}

void Dialog::Start() {
    _startTime = Time::RealNow();
    // Must be read before KeepSelection moves the selection into the dialog, or Close would hand
    // back the dialog's own control.
    _previousSelection = UiInput::Selection();
    TweenRootIn();
    FadeBackdrop(OpenTransitionDuration).From();
    if (Selectable) StartRoutine(KeepSelection());
}

// The target is 0 for both directions: Start adds From() to make it the opening, and Close uses it
// as it is. A CanvasGroup is preferred to the backdrop itself.
Tween Dialog::FadeBackdrop(float duration) {
    if (!TweenBackdropAlpha || !Backdrop) return {};
    const Ref<CanvasGroup> group = Backdrop->GetComponent<CanvasGroup>();
    return (group ? Tweens::Fade(*group, 0, duration) : Tweens::Fade(*Backdrop, 0, duration)).SetRealtime();
}

bool Dialog::CanClose() const {
    // With a transition of 0.3 s begun at 10.0, Close is ignored until 10.3, and again after its
    // first success.
    return !_closed && Time::RealNow() >= _startTime + OpenTransitionDuration;
}

void Dialog::Close(Result result) {
    if (!CanClose()) return;
    // Set before OnClosed is raised, so a listener that calls Close again gets nowhere.
    _closed = true;
    OnClosed.Raise(result);
    if (Root) Root->Interactable = false;
    TweenRootOut();
    FadeBackdrop(CloseTransitionDuration);
    const Ref<DialogManager> manager = DialogManager::Instance();
    if (manager && manager->Host().IsActive()) {
        // The manager runs the routine, so it does not hang on the dialog that it dismisses.
        manager->StartRoutine(FinishClosing(Host(), _previousSelection, CloseTransitionDuration));
    }
}

Routine Dialog::FinishClosing(Ref<SceneObject> dialog, Ref<SceneObject> selection, float delay) {
    co_await RealSeconds(delay);
    Dismiss(dialog);
    // Another dialog that is showing by now keeps its selection.
    if (selection && !DialogManager::Instance()->Showing()) UiInput::SetSelection(selection);
}

void Dialog::CloseOnEscape(Result result) {
    if (Service<InputDevices>().GetKeyDown(KeyCode::Escape)) Close(result);
}

void Dialog::Select() {
    if (UiInput::IsPadInCharge() && Selectable && Host().IsActive()) Selectable->Select();
}

Routine Dialog::SelectSoon(Ref<Button> button) {
    co_await RealSeconds(0.1f);
    // The button may have gone during the wait.
    if (button) button->Select();
}

Routine Dialog::KeepSelection() {
    co_await RealSeconds(0.5f);
    while (Selectable) {
        if (UiInput::HasSelectionStrayedFrom(*Selectable)) Select();
        co_await NextFrame();
    }
}

void DialogOk::Describe(TypeBuilder<DialogOk>& type) {
    type.Base<Dialog>().Field("OkButton", &DialogOk::OkButton).Operation("Ok", &DialogOk::Ok);
}

void DialogYesNo::Describe(TypeBuilder<DialogYesNo>& type) {
    type.Base<Dialog>()
        .Field("YesButton", &DialogYesNo::YesButton)
        .Field("NoButton", &DialogYesNo::NoButton)
        .Operation("Yes", &DialogYesNo::Yes)
        .Operation("No", &DialogYesNo::No);
}

}
