/*
 * Feeds made-up input to the game through SDL. Keys, mouse and fingers are pushed as events, while
 * the pad is a virtual joystick that is plugged in at first use. Positions arrive with y pointing
 * up and are flipped for SDL. The mouse position and the fingers that are down are remembered
 * between calls, for relative motion and for knowing what can be moved or lifted. Fiddle makes one
 * random move through the same setters, and ReleaseAll lets go afterwards.
 */
#include "drive/Devices.h"

#include "platform/core/Format.h"
#include "platform/window/Screen.h"

namespace Corvantis::Drive {
namespace {

// Names as SDL spells them; one it does not know would make SetKey throw. ReleaseAll walks this
// same list, so a key added here is also let go.
constexpr const char* MonkeyKeys[] = {"W",     "A",   "S",      "D",      "Up", "Down", "Left", "Right",
                                      "Space", "Tab", "Return", "Escape", "E",  "F",    "Q",    "\\"};
constexpr uint8_t MonkeyMouseButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT};
constexpr int32_t MonkeyFingers = 3;
// Ends at the last direction of the D-pad, which makes 15 buttons. SDL's later ones, such as
// paddles, are refused.
constexpr int32_t PadButtonCount = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;

void Push(SDL_Event event) {
    // Only a negative result is an error; 0 means that an event filter dropped the event.
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

void RequireKnown(bool isKnown, std::string_view kind, const std::string& name) {
    if (!isKnown) throw std::invalid_argument(Format("there is no {0} named '{1}'", kind, name));
}

uint8_t StateOf(bool down) {
    return down ? SDL_PRESSED : SDL_RELEASED;
}

}

void Devices::SetKey(const std::string& name, bool down) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    RequireKnown(code != SDL_SCANCODE_UNKNOWN, "key", name);
    // A pushed event does not change what SDL_GetKeyboardState reports, so the key is seen only by
    // code that reads events.
    Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                  .state = StateOf(down),
                  .keysym = {.scancode = code, .sym = SDL_GetKeyFromScancode(code)}}});
}

SDL_Joystick* Devices::Pad() {
    if (_pad) return _pad;
    // The D-pad is among the buttons, so the pad has no hats. A failed attach gives a negative
    // index, which the open then rejects, so one check covers both calls.
    _pad = SDL_JoystickOpen(
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, PadButtonCount, 0));
    if (!_pad) throw std::runtime_error(SDL_GetError());
    // The game must have opened the pad, and seen it at rest, before anything on it changes.
    _window.PumpEvents();
    return _pad;
}

void Devices::UnplugPad() {
    if (!_pad) return;
    // Detaching wants a device index, which can shift as devices come and go, so the pad is found
    // by its lasting instance ID.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(_pad)) SDL_JoystickDetachVirtual(index);
    }
    // Closed last, because the loop reads the ID from it. With _pad empty, the next use plugs in a
    // fresh pad.
    SDL_JoystickClose(std::exchange(_pad, nullptr));
}

void Devices::SetPadButton(const std::string& name, bool down) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    // Checked before Pad(), so a misspelt name does not plug one in.
    RequireKnown(button >= 0 && button < PadButtonCount, "pad button", name);
    SDL_JoystickSetVirtualButton(Pad(), button, StateOf(down));
    SDL_JoystickUpdate();
}

void Devices::SetPadAxis(const std::string& name, float value) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    RequireKnown(axis >= 0, "axis", name);
    // A trigger's raw axis spans the whole range.
    const float raw = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? Clamp01(value) * 2 - 1 : value;
    // The positive end has one step less: 1 gives 32768, which would overflow 16 bits without the
    // clamp.
    SDL_JoystickSetVirtualAxis(Pad(), axis, static_cast<int16_t>(Clamp(RoundToInt(raw * 32768), -32768, 32767)));
}

void Devices::MoveMouse(Vector2 position) {
    // In a window 720 high, a y of 700 becomes 20 from the top.
    const Vector2Int to{FloorToInt(position.x), Screen::Height() - FloorToInt(position.y)};
    const Vector2Int step = to - std::exchange(_mouse, to);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = to.x, .y = to.y, .xrel = step.x, .yrel = step.y}});
}

void Devices::SetMouseButton(uint8_t button, bool down) {
    Push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = button,
                     .state = StateOf(down),
                     .clicks = 1,
                     .x = _mouse.x,
                     .y = _mouse.y}});
}

void Devices::SetFinger(int32_t finger, Touch touch, Vector2 position) {
    if (touch == Touch::Down) _fingers.insert(finger);
    if (touch == Touch::Up) _fingers.erase(finger);
    // SDL wants fingers as shares of the window: a y of 180 out of 720 is 0.25, sent as 0.75 from
    // the top.
    const Vector2 share = position / Vector2(Screen::Size());
    Push({.tfinger = {.type = touch == Touch::Down ? SDL_FINGERDOWN
                              : touch == Touch::Up ? SDL_FINGERUP
                                                   : SDL_FINGERMOTION,
                      .touchId = 1,
                      .fingerId = finger,
                      .x = share.x,
                      .y = 1 - share.y,
                      .pressure = 1}});
}

void Devices::Fiddle() {
    const Vector2 point{Pick(Screen::Width()), Pick(Screen::Height())};
    const bool down = Pick(2) == 0;
    // Pick's results serve as indices below its argument, so cases 11 to 19 do nothing and leave
    // the game calls without new input.
    switch (Pick(20)) {
        case 0:
        case 1: SetKey(MonkeyKeys[Pick(std::size(MonkeyKeys))], down); break;
        case 2:
        case 3: SDL_JoystickSetVirtualButton(Pad(), Pick(PadButtonCount), StateOf(down)); break;
        case 4:
        case 5: {
            const auto axis = static_cast<SDL_GameControllerAxis>(Pick(SDL_CONTROLLER_AXIS_MAX));
            // Whole hundredths from -1 to 1.
            SetPadAxis(SDL_GameControllerGetStringForAxis(axis), static_cast<float>(Pick(201) - 100) / 100);
            break;
        }
        case 6: MoveMouse(point); break;
        case 7: SetMouseButton(MonkeyMouseButtons[Pick(std::size(MonkeyMouseButtons))], down); break;
        case 8:
        case 9: {
            const int32_t finger = Pick(MonkeyFingers);
            // A finger that is not down can only go down; one that is down moves or lifts by the
            // coin toss. The game thus never sees a move or lift without a touch before it.
            SetFinger(finger, !_fingers.contains(finger) ? Touch::Down : down ? Touch::Move : Touch::Up, point);
            break;
        }
        case 10:
            // Rare on purpose of the second draw: the pad goes only on one outcome in 30 of this
            // case, and a later pad move plugs it in again.
            if (Pick(30) == 0) UnplugPad();
            break;
    }
}

// Sends releases for the whole key and button lists, held or not. Fingers come from _fingers,
// which SetFinger shrinks with each lift, so the loop ends; this includes fingers put down by a
// script. Unplugging the pad drops its buttons and axes in one go.
void Devices::ReleaseAll() {
    for (const char* key : MonkeyKeys) SetKey(key, false);
    for (const uint8_t button : MonkeyMouseButtons) SetMouseButton(button, false);
    while (!_fingers.empty()) SetFinger(*_fingers.begin(), Touch::Up, {});
    UnplugPad();
}

}
