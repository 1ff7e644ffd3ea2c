#pragma once

#include <array>
#include <cstdint>

#include "platform/input/InputDevices.h"

struct _SDL_Joystick;

/// Input as SDL reports it, which shows from the next frame. Names are SDL's; positions are screen pixels.
namespace Corvantis::Devices {

void SetKey(const char* name, bool down);
/// Down and up again within one frame.
void TapKey(const char* name);

void MoveMouse(Vector2 position);
void SetMouseButton(MouseButton button, bool down);
void Click(Vector2 position);

void Touch(int64_t finger, PointerPhase phase, Vector2 position);

void LoseFocus();

/// One of SDL's virtual pads, plugged in for as long as this lives.
class VirtualPad {
public:
    VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    ~VirtualPad();

    void SetButton(const char* name, bool down);
    void Tap(const char* name);
    /// From -1 to 1 with down positive, as SDL has it; a trigger goes from 0 to 1.
    void SetAxis(const char* name, float value);

    std::array<uint16_t, 2> MotorSpeeds{};

private:
    _SDL_Joystick* _joystick = nullptr;
};

}
