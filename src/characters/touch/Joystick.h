#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiEvents.h"

namespace Corvantis {
class Canvas;
class CanvasGroup;
class RectTransform;
}

namespace Corvantis::Ui {

enum class AxisOptions { Both, Horizontal, Vertical };

/// How near the ring's centre may come to each edge of the stick's rectangle. 0 or less leaves that side free.
struct JoystickMargins {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;

    static void Describe(TypeBuilder<JoystickMargins>& type);
};

/// A stick on the screen. A finger that lands on its rectangle drags a knob about in a ring.
class Joystick : public Component, public PointerHandler {
public:
    float Sensitivity = 1;
    float HandleRange = 1;  ///< How far the knob goes. This and the dead zone are in radii of the ring.
    float DeadZone = 0;
    Ui::AxisOptions AxisOptions = Ui::AxisOptions::Both;
    bool SnapX = false, SnapY = false;  ///< To -1, 0 or 1.
    float InactiveAlpha = 0.5f;
    Ref<RectTransform> Background;  ///< The ring.
    Ref<RectTransform> Handle;      ///< The knob, a child of the ring.

    static void Describe(TypeBuilder<Joystick>& type);

    /// A finger holds it.
    bool Active() const { return _active; }
    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    /// Always true without a canvas group on its object.
    bool Interactible() const;
    void SetInteractible(bool interactible);
    /// Fades it in or out; without a canvas group, shows or hides the ring.
    void SetActive(bool active);
    void UpdateFade(bool active) { SetFade(active ? 1 : InactiveAlpha); }
    void SetFade(float alpha);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Deactivate(); }

protected:
    void Start() override;
    void OnDisable() override { Deactivate(); }
    /// Told of each deflection, in radii, before it is limited.
    virtual void HandleInput([[maybe_unused]] Vector2 deflection) {}

    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPoint) const;
    Vector2 ConstrainToMargins(Vector2 position, JoystickMargins margins) const;
    /// Pulls the ring after a finger that is beyond the threshold.
    void DragRing(Vector2 deflection, float threshold, JoystickMargins margins = {});

private:
    void Deactivate();
    Vector2 Radius() const;
    float SnapFloat(float value, Ui::AxisOptions axis) const;

    bool _active = false;
    Vector2 _input;
    Ref<Canvas> _canvas;
};

/// Its ring stays where it was laid out.
class FixedJoystick : public Joystick {};

/// Its ring appears under the finger.
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Start() override;
};

/// Its ring also follows the finger.
class DynamicJoystick : public FloatingJoystick {
public:
    float MoveThreshold = 1;

    static void Describe(TypeBuilder<DynamicJoystick>& type);

private:
    void HandleInput(Vector2 deflection) override { DragRing(deflection, MoveThreshold); }
};

/// In the last two the ring goes home when the finger lifts.
enum class JoystickType { Fixed, Floating, Dynamic, FloatingVisible };

/// Any of the kinds, chosen while playing.
class VariableJoystick : public Joystick {
public:
    float MoveThreshold = 1;
    JoystickMargins MoveMargins;

    static void Describe(TypeBuilder<VariableJoystick>& type);

    void SetMode(JoystickType type);
    void ResetToHomePosition();
    /// Makes where the ring is now its home.
    void UpdateHomePosition();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Start() override;
    void OnDisable() override;
    void HandleInput(Vector2 deflection) override;
    bool ReturnsHome() const {
        return _joystickType == JoystickType::Dynamic || _joystickType == JoystickType::FloatingVisible;
    }

    JoystickType _joystickType = JoystickType::Fixed;
    std::optional<Vector2> _fixedPosition;
};

}
