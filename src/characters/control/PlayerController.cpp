/*
 * Answers queries about a player's input from the mapped devices first, then from the other
 * sources. Configure has to run before them, since it sets the input object that they read.
 * Buttons and axes go silent while IsActive is false; the mouse position and the device checks do
 * not. The component at the end locks and unlocks the controller of the current player.
 */
#include "characters/control/PlayerController.h"

#include "characters/players/PlayerManager.h"
#include "characters/touch/Joystick.h"
#include "platform/input/InputDevices.h"
#include "platform/input/InputMapping.h"
#include "ui/dialogs/DialogManager.h"

namespace Corvantis::Control {

namespace {

// Null without a manager. Lock and Unlock then do nothing, and a missed lock is not made up later.
Ref<PlayerController> HumanController() {
    return Players::PlayerManager::HasInstance() ? Players::PlayerManager::Instance()->CurrenController() : nullptr;
}

}

void PlayerController::Configure(Players::Player& player) {
    _player = player;
    _input = Service<InputMapping>().GetPlayer(player.Id().ControllerId);
    if (HasMouse()) _input->SetMouseMapsEnabled(true);
}

bool PlayerController::IsPaused() const {
    // A menu closed at real time 10 still counts as a pause until 10.25.
    return BaseController::IsPaused() || PauseMenuOpen() || PauseMenuRecentlyClosed();
}

bool PlayerController::IsActive() const {
    const Ref<Ui::Dialogs::DialogManager> dialogs = Ui::Dialogs::DialogManager::Instance();
    return BaseController::IsActive() && !(dialogs && dialogs->ShowingRecently());
}

bool PlayerController::GetButton(std::string_view name) const {
    return IsActive() && (_input->GetButton(name) || BaseController::GetButton(name));
}

bool PlayerController::GetButtonDown(std::string_view name) const {
    // A press from one source counts even while the other already holds the button.
    return IsActive() && (_input->GetButtonDown(name) || BaseController::GetButtonDown(name));
}

bool PlayerController::GetButtonUp(std::string_view name) const {
    // A release while inactive goes unreported, so callers cannot count on one for each press.
    return IsActive() && (_input->GetButtonUp(name) || BaseController::GetButtonUp(name));
}

float PlayerController::GetAxis(std::string_view name) const {
    if (!IsActive()) return 0;
    // Sources are not added up: a device value other than 0 hides the on-screen stick. The names
    // below must match the action ids that callers pass, such as the defaults in
    // RunningControllable.
    if (const float value = _input->GetAxis(name); value != 0) return value;
    if (MovementJoystick && name == "Move Horizontal") return MovementJoystick->Horizontal();
    if (MovementJoystick && name == "Move Vertical") return MovementJoystick->Vertical();
    if (AimingJoystick && name == "Aim Horizontal") return AimingJoystick->Horizontal();
    if (AimingJoystick && name == "Aim Vertical") return AimingJoystick->Vertical();
    return 0;
}

Vector3 PlayerController::GetMousePosition() const {
    return HasMouse() ? Vector3(Service<InputDevices>().MousePosition(), 0) : Vector3();
}

AimMethod PlayerController::GetAimMethod() const {
    // One connected joystick is enough for Direction, even beside a mouse.
    return HasMouse() && _input->JoystickCount() == 0 ? AimMethod::Point : AimMethod::Direction;
}

bool PlayerController::HasTouch() const {
    return Service<InputDevices>().TouchSupported();
}

bool PlayerController::HasMouse() const {
    // Touch support rules out a mouse, which also makes GetMousePosition return zero.
    return !HasTouch() && _input->HasMouse();
}

bool PlayerController::HasKeyboard() const {
    return _input->HasKeyboard();
}

void LockPlayerControl::Describe(TypeBuilder<LockPlayerControl>& type) {
    type.Field("Mode", &LockPlayerControl::Mode)
        .Field("Duration", &LockPlayerControl::Duration)
        .Field("LockOnEnable", &LockPlayerControl::LockOnEnable)
        .Field("UnlockOnDisable", &LockPlayerControl::UnlockOnDisable)
        .Operation("Lock", &LockPlayerControl::Lock)
        .Operation("Unlock", &LockPlayerControl::Unlock);
}

void LockPlayerControl::OnEnable() {
    if (LockOnEnable) Lock();
}

void LockPlayerControl::OnDisable() {
    // Runs whether or not this component took the lock, and even before Duration is over.
    if (UnlockOnDisable) Unlock();
}

void LockPlayerControl::Lock() {
    const Ref<PlayerController> controller = HumanController();
    if (!controller) return;
    if (Mode == LockPlayerMode::Duration) {
        controller->LockFor(Duration);
    } else {
        controller->Lock();
    }
}

void LockPlayerControl::Unlock() {
    if (const Ref<PlayerController> controller = HumanController()) controller->Unlock();
}

}
