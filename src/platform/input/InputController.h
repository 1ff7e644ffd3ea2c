#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector.h"

namespace Corvantis {

enum class ControllerType { Keyboard, Mouse, Joystick, Custom };

/// Places on the keyboard, by their USB numbers. Only those that code asks for have a name here.
enum class KeyCode : int32_t { Return = 40, Escape = 41, Tab = 43, Space = 44, Backslash = 49 };

enum class MouseButton : int32_t { Left, Middle, Right };

/// A pad's axes come first, with up and right positive; its buttons follow them.
enum class PadElement : int32_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, A, B, X, Y };

/// A keyboard, a mouse or a pad: a row of elements (keys, buttons and axes), each with a value.
class InputController : public Object {
public:
    static constexpr int32_t KeyCount = 512;
    /// Takes the levels of the heavy and the light motor.
    using Motors = std::function<void(float, float)>;

    explicit InputController(ControllerType type, Motors motors = {});

    ControllerType Type() const { return _type; }
    /// False for a pad that has been unplugged.
    bool IsEnabled() const { return _enabled; }
    /// On the real-time clock; minus infinity until it is first used.
    float LastActiveTime() const { return _lastActiveTime; }

    /// From -1 to 1, without a dead zone; 0 for an element that it does not have.
    float Value(int32_t element) const;

    bool SupportsVibration() const { return static_cast<bool>(_motors); }
    int32_t MotorCount() const { return SupportsVibration() ? static_cast<int32_t>(_vibration.size()) : 0; }
    float Vibration(int32_t motor) const;
    /// The level, 0..1, holds until it is set again. A motor that does not exist is ignored.
    void SetVibration(int32_t motor, float level);

private:
    friend class InputDevices;

    bool Has(int32_t element) const { return element >= 0 && element < std::ssize(_values); }
    void Release();

    ControllerType _type;
    bool _enabled = true;
    float _lastActiveTime = -Infinity;
    std::vector<float> _values;
    Motors _motors;
    std::array<float, 2> _vibration{};
};

}
