/*
 * Keeps the element values and motor levels of one controller, reading 0 for an element or motor
 * that it lacks.
 */
#include "platform/input/InputController.h"

namespace Corvantis {
namespace {

constexpr int32_t MostButtonsAndAxes = 32;

}

InputController::InputController(ControllerType type, Motors motors)
    : _type(type),
      _values(type == ControllerType::Keyboard ? KeyCount : MostButtonsAndAxes),
      _motors(std::move(motors)) {}

float InputController::Value(int32_t element) const {
    return Has(element) ? _values[element] : 0;
}

float InputController::Vibration(int32_t motor) const {
    return motor >= 0 && motor < MotorCount() ? _vibration[motor] : 0;
}

void InputController::SetVibration(int32_t motor, float level) {
    if (motor < 0 || motor >= MotorCount()) return;
    _vibration[motor] = Clamp01(level);
    // The callback takes both levels, so the unchanged one is sent again.
    _motors(_vibration[0], _vibration[1]);
}

void InputController::Release() {
    std::ranges::fill(_values, 0);
    // Goes through SetVibration so that the callback receives the zeros; without a callback the
    // motor count is 0 and nothing is called.
    for (int32_t motor = 0; motor < MotorCount(); ++motor) SetVibration(motor, 0);
}

}
