#pragma once

#include "framework/singleton/Singleton.h"
#include "ui/dialogs/Dialog.h"

namespace Corvantis {
class AudioClip;
}

namespace Corvantis::Ui::Dialogs {

class DialogCharacter;

/// Shows one dialog at a time, below its own object. A request while one shows gives none, and never calls back.
class DialogManager : public Singleton::Singleton<DialogManager> {
public:
    /// It runs once the dialog has stopped being current, so it may open the next.
    using Callback = std::function<void(Dialog::Result)>;

    static constexpr float ShowingRecentlyTimeout = 1;  ///< Real seconds.

    Ref<DialogYesNo> DialogYesNoPrefab;
    Ref<DialogOk> DialogOkPrefab;
    BindableEvent<> OnDialogOpened;
    BindableEvent<> OnDialogClosed;
    BindableEvent<> OnChanged;

    static void Describe(TypeBuilder<DialogManager>& type);

    Ref<Dialog> Current() const { return _current; }
    bool Showing() const { return static_cast<bool>(_current); }
    bool ShowingRecently() const { return Showing() || Time::RealNow() < _lastShowingTime + ShowingRecentlyTimeout; }

    /// Titles and messages are keys.
    Ref<Dialog> Show(Ref<Dialog> prefab, std::string_view title, std::string_view message, Callback callback = {});
    Ref<DialogOk> ShowOk(std::string_view title, std::string_view message, Callback callback = {});
    Ref<DialogYesNo> ShowYesNo(std::string_view title, std::string_view message, Callback callback = {});
    /// With "Title" and "Message" added to the key.
    Ref<DialogOk> ShowOk(const std::string& key, Callback callback = {});
    Ref<DialogYesNo> ShowYesNo(const std::string& key, Callback callback = {});
    Ref<DialogCharacter> ShowCharacter(Ref<Dialog> prefab, std::string_view title, std::string_view message,
                                       Ref<AudioClip> audio, Callback callback = {});
    void Close(Dialog::Result result);

private:
    void Update() override;
    void HandleClosed(Dialog::Result result);

    Ref<Dialog> _current;
    Callback _callback;
    float _lastShowingTime = 0;
};

}
