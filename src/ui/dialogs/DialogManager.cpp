/*
 * Opens one dialog at a time and carries its result back to whoever asked for it. The other ways
 * to show a dialog end in Show(), which creates the prefab, fills it in and listens to its
 * OnClosed. HandleClosed() then frees the place, runs the callback and tells the listeners.
 * _current and _callback belong together: Show() sets both, and both are cleared before the
 * callback runs.
 */
#include "ui/dialogs/DialogManager.h"

#include "framework/pools/ObjectUtil.h"
#include "gameflow/localization/Localizations.h"
#include "ui/dialogs/DialogCharacter.h"

namespace Corvantis::Ui::Dialogs {

namespace Localizations = Localization::Localizations;

void DialogManager::Describe(TypeBuilder<DialogManager>& type) {
    type.Field("DialogYesNoPrefab", &DialogManager::DialogYesNoPrefab)
        .Field("DialogOkPrefab", &DialogManager::DialogOkPrefab)
        .Field("OnDialogOpened", &DialogManager::OnDialogOpened)
        .Field("OnDialogClosed", &DialogManager::OnDialogClosed)
        .Field("OnChanged", &DialogManager::OnChanged)
        .Property("Showing", &DialogManager::Showing)
        .Property("ShowingRecently", &DialogManager::ShowingRecently)
        .Operation("Close", &DialogManager::Close);
}

Ref<Dialog> DialogManager::Show(Ref<Dialog> prefab, std::string_view title, std::string_view message,
                                Callback callback) {
    const Ref<Dialog> dialog = Showing() ? nullptr : Objects::ObjectUtil::Instantiate(prefab, Host());
    // Nothing has been changed yet, so a refused request leaves the current dialog and its
    // callback as they were.
    if (!dialog) return nullptr;

    dialog->Configure(ToUpper(Localizations::Get(title)), Localizations::Get(message));
    _callback = std::move(callback);
    _current = dialog;
    // Added after _current is set and before the events are raised, so listeners already find
    // Showing() true and may close the dialog.
    dialog->OnClosed.Add(this, &DialogManager::HandleClosed);
    OnDialogOpened.Raise();
    OnChanged.Raise();
    return dialog;
}

Ref<DialogOk> DialogManager::ShowOk(std::string_view title, std::string_view message, Callback callback) {
    return Show(DialogOkPrefab, title, message, std::move(callback)).As<DialogOk>();
}

Ref<DialogYesNo> DialogManager::ShowYesNo(std::string_view title, std::string_view message, Callback callback) {
    return Show(DialogYesNoPrefab, title, message, std::move(callback)).As<DialogYesNo>();
}

Ref<DialogOk> DialogManager::ShowOk(const std::string& key, Callback callback) {
    // The key "Quit" looks up "QuitTitle" and "QuitMessage".
    return ShowOk(key + "Title", key + "Message", std::move(callback));
}

Ref<DialogYesNo> DialogManager::ShowYesNo(const std::string& key, Callback callback) {
    return ShowYesNo(key + "Title", key + "Message", std::move(callback));
}

Ref<DialogCharacter> DialogManager::ShowCharacter(Ref<Dialog> prefab, std::string_view title, std::string_view message,
                                                  Ref<AudioClip> audio, Callback callback) {
    const Ref<DialogCharacter> dialog = Show(prefab, title, message, std::move(callback)).As<DialogCharacter>();
    // Show() has already configured the dialog, but Reveal() reads Audio only once its initial
    // delay is over, so this is in time.
    if (dialog) dialog->Audio = audio;
    return dialog;
}

void DialogManager::Close(Dialog::Result result) {
    // _current stays set until the dialog raises OnClosed, so one that does not close yet goes on
    // blocking new ones.
    if (_current) _current->Close(result);
}

void DialogManager::Update() {
    // After a dialog last seen here at 20.0, ShowingRecently() holds until 21.0.
    if (Showing()) _lastShowingTime = Time::RealNow();
}

void DialogManager::HandleClosed(Dialog::Result result) {
    _current = nullptr;
    // Taken out of the field before it is called, since a callback that opens the next dialog
    // stores a new one there. In that case the next dialog's OnDialogOpened comes before this
    // one's OnDialogClosed, and Showing() is already true again below.
    if (const Callback callback = std::exchange(_callback, {})) callback(result);
    OnDialogClosed.Raise();
    OnChanged.Raise();
}

}
