#include "platform/window/FramePacer.h"

#include <thread>
#include <utility>

namespace Corvantis {

float FramePacer::NextFrame(float framesPerSecond) {
    using Seconds = std::chrono::duration<float>;
    const auto period = std::chrono::round<Clock::duration>(Seconds(framesPerSecond > 0 ? 1 / framesPerSecond : 0));
    // Counting from when the last frame was due absorbs oversleeping; a late frame is not made up for.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(_lastFrame, now)).count();
}

}
