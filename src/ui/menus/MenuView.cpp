/*
 * Shows and hides a view's root with optional fades, and keeps a control selected while a pad is
 * in charge. Show and Hide ignore calls that would change nothing; Show starts a routine that
 * brings back a lost selection, and Hide stops it. Fades and waits run in real time, so they also
 * work in a paused game.
 */
#include "ui/menus/MenuView.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTweens.h"
#include "ui/input/UiControls.h"
#include "ui/input/UiInput.h"

namespace Corvantis::Ui {

void MenuView::Describe(TypeBuilder<MenuView>& type) {
    type.Field("Root", &MenuView::Root)
        .Field("Selectable", &MenuView::Selectable)
        .Field("CanvasGroup", &MenuView::CanvasGroup)
        .Field("RememberSelection", &MenuView::RememberSelection)
        .Field("ClearSelectionOnHide", &MenuView::ClearSelectionOnHide)
        .Field("IgnoreSelectionWhenPaused", &MenuView::IgnoreSelectionWhenPaused)
        .Field("ShowDelay", &MenuView::ShowDelay)
        .Field("HideDelay", &MenuView::HideDelay)
        .Field("FadeInDuration", &MenuView::FadeInDuration)
        .Field("FadeOutDuration", &MenuView::FadeOutDuration)
        .Field("OnShow", &MenuView::OnShow)
        .Field("OnHide", &MenuView::OnHide)
        .Property("Visible", &MenuView::Visible)
        .Operation("Show", &MenuView::Show)
        .Operation("Hide", &MenuView::Hide)
        .Operation("Select", &MenuView::Select);
}

void MenuView::Awake() {
    if (!Root) Root = Host();
    if (!CanvasGroup) CanvasGroup = Root->GetComponent<Corvantis::CanvasGroup>();
    // A root that starts out active counts as shown, so Show then returns at once and OnShow is
    // not raised.
    _visible = Root->ActiveSelf();
}

void MenuView::Show() {
    if (_visible) return;
    if (!Root) Root = Host();
    _visible = true;
    Root->SetActive(true);
    if (CanvasGroup && FadeInDuration > 0) FadeIn();
    OnShow.Raise();
    // This also stops a pending FadeOutAndDeactivate, which would otherwise turn the root off
    // again after it was shown.
    StopAllRoutines();
    StartSelectRoutine();
}

void MenuView::FadeIn() {
    Tweens::Kill(CanvasGroup);
    CanvasGroup->Alpha = 0;
    CanvasGroup->Interactable = false;
    Tweens::Fade(*CanvasGroup, 1, FadeInDuration)
        .SetEase(Ease::Linear)
        .SetRealtime()
        .SetDelay(ShowDelay)
        .OnComplete(CanvasGroup, [group = CanvasGroup] { group->Interactable = true; });
}

void MenuView::Hide(bool instant) {
    if (!_visible) return;
    if (!Root) Root = Host();
    _visible = false;
    StopAllRoutines();
    // A routine cannot play out a fade under an inactive parent, so the root is then turned off
    // directly.
    if (instant || HideDelay <= 0 || !Root->IsActive()) {
        Root->SetActive(false);
    } else {
        StartRoutine(FadeOutAndDeactivate());
    }
    OnHide.Raise();

    const Ref<Corvantis::Selectable> selected = UiInput::Selected();
    // Only a control inside this view is remembered; it becomes the one that Select picks next
    // time.
    if (RememberSelection && selected && IsChildOfView(selected->Host())) Selectable = selected;
    if (ClearSelectionOnHide) UiInput::SetSelection(nullptr);
}

// HideDelay decides when the root goes off, not the fade: a delay of 0.2 cuts a fade of 0.5 short.
Routine MenuView::FadeOutAndDeactivate() {
    if (CanvasGroup && FadeOutDuration > 0) {
        Tweens::Kill(CanvasGroup);
        Tweens::Fade(*CanvasGroup, 0, FadeOutDuration).SetEase(Ease::Linear).SetRealtime();
    }
    co_await RealSeconds(HideDelay);
    Root->SetActive(false);
}

// A marked control is exempt from both the pad test and the pause test while the mouse is the
// device last used.
bool MenuView::IsSelectIgnored() const {
    const Ref<UiSelectable> mark = Selectable ? Selectable->GetComponent<UiSelectable>() : nullptr;
    if (UiInput::LastActiveControllerType() == ControllerType::Mouse && mark && mark->StaySelectedWithMouse)
        return false;
    return !UiInput::IsPadInCharge() || (IgnoreSelectionWhenPaused && Time::Scale() <= 0);
}

void MenuView::Select() {
    if (IsSelectIgnored() || !Selectable || !_visible || !Host().IsActive()) return;
    UiInput::SetSelection(nullptr);
    Selectable->Select();
}

void MenuView::StartSelectRoutine() {
    if (Host().IsActive()) StartRoutine(KeepSelection());
}

Routine MenuView::KeepSelection() {
    co_await RealSeconds(0.5f);
    while (_visible) {
        if (Selectable && UiInput::HasSelectionStrayedFrom(*Selectable)) Select();
        co_await NextFrame();
    }
}

// Also ends when the view is gone. If the view is hidden already, it ends without waiting a frame.
Routine WaitForMenuHide(Ref<MenuView> view) {
    while (view && view->Visible()) co_await NextFrame();
}

}
