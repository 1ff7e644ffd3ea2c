#pragma once

#include "platform/input/InputDevices.h"

namespace Corvantis {

struct PointerEvent {
    int32_t PointerId = MousePointerId;
    Vector2 Position;  ///< In screen pixels.

    bool IsTouch() const { return PointerId != MousePointerId; }
};

/// A component that also derives from this makes its object's rectangle a target for the mouse and for fingers. An
/// event goes to every enabled handler on the object; all that follows a press goes to the object that was pressed.
class PointerHandler {
public:
    /// These two also reach the handlers on the parents of what is under the pointer.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

enum class MoveDirection { Left, Up, Right, Down, None };

/// Of length 1, but for None.
constexpr Vector2 MoveVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Down: return {0, -1};
        default: return {0, 0};
    }
}

/// A component that also derives from this hears the keys and the pad while its object is selected.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnMove(MoveDirection) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}

protected:
    ~SelectionHandler() = default;
};

}
