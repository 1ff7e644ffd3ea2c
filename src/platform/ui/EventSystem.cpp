/*
 * Turns the frame's pointer changes into enter, exit, press, drag and click events for scene
 * objects, and held direction buttons into moves of the selection. Update is attached to
 * Stage::InterfaceEvents: it replays the pointer changes in order, refreshes the hover of each
 * pointer, and then navigates. A press also sets the selection, so the two halves meet in
 * _selected. Events go out through Send, whose handlers may change the selection or the hierarchy,
 * so the new selection or press is stored before its event is sent.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Guard.h"
#include "platform/input/InputMapping.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/internal/Targeting.h"

namespace Corvantis {
namespace {

/// Seconds of real time for which a direction is held before it repeats, and between repeats.
constexpr float RepeatDelay = 0.45f;
constexpr float RepeatInterval = 0.12f;

constexpr std::pair<MoveDirection, std::string_view> MoveActions[] = {{MoveDirection::Up, "Menu Up"},
                                                                      {MoveDirection::Down, "Menu Down"},
                                                                      {MoveDirection::Left, "Menu Left"},
                                                                      {MoveDirection::Right, "Menu Right"}};

// The type_identity_t leaves Parameters to be deduced from the hook alone, and the arguments
// merely convert to them. A null object has nothing sent to it.
template <class Handler, class... Parameters>
void Send(Ref<SceneObject> object, void (Handler::*hook)(Parameters...),
          std::type_identity_t<Parameters>... arguments) {
    // By index, because a handler may add components or destroy the object.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsEnabled()) Guarded(&component, [&] { (handler->*hook)(arguments...); });
    }
}

bool AnyPlayerPressed(std::string_view action) {
    return std::ranges::any_of(Service<InputMapping>().Players(),
                               [&](const auto& player) { return player->GetButtonDown(action); });
}

bool Contains(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

// A control that is not navigable does not end the climb, so a navigable one further up can still
// be found.
Ref<Selectable> NavigableControlAround(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const auto control = object->GetComponent<Selectable>();
        if (control && Targeting::IsNavigable(*control)) return control;
    }
    return nullptr;
}

}

EventSystem::EventSystem() {
    Service<InputDevices>();
    // The callback captures this, so the event system must stay where it is for as long as the
    // callback is attached.
    Engine::Attach(Stage::InterfaceEvents, [this] { Update(); });
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    if (object == _selected) return;
    // _selected changes before OnDeselect is sent, so a handler that asks already sees the new
    // selection.
    Send(std::exchange(_selected, object), &SelectionHandler::OnDeselect);
    // An OnDeselect handler may have selected something else. That inner call has sent its own
    // OnSelect, and this one would go to an object no longer selected.
    if (_selected == object) Send(object, &SelectionHandler::OnSelect);
}

bool EventSystem::IsNavigating() const {
    return Service<InputDevices>().LastActiveController().Type() != ControllerType::Mouse;
}

void EventSystem::SendMove(MoveDirection direction) {
    if (_selected && _selected->IsActive()) Send(_selected, &SelectionHandler::OnMove, direction);
}

void EventSystem::Update() {
    InputDevices& devices = Service<InputDevices>();
    // Changes are taken one by one, so a tap that begins and ends within one frame still gives a
    // down and an up.
    for (const PointerChange& change : devices.PointerChanges()) Follow(change);
    // Controls come, go and move under a pointer at rest.
    for (Pointer& pointer : _pointers) UpdateHover(pointer);
    devices.SetMouseOverControl(!_pointers.front().Hovered.empty());
    Navigate();
}

void EventSystem::Follow(const PointerChange& change) {
    // The mouse gets index 0. Ids must not lie below MousePointerId, or the unsigned index wraps
    // round.
    const auto index = static_cast<size_t>(change.Id - MousePointerId);
    if (index >= _pointers.size()) _pointers.resize(index + 1);
    Pointer& pointer = _pointers[index];
    // This has to be read before the next line overwrites the old position.
    const bool moved = pointer.Event.Position != change.Position;
    pointer.Event = {change.Id, change.Position};
    // After a cancel UpdateHover empties the hovered list, so Release sends OnPointerUp but no
    // click.
    pointer.Present = change.Phase != PointerPhase::Cancel;
    // Press and Release look at the front of Hovered, which must match the new position by then.
    UpdateHover(pointer);

    if (change.Phase == PointerPhase::Down) {
        Press(pointer);
    } else if (change.Phase == PointerPhase::Move) {
        if (moved) Drag(pointer);
    } else {
        Release(pointer);
    }
}

// Sends the differences between the old chain and the new, exits first. When the pointer goes from
// one button to another in the same panel, the panel is in both lists and hears nothing.
void EventSystem::UpdateHover(Pointer& pointer) {
    _wasHovered.assign(pointer.Hovered.begin(), pointer.Hovered.end());
    pointer.Hovered.clear();
    if (pointer.Present) {
        for (auto object = Targeting::ObjectAt(pointer.Event.Position); object; object = object->Parent()) {
            // The innermost handler comes first and is the target, though the object actually hit
            // may be a child of it that handles no pointer.
            if (Targeting::HandlesPointer(*object)) pointer.Hovered.push_back(object);
        }
    }
    for (const auto& object : _wasHovered) {
        if (!Contains(pointer.Hovered, object)) Send(object, &PointerHandler::OnPointerExit, pointer.Event);
    }
    for (const auto& object : pointer.Hovered) {
        if (!Contains(_wasHovered, object)) Send(object, &PointerHandler::OnPointerEnter, pointer.Event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    const Ref<SceneObject> target = pointer.Hovered.empty() ? nullptr : pointer.Hovered.front();
    // A second finger must neither steal a stick nor let go of a button that the first still holds.
    if (target && std::ranges::count(_pointers, target, &Pointer::Pressed) > 0) return;

    const auto control = NavigableControlAround(target);
    // A press on empty space, or on something with no navigable control around it, clears the
    // selection.
    SetSelected(control ? Ref(control->Host()) : nullptr);
    pointer.Pressed = target;
    Send(target, &PointerHandler::OnPointerDown, pointer.Event);
}

void EventSystem::Drag(Pointer& pointer) {
    if (!pointer.Pressed || !pointer.Pressed->IsActive()) return;
    // The first move after a press begins the drag, whatever its distance. The filter comes later,
    // so it can drop OnDrag but not the begin or the end.
    if (!std::exchange(pointer.Dragging, true)) Send(pointer.Pressed, &PointerHandler::OnBeginDrag, pointer.Event);
    if (_dragFilter && _dragFilter(pointer.Event)) return;
    Send(pointer.Pressed, &PointerHandler::OnDrag, pointer.Event);
}

void EventSystem::Release(Pointer& pointer) {
    // Even an object that was hidden meanwhile hears of it, so that nothing stays held.
    const auto pressed = std::exchange(pointer.Pressed, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, pointer.Event);
    // A click needs the pointer to end on the object where it was pressed. It is sent even after a
    // drag, and before OnEndDrag.
    if (!pointer.Hovered.empty() && pointer.Hovered.front() == pressed) {
        Send(pressed, &PointerHandler::OnPointerClick, pointer.Event);
    }
    if (std::exchange(pointer.Dragging, false)) Send(pressed, &PointerHandler::OnEndDrag, pointer.Event);
    if (pointer.Event.IsTouch()) {
        pointer.Present = false;
        UpdateHover(pointer);
    }
}

MoveDirection EventSystem::HeldDirection() const {
    MoveDirection strongest = MoveDirection::None;
    float strength = -Infinity;
    for (const auto& player : Service<InputMapping>().Players()) {
        for (const auto& [direction, action] : MoveActions) {
            // A held button counts even with an axis of 0, as strength starts at -Infinity. Of Up
            // at 0.4 and Right at 0.9, Right wins; equal values go to the earlier player, then to
            // the earlier entry of MoveActions.
            if (!player->GetButton(action) || player->GetAxis(action) <= strength) continue;
            strongest = direction;
            strength = player->GetAxis(action);
        }
    }
    return strongest;
}

/// Returns whether the selection was lost: missing, hidden, or behind something such as a dialog.
bool EventSystem::SelectIfLost() {
    if (_selected && _selected->IsActive() && !Targeting::IsCovered(*_selected)) return false;
    if (const auto first = Targeting::FirstControl()) first->Select();
    return true;
}

void EventSystem::Navigate() {
    const MoveDirection direction = HeldDirection();
    const bool stillHeld = std::exchange(_heldDirection, direction) == direction;
    for (const auto& [candidate, action] : MoveActions) {
        if (candidate != direction) continue;
        // A press is also fresh when the direction was held already, for instance when a second
        // player presses the same one.
        const bool fresh = !stillHeld || AnyPlayerPressed(action);
        if (!fresh && Time::RealNow() < _nextRepeatTime) continue;
        // Held from time 10, a direction moves at once, then from 10.45, then about every 0.12
        // seconds.
        _nextRepeatTime = Time::RealNow() + (fresh ? RepeatDelay : RepeatInterval);
        // A fresh press that finds the selection lost is spent on restoring it and moves nothing.
        // Repeats do not restore it.
        if (!fresh || !SelectIfLost()) SendMove(direction);
    }

    if (AnyPlayerPressed("Submit") && !SelectIfLost()) Send(_selected, &SelectionHandler::OnSubmit);
    if (AnyPlayerPressed("Back") && _selected && _selected->IsActive()) {
        Send(_selected, &SelectionHandler::OnCancel);
    }
}

}
