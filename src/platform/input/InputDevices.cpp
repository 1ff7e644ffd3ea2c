/*
 * Gathers what keys, mouse, fingers and pads report, and shows it one frame at a time. The Report
 * methods set latches and fill the coming buffers; BeginFrame, attached to the input stage,
 * samples and swaps them, so that button states and change lists hold still until the next frame.
 * Element values instead go straight into the controllers, and InputMapping reads them again at
 * once. MousePosition also moves as soon as a report arrives.
 */
#include "platform/input/InputDevices.h"

#include "platform/core/Time.h"
#include "platform/input/InputMapping.h"
#include "platform/scene/Engine.h"

namespace Corvantis {
namespace {

/// The finger that the mouse stands for on a touch device.
constexpr int64_t MouseFinger = std::numeric_limits<int64_t>::min();
/// A stick's drift must not count as the player taking up the pad.
constexpr float ActiveAxisValue = 0.3f;

}

// The order matters, since Keyboard() and Mouse() are the first two entries of _owned.
// InputMapping is left alone here, because its own constructor asks for this object's controllers.
InputDevices::InputDevices() {
    Connect(ControllerType::Keyboard);
    _lastActive = Connect(ControllerType::Mouse);
    Engine::Attach(Stage::Input, [this] { BeginFrame(); });
}

void InputDevices::BeginFrame() {
    for (ButtonLatch& key : _keys) key.Sample();
    _pointer.Sample();
    _anyButtonDown = std::exchange(_comingButtonDown, false);
    // Swapping and then clearing lets both vectors keep their memory. UpdateTouches reads the
    // swapped list, so it has to come after this.
    _pointerChanges.swap(_comingPointerChanges);
    _comingPointerChanges.clear();
    UpdateTouches();
    Service<InputMapping>().BeginFrame();
}

// Folds the frame's changes into a list of touches. Down, Move, Up of one finger gives Began at
// the moved position, then Ended.
void InputDevices::UpdateTouches() {
    _touches.clear();
    for (const PointerChange& change : _pointerChanges) {
        if (change.Id == MousePointerId) continue;
        // Indexed by PointerPhase, so the two must keep the same order.
        const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};
        const FingerTouch touch{change.Id, phases[static_cast<size_t>(change.Phase)], change.Position};
        const auto earlier = std::ranges::find(_touches, change.Id, &FingerTouch::FingerId);
        if (earlier != _touches.end() && earlier->Phase == TouchPhase::Moved) {
            *earlier = touch;
        } else if (earlier != _touches.end() && touch.Phase == TouchPhase::Moved) {
            // Began stays visible although the finger has moved since; only its position is
            // brought up to date.
            earlier->Position = touch.Position;
        } else {
            _touches.push_back(touch);
        }
    }
    // A finger that is down but reported nothing still has to be listed.
    for (const Finger& finger : _fingers) {
        if (std::ranges::find(_touches, finger.Id, &FingerTouch::FingerId) != _touches.end()) continue;
        _touches.push_back({finger.Id, TouchPhase::Stationary, finger.Position});
    }
}

InputController& InputDevices::Connect(ControllerType type, InputController::Motors motors) {
    // Each controller has its own allocation, so references to it survive the growth of _owned.
    InputController& controller = *_owned.emplace_back(std::make_unique<InputController>(type, std::move(motors)));
    _connected.push_back(controller);
    return controller;
}

void InputDevices::SetElement(InputController& controller, int32_t element, float value) {
    if (!controller.Has(element)) return;
    controller._values[element] = value;
    // Reading after each change lets a press and its release both reach the action latches, even
    // between two frames.
    Service<InputMapping>().ReadControllers();
}

void InputDevices::NoteActivity(InputController& controller, bool buttonPress) {
    controller._lastActiveTime = Time::RealNow();
    _lastActive = controller;
    // Only ever raised here; BeginFrame takes the flag and lowers it.
    _comingButtonDown |= buttonPress;
}

void InputDevices::ReportKey(KeyCode key, bool down) {
    const auto element = static_cast<int32_t>(key);
    // Drops keys that the keyboard lacks before they can index _keys.
    if (!Keyboard().Has(element)) return;
    _keys[element].Set(down);
    if (down) NoteActivity(Keyboard(), true);
    SetElement(Keyboard(), element, down);
}

