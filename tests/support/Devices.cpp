/*
 * Plays the part of the input devices for tests. Keys, mouse, touches and the loss of focus are
 * built as SDL events and handed straight to the input code, without passing through SDL's queue.
 * A VirtualPad instead changes a virtual joystick inside SDL and then feeds whatever events SDL
 * has queued. The mouse's last point is kept between calls, because a button event has to carry
 * one.
 */
#include "support/Devices.h"

#include "platform/core/Service.h"
#include "platform/input/internal/InputEvents.h"
#include "platform/window/Screen.h"

namespace Corvantis::Devices {
namespace {

struct MouseState {
    Vector2Int Point;
};

void Feed(const SDL_Event& event) {
    FeedInputEvent(event, Screen::Size(), Screen::Size());
}

void FeedWaitingEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Feed(event);
}

}

void SetKey(const char* name, bool down) {
    Feed({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {SDL_GetScancodeFromName(name)}}});
}

void TapKey(const char* name) {
    SetKey(name, true);
    SetKey(name, false);
}

void MoveMouse(Vector2 position) {
    // SDL counts y downwards from the top: on a screen 540 high, 100 becomes 440. The point is
    // stored already flipped, so SetMouseButton passes it on as it is.
    const Vector2Int point(RoundToInt(position.x), Screen::Height() - RoundToInt(position.y));
    Service<MouseState>().Point = point;
    Feed({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
}

void SetMouseButton(MouseButton button, bool down) {
    const Vector2Int point = Service<MouseState>().Point;
    Feed({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = static_cast<Uint8>(SDL_BUTTON_LEFT + static_cast<int>(button)),
                     .x = point.x,
                     .y = point.y}});
}

void Click(Vector2 position) {
    MoveMouse(position);
    SetMouseButton(MouseButton::Left, true);
    SetMouseButton(MouseButton::Left, false);
}

void Touch(int64_t finger, PointerPhase phase, Vector2 position) {
    const Uint32 type = phase == PointerPhase::Down   ? SDL_FINGERDOWN
                        : phase == PointerPhase::Move ? SDL_FINGERMOTION
                                                      : SDL_FINGERUP;
    // SDL gives touches as shares of the window, with y downwards: (240, 135) on 960 by 540
    // becomes (0.25, 0.75).
    const Vector2 share = position / Vector2(Screen::Size());
    Feed({.tfinger = {.type = type, .fingerId = finger, .x = share.x, .y = 1 - share.y}});
}

void LoseFocus() {
    Feed({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
}

VirtualPad::VirtualPad() {
    // Without this hint SDL drops a pad's input while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .userdata = this,
                                              .Rumble = [](void* self, Uint16 heavy, Uint16 light) {
                                                  static_cast<VirtualPad*>(self)->MotorSpeeds = {heavy, light};
                                                  return 0;
                                              }};
    _joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    if (!_joystick) throw std::runtime_error(SDL_GetError());
    // A trigger uses the axis's whole range, so an untouched axis at 0 would read as half pulled.
    SetAxis("lefttrigger", 0);
    SetAxis("righttrigger", 0);
}

VirtualPad::~VirtualPad() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // Detaching takes an index, which shifts as devices come and go, so the pad is found again
        // by its lasting id.
        if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(_joystick))
            SDL_JoystickDetachVirtual(index);
    }
    // Delivers the removal while the joystick is still open.
    FeedWaitingEvents();
    SDL_JoystickClose(_joystick);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::SetButton(const char* name, bool down) {
    SDL_JoystickSetVirtualButton(_joystick, SDL_GameControllerGetButtonFromString(name), down);
    FeedWaitingEvents();
}

void VirtualPad::Tap(const char* name) {
    SetButton(name, true);
    SetButton(name, false);
}

void VirtualPad::SetAxis(const char* name, float value) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name);
    // The triggers are SDL's last two axes. Their 0 to 1 is stretched to -1 to 1, so 0.5 becomes a
    // raw 0.
    if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) value = 2 * value - 1;
    SDL_JoystickSetVirtualAxis(_joystick, axis, static_cast<Sint16>(Clamp(RoundToInt(value * 32768), -32768, 32767)));
    FeedWaitingEvents();
}

}
