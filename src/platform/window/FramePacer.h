#pragma once

#include <chrono>

namespace Corvantis {

/// Keeps frames to a rate, and measures them.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Waits until the next frame is due, and gives the seconds since the last one. A rate of 0 or less never waits.
    float NextFrame(float framesPerSecond);

private:
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}
