/*
 * Turns controller presses into events for content, and closes dropdown lists when their object is
 * hidden. Each frame UiButtonAction goes through the controllers, finds the player who holds each
 * one, tests that player's actions and passes a press on to Activate, which may still refuse it
 * because of a dialog or an open dropdown.
 */
#include "ui/input/UiControls.h"

#include "framework/pools/ObjectPool.h"
#include "platform/ui/Dropdown.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/input/UiInput.h"

namespace Corvantis::Ui {

void UiButtonAction::Describe(TypeBuilder<UiButtonAction>& type) {
    type.Field("Action", &UiButtonAction::Action)
        .Field("Alternates", &UiButtonAction::Alternates)
        .Field("AxisButton", &UiButtonAction::AxisButton)
        .Field("ActiveInDialogs", &UiButtonAction::ActiveInDialogs)
        .Field("ActiveInDropdowns", &UiButtonAction::ActiveInDropdowns)
        .Field("ActionEffectPrefab", &UiButtonAction::ActionEffectPrefab)
        .Field("OnAction", &UiButtonAction::OnAction)
        .Field("OnPlayerAction", &UiButtonAction::OnPlayerAction);
}

void UiButtonAction::Update() {
    const InputDevices& devices = Service<InputDevices>();
    // An axis action skips the button test, so its players are asked on every frame but the first.
    if (Time::FrameCount() == _enabledFrame || (!AxisButton && !devices.AnyButtonDown())) return;
    for (const Ref<InputController> controller : devices.Controllers()) {
        // Stops at the first press that is accepted, so two pads pressed in the same frame raise
        // the events once.
        if (ActivateForController(*controller)) return;
    }
}

InputPlayer& UiButtonAction::GetPlayerForController(const InputController& controller) {
    return UiInput::PlayerHolding(controller);
}

bool UiButtonAction::ActivateForController(const InputController& controller) {
    InputPlayer& player = GetPlayerForController(controller);
    const auto isPressed = [&](const std::string& action) { return player.GetButtonDown(action); };
    return (isPressed(Action) || std::ranges::any_of(Alternates, isPressed)) && Activate(player);
}

// Does not check for a press itself, so a caller can use it directly. When it refuses, nothing is
// raised and no effect appears.
bool UiButtonAction::Activate(InputPlayer& player) {
    const Ref<Dialogs::DialogManager> dialogs = Dialogs::DialogManager::Instance();
    if (!ActiveInDialogs && dialogs && dialogs->ShowingRecently()) return false;
    if (!ActiveInDropdowns && UiInput::IsUiSelected()) {
        const Ref<UiDropdown> dropdown = UiInput::Selection()->GetComponent<UiDropdown>();
        if (dropdown && dropdown->IsShowing()) return false;
    }

    OnAction.Raise();
    OnPlayerAction.Raise(player);
    Pools::ObjectPool::GetAt(ActionEffectPrefab, Host(), /*reparent*/ false);
    return true;
}

bool UiDropdown::IsDropdownShowing() const {
    return _dropdown && Host().Find(Dropdown::ListName);
}

void UiDropdown::Awake() {
    _dropdown = GetComponent<Dropdown>();
}

void UiDropdown::OnEnable() {
    // The list is found by its name under the host, so one left from before the object was hidden
    // can still turn up here.
    if (IsShowing()) StartRoutine(CloseAtEndOfFrame());
}

void UiDropdown::OnDisable() {
    if (IsShowing()) _dropdown->Close();
}

Routine UiDropdown::CloseAtEndOfFrame() {
    co_await EndOfFrame();
    if (_dropdown) _dropdown->Close();
}

void UiSelectable::Describe(TypeBuilder<UiSelectable>& type) {
    type.Field("StaySelectedWithMouse", &UiSelectable::StaySelectedWithMouse);
}

void UiPointerEvents::Describe(TypeBuilder<UiPointerEvents>& type) {
    type.Field("OnDown", &UiPointerEvents::OnDown).Field("OnUp", &UiPointerEvents::OnUp);
}

}
