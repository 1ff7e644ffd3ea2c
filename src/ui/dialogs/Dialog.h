#pragma once

#include "platform/tween/Tween.h"
#include "ui/dialogs/Popup.h"

namespace Corvantis {
class Button;
class Graphic;
class Label;
class Selectable;
}

namespace Corvantis::Ui::Dialogs {

/// A modal panel that DialogManager shows, and that reports one result.
class Dialog : public Popup {
public:
    enum class Result { Unknown, OK, Cancel, No, Yes };
    using ResultEvent = BindableEvent<Result>;

    Ref<Graphic> Backdrop;
    Ref<Label> Title;
    Ref<Label> Message;
    Ref<Corvantis::Selectable> Selectable;  ///< Where a pad's selection returns to.
    bool TweenBackdropAlpha = true;
    ResultEvent OnClosed;

    static void Describe(TypeBuilder<Dialog>& type);

    /// Takes keys or finished texts. An empty one leaves its label as it was authored.
    virtual void Configure(const std::string& title, const std::string& message);
    /// Not while it is still opening, and only once.
    virtual bool CanClose() const;
    void Close(Result result);
    void Select();

protected:
    void Start() override;
    Routine SelectSoon(Ref<Button> button);
    void CloseOnEscape(Result result);

private:
    Tween FadeBackdrop(float duration);
    Routine KeepSelection();
    static Routine FinishClosing(Ref<SceneObject> dialog, Ref<SceneObject> selection, float delay);

    bool _closed = false;
    Ref<SceneObject> _previousSelection;
    float _startTime = Infinity;
};

class DialogOk : public Dialog {
public:
    Ref<Button> OkButton;

    static void Describe(TypeBuilder<DialogOk>& type);

    void Ok() { Close(Result::OK); }

protected:
    void OnEnable() override { StartRoutine(SelectSoon(OkButton)); }
    void Update() override { CloseOnEscape(Result::OK); }
};

class DialogYesNo : public Dialog {
public:
    Ref<Button> YesButton;
    Ref<Button> NoButton;

    static void Describe(TypeBuilder<DialogYesNo>& type);

    void Yes() { Close(Result::Yes); }
    void No() { Close(Result::No); }

private:
    void OnEnable() override { StartRoutine(SelectSoon(NoButton)); }
    void Update() override { CloseOnEscape(Result::No); }
};

}
