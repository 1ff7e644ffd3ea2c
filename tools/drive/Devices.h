#pragma once

#include <SDL.h>

#include <random>
#include <set>
#include <string>

#include "platform/window/Window.h"

namespace Corvantis::Drive {

enum class Touch { Down, Move, Up };

/// A keyboard, a mouse, a touch screen and a pad that exist only as SDL's events. Positions are screen pixels from the
/// bottom left. The game hears of each change at the start of its next frame.
class Devices {
public:
    Devices(Window& window, uint32_t seed) : _window(window), _random(seed) {}
    Devices(const Devices&) = delete;
    ~Devices() { UnplugPad(); }

    // These take SDL's names, and throw std::invalid_argument for others.
    void SetKey(const std::string& name, bool down);
    void SetPadButton(const std::string& name, bool down);
    /// Sticks run from -1 to 1, with y downwards; triggers from 0 to 1.
    void SetPadAxis(const std::string& name, float value);

    void MoveMouse(Vector2 position);
    void SetMouseButton(uint8_t button, bool down);
    void SetFinger(int32_t finger, Touch touch, Vector2 position);

    /// Does something, or nothing, as a monkey would in one frame.
    void Fiddle();
    /// Lets go of all that the monkey may hold.
    void ReleaseAll();

private:
    SDL_Joystick* Pad();
    void UnplugPad();
    int32_t Pick(int32_t count) { return static_cast<int32_t>(_random() % count); }

    Window& _window;
    SDL_Joystick* _pad = nullptr;
    Vector2Int _mouse;  ///< As SDL counts, from the top left.
    std::set<int32_t> _fingers;
    std::mt19937 _random;  ///< Its own, so that the monkey does not disturb the game's sequence.
};

}