void InputDevices::ReportMouseMove(Vector2 position) {
    if (position == _mousePosition) return;
    _mousePosition = position;
    // Without the button held there is no such finger, and ReportFinger drops the move. The stored
    // position is where a later press puts the finger down.
    if (_touchSupported) return ReportFinger(MouseFinger, PointerPhase::Move, position);
    NoteActivity(Mouse());
    _comingPointerChanges.push_back({MousePointerId, PointerPhase::Move, position});
}

void InputDevices::ReportMouseButton(MouseButton button, bool down) {
    const PointerPhase phase = down ? PointerPhase::Down : PointerPhase::Up;
    if (_touchSupported) {
        if (button == MouseButton::Left) ReportFinger(MouseFinger, phase, _mousePosition);
        return;
    }
    if (down) NoteActivity(Mouse(), true);
    if (button == MouseButton::Left) {
        _pointer.Set(down);
        _comingPointerChanges.push_back({MousePointerId, phase, _mousePosition});
    }
    // A release stores 0 wherever the mouse is, so a button pressed in the open does not stick
    // when it is let go over a control.
    SetElement(Mouse(), static_cast<int32_t>(button), down && !_mouseOverControl);
}

// With 0 and 2 taken this gives 1.
int32_t InputDevices::FreeFingerId() const {
    int32_t id = 0;
    while (std::ranges::count(_fingers, id, &Finger::Id) > 0) ++id;
    return id;
}

void InputDevices::ReportFinger(int64_t source, PointerPhase phase, Vector2 position) {
    auto finger = std::ranges::find(_fingers, source, &Finger::Source);
    // Only an unknown source may go down, and only a known one may move or leave. Repeated downs
    // and stray moves or lifts end here.
    if ((finger == _fingers.end()) != (phase == PointerPhase::Down)) return;
    if (phase == PointerPhase::Down) finger = _fingers.insert(finger, {source, FreeFingerId()});

    const bool stays = phase == PointerPhase::Down || phase == PointerPhase::Move;
    finger->Position = position;
    _comingPointerChanges.push_back({finger->Id, phase, position});
    // Finger 0 alone drives the pointer and the mouse position; the others show only as touches
    // and changes.
    if (finger->Id == 0) {
        _mousePosition = position;
        _pointer.Set(stays);
    }
    if (phase != PointerPhase::Cancel) NoteActivity(Mouse(), phase == PointerPhase::Down);
    if (!stays) _fingers.erase(finger);
}

InputController& InputDevices::ReportPadPlugged(InputController::Motors motors) {
    // Fetched before Connect, because InputMapping's constructor assigns the connected
    // controllers: constructed after it, it would assign this pad and Assign would do so again.
    InputMapping& mapping = Service<InputMapping>();
    InputController& pad = Connect(ControllerType::Joystick, std::move(motors));
    mapping.Assign(pad);
    return pad;
}

void InputDevices::ReportPad(InputController& pad, PadElement element, float value) {
    if (!pad.IsEnabled()) return;
    // Buttons start at A and axes lie below it, so a stick or trigger marks the pad as active
    // without counting as a button press.
    if (std::abs(value) > ActiveAxisValue) NoteActivity(pad, element >= PadElement::A);
    SetElement(pad, static_cast<int32_t>(element), value);
}

void InputDevices::ReportPadUnplugged(InputController& pad) {
    // Drops the rumble callback, which holds the device's handle, before the caller closes the
    // device.
    pad._motors = {};
    pad._enabled = false;
    pad.Release();
    std::erase(_connected, Ref(pad));
    if (_lastActive == Ref(pad)) _lastActive = Keyboard();
    Service<InputMapping>().Remove(pad);
}

void InputDevices::ReportFocusLost() {
    while (!_fingers.empty()) ReportFinger(_fingers.back().Source, PointerPhase::Cancel, _fingers.back().Position);
    // The fingers are cancelled above through ReportFinger, each call removing one, which ends the
    // loop. The mouse has no entry there and needs its own change.
    _comingPointerChanges.push_back({MousePointerId, PointerPhase::Cancel, _mousePosition});
    _pointer.Set(false);
    for (ButtonLatch& key : _keys) key.Set(false);
    for (const auto& controller : _connected) controller->Release();
    Service<InputMapping>().ReadControllers();
}

}
