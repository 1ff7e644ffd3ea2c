/*
 * Turns the values of a player's controllers into named actions. ReadControllers merges the bound
 * elements into one value per action, derives a pressed state from it and feeds that to two
 * latches. InputMapping samples one latch per frame and the other per physics step, and LatchOf
 * picks the one that suits the caller's moment.
 */
#include "platform/input/InputPlayer.h"

#include "platform/core/Time.h"

namespace Corvantis {
namespace {

/// The gap keeps a trigger that trembles half way from pressing again and again.
constexpr float PressValue = 0.5f;
// A value of 0.45 keeps a pressed action pressed but does not press a released one.
constexpr float ReleaseValue = 0.4f;

// LatchOf returns a reference, so the answer for unknown names must outlive the call.
constexpr ButtonLatch NeverPressed;

/// A stick's dead zone is round, so that it bends no direction towards the axes.
float WithDeadZone(const InputController& pad, int32_t element, float deadZone) {
    // The stick axes come first, in pairs of x and y, so flipping the lowest bit finds the
    // partner. Triggers have none.
    const bool isStick = element <= static_cast<int32_t>(PadElement::RightY);
    const Vector2 deflection(pad.Value(element), isStick ? pad.Value(element ^ 1) : 0);
    // The axis's share of the direction times the rescaled length. With a dead zone of 0.2, a
    // stick at (0.36, 0.48) has length 0.6, which rescales to 0.5, so x gives 0.6 * 0.5 = 0.3.
    return Normalized(deflection).x * InverseLerp(deadZone, 1, Length(deflection));
}

}

InputPlayer::InputPlayer(int32_t id, const InputBindings& bindings) : _id(id), _deadZone(bindings.DeadZone) {
    // If a name occurs twice, the later binding's elements replace the earlier ones.
    for (const ActionBinding& binding : bindings.Actions) _actions[binding.Name].Elements = FindElements(binding);
}

const ButtonLatch& InputPlayer::LatchOf(std::string_view action) const {
    const auto found = _actions.find(action);
    if (found == _actions.end()) return NeverPressed;
    return Time::InPhysicsStep() ? found->second.InStep : found->second.InFrame;
}

float InputPlayer::GetAxis(std::string_view action) const {
    const auto found = _actions.find(action);
    return found == _actions.end() ? 0 : found->second.Value;
}

bool InputPlayer::HasController(const InputController& controller) const {
    return std::ranges::any_of(_controllers, [&](const auto& own) { return &*own == &controller; });
}

int32_t InputPlayer::ControllerCount(ControllerType type) const {
    return static_cast<int32_t>(
        std::ranges::count_if(_controllers, [&](const auto& own) { return own->Type() == type; }));
}

Ref<InputController> InputPlayer::LastActiveController(ControllerType type) const {
    Ref<InputController> last;
    for (const auto& controller : _controllers) {
        // The comparison is strict, so among equal times the controller listed first wins.
        const float timeToBeat = last ? last->LastActiveTime() : -Infinity;
        if (controller->Type() == type && controller->LastActiveTime() > timeToBeat) last = controller;
    }
    return last;
}

void InputPlayer::SetMouseMapsEnabled(bool enabled) {
    _mouseMapsEnabled = enabled;
    // A mouse button already held takes effect, or lets go, without waiting for another event.
    ReadControllers();
}

float InputPlayer::Read(const BoundElement& bound, const InputController& controller) const {
    if (bound.Controller != controller.Type()) return 0;
    if (bound.Controller == ControllerType::Mouse && !_mouseMapsEnabled) return 0;
    if (bound.Controller != ControllerType::Joystick) return bound.Sign * controller.Value(bound.Element);
    return bound.Sign * WithDeadZone(controller, bound.Element, _deadZone);
}

void InputPlayer::ReadControllers() {
    for (auto& [name, action] : _actions) {
        // The strongest pull each way counts: two keys for one direction are no stronger than one for the other.
        float most = 0, least = 0;
        for (const BoundElement& bound : action.Elements) {
            for (const auto& controller : _controllers) {
                const float value = Read(bound, *controller);
                most = std::max(most, value);
                least = std::min(least, value);
            }
        }
        // Opposite keys cancel: 1 and -1 give 0.
        action.Value = most + least;
        // Only the positive side presses; an action at -1 has an axis value but no button.
        action.Pressed = action.Value > (action.Pressed ? ReleaseValue : PressValue);
        action.InFrame.Set(action.Pressed);
        action.InStep.Set(action.Pressed);
    }
}

void InputPlayer::Sample(ButtonLatch Action::*latch) {
    for (auto& [name, action] : _actions) (action.*latch).Sample();
}

}
