/*
 * Update gathers frames and real seconds, and the routine started in Awake regularly turns them
 * into a rate and starts a new sample.
 */
#include "framework/timing/Framerate.h"

namespace Corvantis::Framerate {

void FramerateManager::Describe(TypeBuilder<FramerateManager>& type) {
    type.Property("Framerate", &FramerateManager::Framerate);
}

void FramerateManager::Awake() {
    CreatedOnDemand::Awake();
    StartRoutine(Measure());
}

void FramerateManager::Update() {
    _time += Time::RealDelta();
    ++_frames;
}

Routine FramerateManager::Measure() {
    constexpr float shortestUsefulSample = 0.1f;
    while (true) {
        // A sample of 0.1 seconds or less keeps the previous rate; 10 frames in 0.25 seconds give
        // 40.
        if (_time > shortestUsefulSample) _fps = static_cast<float>(_frames) / _time;
        _time = 0;
        _frames = 0;
        co_await RealSeconds(FramerateUpdateFrequency);
    }
}

void TargetFramerate::Describe(TypeBuilder<TargetFramerate>& type) {
    type.Field("Framerate", &TargetFramerate::Framerate);
}

}
