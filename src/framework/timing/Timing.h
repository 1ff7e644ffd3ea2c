#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Timing {

/// Which clock a component runs on.
enum class Timeline { Game, Realtime };

class TimingManager : public Singleton::PersistentSingleton<TimingManager> {
public:
    static float TimeScale() { return Time::Scale(); }
    static void SetTimeScale(float scale) { Time::SetScale(scale); }
    static float Realtime() { return Time::RealNow(); }
    static float RealtimeDelta() { return Time::RealDelta(); }
};

namespace TimeUtil {

inline float Current(Timeline timeline) {
    return timeline == Timeline::Realtime ? Time::RealNow() : Time::Now();
}

}

/// A debugging control. While it is enabled it overrides everything else that sets the time scale.
class SetTimeScale : public Component {
public:
    float TimeScale = 1;

    static void Describe(TypeBuilder<SetTimeScale>& type);

    void Play1x() { TimeScale = 1; }
    void PlaySlow10x() { TimeScale = 0.1f; }
    void Pause() { TimeScale = 0; }

private:
    void Update() override { Time::SetScale(TimeScale); }
};

}
