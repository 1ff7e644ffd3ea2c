#pragma once

#include <memory>
#include <span>

#include "platform/input/ButtonLatch.h"
#include "platform/input/InputController.h"

namespace Corvantis {

/// Fingers are numbered from 0, each taking the lowest number that is free.
inline constexpr int32_t MousePointerId = -1;

enum class PointerPhase {
    Down,
    Move,
    Up,
    Cancel  ///< Gone without being lifted, as when the window loses the focus.
};

struct PointerChange {
    int32_t Id = MousePointerId;
    PointerPhase Phase = PointerPhase::Move;
    Vector2 Position;  ///< In screen pixels.
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct FingerTouch {
    int32_t FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;  ///< In screen pixels.
};

/// The state of the keyboard, the mouse, the touch screen and the pads. What they report between two frames shows
/// from the start of the next. Gameplay reads named actions through InputMapping instead.
class InputDevices {
public:
    InputDevices();

    bool GetKey(KeyCode key) const { return _keys[static_cast<size_t>(key)].IsHeld(); }
    bool GetKeyDown(KeyCode key) const { return _keys[static_cast<size_t>(key)].WentDown(); }
    /// Whether any key or button went down in this frame, or a finger did.
    bool AnyButtonDown() const { return _anyButtonDown; }

    /// The primary mouse button, or the first finger on the screen.
    bool IsPointerHeld() const { return _pointer.IsHeld(); }
    /// Of the mouse, or of the first finger on the screen, in screen pixels.
    Vector2 MousePosition() const { return _mousePosition; }

    bool TouchSupported() const { return _touchSupported; }
    /// While it is set, the mouse acts as a finger.
    void SetTouchSupported(bool supported) { _touchSupported = supported; }
    int32_t TouchCount() const { return static_cast<int32_t>(_fingers.size()); }
    /// The fingers of this frame, with those just lifted. One that came and went between two frames is listed twice.
    std::span<const FingerTouch> Touches() const { return _touches; }
    /// What the mouse and the fingers did since the last frame, in order.
    std::span<const PointerChange> PointerChanges() const { return _pointerChanges; }

    InputController& Keyboard() const { return *_owned[0]; }
    InputController& Mouse() const { return *_owned[1]; }
    /// The keyboard, the mouse, and the pads that are plugged in.
    std::span<const Ref<InputController>> Controllers() const { return _connected; }
    /// The mouse until something is used. Touches count as the mouse.
    InputController& LastActiveController() const { return *_lastActive; }

    /// While it is set, mouse presses are the interface's alone and reach no action.
    void SetMouseOverControl(bool over) { _mouseOverControl = over; }

    // What the devices report. The window calls these, and tests may.
    void ReportKey(KeyCode key, bool down);
    void ReportMouseMove(Vector2 position);
    void ReportMouseButton(MouseButton button, bool down);
    /// The finger is any number that stays the same while it is down.
    void ReportFinger(int64_t finger, PointerPhase phase, Vector2 position);
    InputController& ReportPadPlugged(InputController::Motors motors = {});
    void ReportPad(InputController& pad, PadElement element, float value);
    void ReportPadUnplugged(InputController& pad);
    /// Releases everything that is held.
    void ReportFocusLost();

private:
    struct Finger {
        int64_t Source = 0;
        int32_t Id = 0;
        Vector2 Position;
    };

    void BeginFrame();
    void UpdateTouches();
    InputController& Connect(ControllerType type, InputController::Motors motors = {});
    void SetElement(InputController& controller, int32_t element, float value);
    void NoteActivity(InputController& controller, bool buttonPress = false);
    int32_t FreeFingerId() const;

    std::vector<std::unique_ptr<InputController>> _owned;  ///< Unplugged pads stay, so that no handle goes stale.
    std::vector<Ref<InputController>> _connected;
    Ref<InputController> _lastActive;
    std::array<ButtonLatch, InputController::KeyCount> _keys;
    ButtonLatch _pointer;
    Vector2 _mousePosition;
    std::vector<Finger> _fingers;
    std::vector<FingerTouch> _touches;
    std::vector<PointerChange> _pointerChanges, _comingPointerChanges;
    bool _anyButtonDown = false, _comingButtonDown = false;
    bool _touchSupported = false;
    bool _mouseOverControl = false;
};

}
