#pragma once

#include <cstdint>

#include "platform/core/Service.h"

namespace Corvantis {

/// The clocks' state, in seconds. They move only between frames, by what the Engine is told has passed.
struct Clock {
    double Game = 0;
    double Real = 0;
    double Physics = 0;  ///< The game time of the latest physics step.
    float GameDelta = 0;
    float RealDelta = 0;
    float Scale = 1;
    float PhysicsStep = 0.02f;
    float MaxFrameTime = 0.1f;  ///< A longer frame counts as this long in game time.
    int32_t Frame = 0;
    bool InPhysicsStep = false;
};

namespace Time {

inline bool InPhysicsStep() {
    return Service<Clock>().InPhysicsStep;
}

/// Game time, without a float's loss of precision in a long run. Within a physics step it is the time of that step.
inline double PreciseNow() {
    return InPhysicsStep() ? Service<Clock>().Physics : Service<Clock>().Game;
}

inline float Now() {
    return static_cast<float>(PreciseNow());
}

inline float PhysicsStep() {
    return Service<Clock>().PhysicsStep;
}

/// The frame's length in game time; within a physics step, the step's.
inline float Delta() {
    return InPhysicsStep() ? PhysicsStep() : Service<Clock>().GameDelta;
}

/// Since start-up, whatever the scale.
inline float RealNow() {
    return static_cast<float>(Service<Clock>().Real);
}

inline float RealDelta() {
    return Service<Clock>().RealDelta;
}

inline float Scale() {
    return Service<Clock>().Scale;
}

inline int32_t FrameCount() {
    return Service<Clock>().Frame;
}

/// Takes effect in the next frame. Throws for a value that is negative or not finite.
void SetScale(float scale);
/// Throws unless it is between 0.001 and 1.
void SetPhysicsStep(float seconds);

/// How far the frame is past the latest physics step, in steps (0..1).
float PhysicsStepFraction();

}

}
