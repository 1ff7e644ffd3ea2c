#pragma once

#include <utility>

namespace Corvantis {

/// A button as one reader sees it who looks now and then. However short a press is, the next look finds it down and
/// held, and the one after that finds it up.
class ButtonLatch {
public:
    void Set(bool pressed) {
        _pressedSinceSample |= pressed && !_pressed;
        _pressed = pressed;
    }

    void Sample() {
        const bool wasHeld = _held;
        _down = std::exchange(_pressedSinceSample, false);
        _held = _pressed || _down;
        _up = wasHeld && (_down || !_held);
    }

    bool IsHeld() const { return _held; }
    bool WentDown() const { return _down; }
    bool WentUp() const { return _up; }

private:
    bool _pressed = false;
    bool _pressedSinceSample = false;
    bool _held = false;
    bool _down = false;
    bool _up = false;
};

}
