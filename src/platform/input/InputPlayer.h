#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/input/ButtonLatch.h"
#include "platform/input/InputBindings.h"

namespace Corvantis {

/// Someone who holds controllers, and the named actions that those give. An unknown action is never pressed.
///
/// A reader in a physics step sees what changed since the last step, any other what changed since the last frame, so
/// each sees every press once.
class InputPlayer : public Object {
public:
    InputPlayer(int32_t id, const InputBindings& bindings);

    int32_t Id() const { return _id; }

    bool GetButton(std::string_view action) const { return LatchOf(action).IsHeld(); }
    bool GetButtonDown(std::string_view action) const { return LatchOf(action).WentDown(); }
    bool GetButtonUp(std::string_view action) const { return LatchOf(action).WentUp(); }
    /// From -1 to 1; exactly 0 within the dead zone.
    float GetAxis(std::string_view action) const;

    std::span<const Ref<InputController>> Controllers() const { return _controllers; }
    bool HasController(const InputController& controller) const;
    int32_t ControllerCount(ControllerType type) const;
    bool HasKeyboard() const { return ControllerCount(ControllerType::Keyboard) > 0; }
    bool HasMouse() const { return ControllerCount(ControllerType::Mouse) > 0; }
    int32_t JoystickCount() const { return ControllerCount(ControllerType::Joystick); }
    /// None until one of that type has been used.
    Ref<InputController> LastActiveController(ControllerType type) const;

    /// Mouse buttons reach no action until this is switched on.
    bool MouseMapsEnabled() const { return _mouseMapsEnabled; }
    void SetMouseMapsEnabled(bool enabled);

private:
    friend class InputMapping;

    struct Action {
        std::vector<BoundElement> Elements;
        float Value = 0;
        bool Pressed = false;
        ButtonLatch InFrame, InStep;
    };

    const ButtonLatch& LatchOf(std::string_view action) const;
    void ReadControllers();
    float Read(const BoundElement& bound, const InputController& controller) const;
    void Sample(ButtonLatch Action::*latch);

    int32_t _id;
    float _deadZone;
    std::map<std::string, Action, std::less<>> _actions;
    std::vector<Ref<InputController>> _controllers;
    bool _mouseMapsEnabled = false;
};

}
