#pragma once

#include <SDL.h>

#include "platform/input/InputController.h"

namespace Corvantis {

/// Passes one of SDL's events on to InputDevices, and opens and closes pads as they come and go. Events of other kinds
/// are ignored. The window's size is in the points that mouse events use.
void FeedInputEvent(const SDL_Event& event, Vector2Int windowSize, Vector2Int pixelSize);

inline PadElement PadButtonElement(int32_t sdlButton) {
    return static_cast<PadElement>(static_cast<int32_t>(PadElement::A) + sdlButton);
}

}
