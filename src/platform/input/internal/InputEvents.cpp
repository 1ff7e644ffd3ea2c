/*
 * Translates SDL's events into reports to InputDevices. Keys, mouse and fingers go there directly,
 * after positions are turned into pixels counted from the bottom left. Pad events pass through
 * OpenPads, which maps SDL's instance ids to controllers and owns the open handles.
 */
#include "platform/input/internal/InputEvents.h"

#include <map>

#include "platform/core/Service.h"
#include "platform/input/InputDevices.h"

namespace Corvantis {
namespace {

// Scancodes are cast straight to KeyCode, so the numbering must agree.
static_assert(static_cast<int>(KeyCode::Escape) == SDL_SCANCODE_ESCAPE);
// Axis numbers are cast to PadElement as they are, and buttons are counted on from A, so A must
// follow SDL's last axis.
static_assert(static_cast<int>(PadElement::A) == SDL_CONTROLLER_AXIS_MAX);

/// The pads that SDL has open for this run.
class OpenPads {
public:
    ~OpenPads() {
        for (const auto& [id, pad] : _pads) Close(id);
    }

    void Plug(int deviceIndex) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        // SDL counts how often a pad is opened. A second open for a known id would need a second
        // close, so it is skipped.
        SDL_GameController* handle = _pads.contains(id) ? nullptr : SDL_GameControllerOpen(deviceIndex);
        if (!handle) return;
        InputController::Motors motors;
        if (SDL_GameControllerHasRumble(handle)) {
            // The handle is captured bare and is good only until Close.
            motors = [handle](float heavy, float light) {
                SDL_GameControllerRumble(handle, MotorSpeed(heavy), MotorSpeed(light), LongestRumbleMs);
            };
        }
        _pads[id] = Service<InputDevices>().ReportPadPlugged(std::move(motors));
    }

    void Unplug(SDL_JoystickID id) {
        // Taking the entry out first means later events for this id find nothing. An unknown id
        // yields an empty node.
        const auto pad = _pads.extract(id);
        if (!pad) return;
        // Must come before Close, since it empties the motors that still hold the handle.
        Service<InputDevices>().ReportPadUnplugged(*pad.mapped());
        Close(id);
    }

    void Report(SDL_JoystickID id, PadElement element, float value) {
        const auto pad = _pads.find(id);
        if (pad != _pads.end()) Service<InputDevices>().ReportPad(*pad->second, element, value);
    }

private:
    // About 65 seconds. A new rumble call replaces the one that is running, so a level of 0 stops
    // it early.
    static constexpr Uint32 LongestRumbleMs = 0xFFFF;

    // Maps 0..1 to SDL's 16 bits: 1 becomes 65535.
    static Uint16 MotorSpeed(float level) { return static_cast<Uint16>(RoundToInt(level * 0xFFFF)); }

    /// SDL may have shut down and closed it already.
    static void Close(SDL_JoystickID id) {
        if (SDL_GameController* handle = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(handle);
    }

    std::map<SDL_JoystickID, Ref<InputController>> _pads;
};

/// From SDL's 0..1, which starts at the top.
Vector2 ToPixels(Vector2 fraction, Vector2Int pixelSize) {
    // On 800 by 600 pixels, (0.25, 0.25) becomes (200, 450).
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(pixelSize);
}

void FeedAxis(const SDL_ControllerAxisEvent& event) {
    const auto axis = static_cast<PadElement>(event.axis);
    // SDL's range reaches one further down than up: -32768 / 32767 falls just below -1 and is
    // clamped.
    const float value = std::max(event.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f);
    // SDL's stick values grow downwards, so y is negated to make up positive. Triggers keep their
    // sign.
    const bool pointsDown = axis == PadElement::LeftY || axis == PadElement::RightY;
    Service<OpenPads>().Report(event.which, axis, pointsDown ? -value : value);
}

}

void FeedInputEvent(const SDL_Event& event, Vector2Int windowSize, Vector2Int pixelSize) {
    InputDevices& devices = Service<InputDevices>();
    const auto moveMouse = [&](int32_t x, int32_t y) {
        // Mouse events come in points, which may cover several pixels: in an 800 by 600 window
        // with 1600 by 1200 pixels, (100, 50) becomes (200, 1100). The lower bound of 1 avoids
        // dividing by zero for a window without size.
        const Vector2 pixelsPerPoint = Vector2(pixelSize) / Vector2(glm::max(windowSize, 1));
        devices.ReportMouseMove(Vector2(x, windowSize.y - y) * pixelsPerPoint);
    };
    // SDL repeats touches as mouse events and the other way round.
    const auto reportFinger = [&](PointerPhase phase) {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        devices.ReportFinger(event.tfinger.fingerId, phase, ToPixels({event.tfinger.x, event.tfinger.y}, pixelSize));
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key's repeats are not new presses.
            if (event.key.repeat) break;
            devices.ReportKey(static_cast<KeyCode>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) moveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // The press is reported at the last known position, so that has to be brought up to
            // date first.
            moveMouse(event.button.x, event.button.y);
            // SDL numbers buttons from 1, so the left one becomes 0.
            devices.ReportMouseButton(static_cast<MouseButton>(event.button.button - SDL_BUTTON_LEFT),
                                      event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN: reportFinger(PointerPhase::Down); break;
        case SDL_FINGERMOTION: reportFinger(PointerPhase::Move); break;
        case SDL_FINGERUP: reportFinger(PointerPhase::Up); break;
        // Here the number is a device index; in the other pad events it is an instance id. Plug
        // converts it.
        case SDL_CONTROLLERDEVICEADDED: Service<OpenPads>().Plug(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Service<OpenPads>().Unplug(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: FeedAxis(event.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Service<OpenPads>().Report(event.cbutton.which, PadButtonElement(event.cbutton.button),
                                       event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) devices.ReportFocusLost();
            break;
        case SDL_APP_WILLENTERBACKGROUND: devices.ReportFocusLost(); break;
        default: break;
    }
}

}
