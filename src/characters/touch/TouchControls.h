#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvents.h"
#include "ui/input/TouchScale.h"

namespace Corvantis {
class RectTransform;
}

namespace Corvantis::Control {
class PlayerController;
}

namespace Corvantis::Ui {

class VariableJoystick;

/// Where one rectangle goes at one size of the controls.
struct TouchScaleOption {
    TouchScale Option = TouchScale::Normal;
    Ref<RectTransform> Transform;
    Vector2 Position;
    Vector2 Size;

    static void Describe(TypeBuilder<TouchScaleOption>& type);
};

/// Something on the screen through which a finger drives the player's controller.
class UiTouchControl : public Component, public PointerHandler {
public:
    bool UseTouchScale = false;
    std::vector<TouchScaleOption> TouchScaleOptions;

    static void Describe(TypeBuilder<UiTouchControl>& type);

    /// None unless the current player is a person.
    static Ref<Control::PlayerController> Controller();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void ConfigureController(Control::PlayerController& controller) = 0;
    virtual void UpdateTouchScale();

    /// An action stays held until it is released, or the control is disabled under the finger.
    void Hold(std::string_view action);
    void Release();

private:
    std::string _heldAction;
};

class UiJoystick : public UiTouchControl {
public:
    Ref<VariableJoystick> Joystick() const { return _joystick; }

private:
    void Awake() override;
    void UpdateTouchScale() override;

    Ref<VariableJoystick> _joystick;
};

/// Moves the creature.
class UiLeftStick : public UiJoystick {
    void ConfigureController(Control::PlayerController& controller) override;
};

/// Aims, and holds "Fire" while it is touched.
class UiRightStick : public UiJoystick {
    void ConfigureController(Control::PlayerController& controller) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
};

class UiTouchButton : public UiTouchControl {
public:
    std::string Action = "Fire";

    static void Describe(TypeBuilder<UiTouchButton>& type);

private:
    void ConfigureController(Control::PlayerController&) override {}
    void OnPointerDown(const PointerEvent&) override { Hold(Action); }
    void OnPointerUp(const PointerEvent&) override { Release(); }
};

/// Switches its object off on a device without a touch screen.
class UiTouchEnabled : public Component {
    void Start() override;
};

/// Logs the drags on its object.
class TouchDragDebug : public Component, public PointerHandler {
    void OnBeginDrag(const PointerEvent& event) override { Report("OnBeginDrag", event); }
    void OnDrag(const PointerEvent& event) override { Report("OnDrag", event); }
    void OnEndDrag(const PointerEvent& event) override { Report("OnEndDrag", event); }
    void Report(std::string_view what, const PointerEvent& event) const;
};

}
