/*
 * Answers which device and player are in use, wraps the UI selection, and runs vibrations and the
 * wait for a first press. What has to last between calls sits in one State service: the controller
 * that RecentlyActiveController sticks to, each player's last vibration and the candidate for a
 * button press. Times are compared in real time, so a paused game does not stretch them.
 */
#include "ui/input/UiInput.h"

#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace Corvantis::Ui::UiInput {
namespace {

struct Vibration {
    Ref<InputController> Pad;
    int32_t Motor = 0;
    Tween Fade;
};

struct State {
    Ref<InputController> RecentlyActive;
    std::map<int32_t, Vibration> Vibrations;  ///< By the player's id.
    Ref<InputPlayer> ButtonCandidate;
    float ButtonDeadline = 0;
};

bool WasUsedWithin(const InputController& controller, float duration) {
    return Time::RealNow() <= controller.LastActiveTime() + duration;
}

}

InputController& LastActiveController() {
    return Service<InputDevices>().LastActiveController();
}

// Say the pad is the current answer, last used at 10.0, and the mouse is used at 10.5. A call at
// 10.8 still gives the pad, and one at 11.2 gives the mouse. A disabled controller is dropped at
// once.
InputController& RecentlyActiveController() {
    Ref<InputController>& recent = Service<State>().RecentlyActive;
    if (!IsRecentlyActive(recent, RecentlyActiveDuration)) recent = LastActiveController();
    return *recent;
}

InputController& GetController(UiInputSource source) {
    return source == UiInputSource::RecentlyActive ? RecentlyActiveController() : LastActiveController();
}

InputPlayer& PlayerHolding(const InputController& controller) {
    for (const Ref<InputPlayer> player : Service<InputMapping>().Players()) {
        if (player->HasController(controller)) return *player;
    }
    return SystemPlayer();
}

InputPlayer& SystemPlayer() {
    return Service<InputMapping>().SystemPlayer();
}

Ref<InputPlayer> MouseAndKeysPlayer() {
    return Service<InputMapping>().GetPlayer(MouseAndKeysPlayerId);
}

bool IsRecentlyActive(Ref<InputController> controller, float duration) {
    return controller && controller->IsEnabled() && WasUsedWithin(*controller, duration);
}

bool IsMouseRecentlyActive(float duration) {
    return IsRecentlyActive(Service<InputDevices>().Mouse(), duration);
}

bool IsKeyboardRecentlyActive(float duration) {
    return IsRecentlyActive(Service<InputDevices>().Keyboard(), duration);
}

bool IsMouseOrKeyboardRecentlyActive(float duration) {
    return IsMouseRecentlyActive(duration) || IsKeyboardRecentlyActive(duration);
}

bool IsPlayerRecentlyActive(Ref<InputPlayer> player, ControllerType type, float duration) {
    const Ref<InputController> controller = player ? player->LastActiveController(type) : nullptr;
    return controller && WasUsedWithin(*controller, duration);
}

bool IsUsingControllerOfType(Ref<InputPlayer> player, ControllerType type) {
    return player && player->ControllerCount(type) > 0;
}

// With the mouse used at 10.0 and the pad at 10.4, this stays false until 11.0 has passed.
bool IsPadInCharge() {
    return LastActiveWasJoystick() && !IsMouseOrKeyboardRecentlyActive(RecentlyActiveDuration);
}

Ref<SceneObject> Selection() {
    return Service<EventSystem>().Selected();
}

bool IsUiSelected() {
    return static_cast<bool>(Selection());
}

Ref<Selectable> Selected() {
    return IsUiSelected() ? Selection()->GetComponent<Selectable>() : nullptr;
}

void SetSelection(Ref<SceneObject> object) {
    Service<EventSystem>().SetSelected(object);
}

// Another control that is selected and active has not strayed, so the player can move through a
// view without being pulled back.
bool HasSelectionStrayedFrom(const Selectable& control) {
    return !IsUiSelected() || (!control.IsSelected() && !Selection()->IsActive());
}

void MoveSelection(MoveDirection direction) {
    Service<EventSystem>().SendMove(direction);
}

void Vibrate(InputPlayer& player, int32_t motor, float level, float duration) {
    // A level or duration of zero starts nothing and leaves a running vibration alone.
    if (level <= 0 || duration <= 0) return;
    const auto pads = player.Controllers();
    const auto found = std::ranges::find_if(pads, [](Ref<InputController> each) { return each->SupportsVibration(); });
    if (found == pads.end()) return;

    // The replaced fade may have been on another motor, which nothing else would ever stop.
    Vibration& vibration = Service<State>().Vibrations[player.Id()];
    vibration.Fade.Kill();
    if (vibration.Pad) vibration.Pad->SetVibration(vibration.Motor, 0);

    InputController* pad = found->Get();
    // A motor out of range becomes the nearest one: on a pad with two, motor 5 turns into 1.
    motor = Clamp(motor, 0, pad->MotorCount() - 1);
    pad->SetVibration(motor, Clamp01(level));
    const Tween fade = Tweens::To(
        *pad, [=] { return pad->Vibration(motor); }, [=](float value) { pad->SetVibration(motor, value); }, 0,
        duration);
    // Real time lets the fade finish while the game is paused; otherwise the motor would keep
    // running.
    vibration = {pad, motor, fade.SetRealtime()};
}

// With a timeout of 0.5, player 2 pressing at 10.0 and player 1 at 10.3 gives player 1 on the
// first call from 10.8 on. Every press moves the deadline, even one with a higher id. Handing out
// the candidate clears it, so later calls return null until someone presses again.
Ref<InputPlayer> GetFirstPlayerButtonDown(std::string_view button, float timeout) {
    State& state = Service<State>();
    for (const Ref<InputPlayer> player : Service<InputMapping>().Players()) {
        if (!player->GetButtonDown(button)) continue;
        if (!state.ButtonCandidate || player->Id() < state.ButtonCandidate->Id()) state.ButtonCandidate = player;
        state.ButtonDeadline = Time::RealNow() + timeout;
    }
    return Time::RealNow() < state.ButtonDeadline ? nullptr : std::exchange(state.ButtonCandidate, nullptr);
}

}
