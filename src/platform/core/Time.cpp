/*
 * Checks and stores the shared Clock's settings, and compares its game and physics times.
 */
#include "platform/core/Time.h"

#include "platform/core/Format.h"
#include "platform/math/Scalar.h"

namespace Corvantis::Time {

void SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) throw std::invalid_argument(Format("{0} is not a time scale", scale));
    Service<Clock>().Scale = scale;
}

void SetPhysicsStep(float seconds) {
    // Negated so that NaN fails too.
    if (!(seconds >= 0.001f && seconds <= 1)) throw std::invalid_argument(Format("{0} is not a physics step", seconds));
    Service<Clock>().PhysicsStep = seconds;
}

float PhysicsStepFraction() {
    const Clock& clock = Service<Clock>();
    // Subtracted as doubles to stay precise late in a run: 10.05 - 10.04 with a step of 0.02 gives
    // 0.5.
    return Clamp01(static_cast<float>(clock.Game - clock.Physics) / clock.PhysicsStep);
}

}
