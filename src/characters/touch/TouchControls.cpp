/*
 * Links touch controls on the screen to the current player's controller. On enabling, a stick
 * hands itself to the controller if there is one; a control that uses the touch scale then applies
 * its rectangles and listens for changes. Buttons and the right stick hold a named action while
 * pressed, and both lifting the finger and disabling the control release it. The controller is
 * looked up at each use, not stored.
 */
#include "characters/touch/TouchControls.h"

#include "characters/players/PlayerManager.h"
#include "characters/touch/Joystick.h"
#include "gameflow/settings/SettingsManager.h"
#include "platform/ui/RectTransform.h"

namespace Corvantis::Ui {

using Settings::SettingsManager;

void TouchScaleOption::Describe(TypeBuilder<TouchScaleOption>& type) {
    type.Field("Option", &TouchScaleOption::Option)
        .Field("Transform", &TouchScaleOption::Transform)
        .Field("Position", &TouchScaleOption::Position)
        .Field("Size", &TouchScaleOption::Size);
}

void UiTouchControl::Describe(TypeBuilder<UiTouchControl>& type) {
    type.Field("UseTouchScale", &UiTouchControl::UseTouchScale)
        .Field("TouchScaleOptions", &UiTouchControl::TouchScaleOptions);
}

Ref<Control::PlayerController> UiTouchControl::Controller() {
    return Players::PlayerManager::HasInstance() ? Players::PlayerManager::Instance()->CurrenController() : nullptr;
}

void UiTouchControl::OnEnable() {
    if (Controller()) ConfigureController(*Controller());
    if (!UseTouchScale) return;
    UpdateTouchScale();
    SettingsManager::Instance()->Data().TouchScaleChanged.Add(this, &UiTouchControl::UpdateTouchScale);
}

void UiTouchControl::OnDisable() {
    // Checks for the manager first, so that disabling a control does not call Instance() without
    // one.
    if (SettingsManager::HasExistingInstance()) SettingsManager::Instance()->Data().TouchScaleChanged.Remove(this);
    Release();
}

void UiTouchControl::UpdateTouchScale() {
    const TouchScale scale = SettingsManager::Instance()->Data().TouchScale();
    for (const TouchScaleOption& option : TouchScaleOptions) {
        // Several entries may match, one for each rectangle; a rectangle with no entry for this
        // scale keeps its place and size.
        if (option.Option != scale) continue;
        option.Transform->SetSizeDelta(option.Size);
        option.Transform->SetAnchoredPosition(option.Position);
    }
}

void UiTouchControl::Hold(std::string_view action) {
    if (!Controller()) return;
    // Keeps its own copy, so the release names the action that was pressed even if Action changes
    // meanwhile.
    _heldAction = action;
    Controller()->PressAndHold(action);
}

void UiTouchControl::Release() {
    if (!_heldAction.empty() && Controller()) Controller()->Release(_heldAction);
    _heldAction.clear();
}

void UiJoystick::Awake() {
    _joystick = GetComponent<VariableJoystick>();
}

void UiJoystick::UpdateTouchScale() {
    // Brings the ring home first; otherwise, with no entry for the ring, the place a finger
    // dragged it to would become its home.
    _joystick->ResetToHomePosition();
    UiTouchControl::UpdateTouchScale();
    _joystick->UpdateHomePosition();
}

void UiLeftStick::ConfigureController(Control::PlayerController& controller) {
    controller.MovementJoystick = Joystick();
}

void UiRightStick::ConfigureController(Control::PlayerController& controller) {
    controller.AimingJoystick = Joystick();
}

void UiRightStick::OnPointerDown(const PointerEvent&) {
    if (Joystick()->Interactible()) Hold("Fire");
}

void UiTouchButton::Describe(TypeBuilder<UiTouchButton>& type) {
    type.Base<UiTouchControl>().Field("Action", &UiTouchButton::Action);
}

void UiTouchEnabled::Start() {
    if (!Service<InputDevices>().TouchSupported()) Host().SetActive(false);
}

void TouchDragDebug::Report(std::string_view what, const PointerEvent& event) const {
    Log::Info("{0}: {1} {2}", Host().Name(), what, event.Position);
}

}
