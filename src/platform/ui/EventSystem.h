#pragma once

#include <deque>
#include <functional>

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiEvents.h"

namespace Corvantis {

/// Delivers the mouse and each finger to what they point at, and the keys and pads to the selected object. It runs
/// once a frame, before the updates.
class EventSystem {
public:
    /// Returns true to drop a drag event.
    using DragFilter = std::function<bool(const PointerEvent&)>;

    EventSystem();

    /// It stays selected while it is inactive.
    Ref<SceneObject> Selected() const { return _selected; }
    void SetSelected(Ref<SceneObject> object);
    /// Whether keys or a pad were used last, so that the selection should show.
    bool IsNavigating() const;

    /// Tells the selected object of a move, as a direction key does.
    void SendMove(MoveDirection direction);

    void SetDragFilter(DragFilter filter) { _dragFilter = std::move(filter); }

private:
    struct Pointer {
        PointerEvent Event;
        bool Present = false;  ///< A finger while it is down; the mouse once it has moved.
        bool Dragging = false;
        Ref<SceneObject> Pressed;
        std::vector<Ref<SceneObject>> Hovered;  ///< The target under it, then the targets among that one's parents.
    };

    void Update();
    void Follow(const PointerChange& change);
    void UpdateHover(Pointer& pointer);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);

    void Navigate();
    MoveDirection HeldDirection() const;
    bool SelectIfLost();

    Ref<SceneObject> _selected;
    std::deque<Pointer> _pointers{1};  ///< The mouse, then the fingers by their ids.
    std::vector<Ref<SceneObject>> _wasHovered;
    DragFilter _dragFilter;
    MoveDirection _heldDirection = MoveDirection::None;
    float _nextRepeatTime = 0;
};

}
