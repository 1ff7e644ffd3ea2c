#pragma once

#include "framework/timing/Timing.h"

namespace Corvantis {
class AudioSource;
class ParticleSystem;
}

namespace Corvantis::Pools {

/// Says when an effect is finished. The scene's PooledEffectManager asks it.
class PooledEffectCleanup : public Component {
public:
    Timing::Timeline Timeline = Timing::Timeline::Game;
    float Duration = 0;     ///< It lasts this long at least.
    float MaxDuration = 0;  ///< And this long at most, whatever it waits for. 0 or less: no limit.
    bool WaitForParticles = false;
    bool WaitForAudio = false;
    bool Unparent = true;
    /// Between 0 and 60: the frame rate at and below which it is most likely to be cut short. Otherwise it never is.
    float FramerateThreshold = 0;
    /// The chance of that each second: x at 60 frames a second, y at the threshold.
    Vector2 FramerateCleanupProbability{0, 0.75f};

    static void Describe(TypeBuilder<PooledEffectCleanup>& type);

    float CurrentTime() const { return Timing::TimeUtil::Current(Timeline); }
    bool IsFramerateCleanupEnabled() const;
    bool IsReturnable();
    void Return();

private:
    void Awake() override;
    void OnEnable() override;
    bool IsCutShortBySlowFrames();

    Ref<AudioSource> _audio;
    Ref<ParticleSystem> _particles;
    float _cleanupEligibleTime = 0;
    float _cleanupForcedTime = 0;
    float _framerateCheckTime = 0;
};

/// Returns finished effects to the pool, with one check for all of them instead of a timer each.
class PooledEffectManager : public Singleton::Singleton<PooledEffectManager> {
public:
    static constexpr int InitialCapacity = 2000;

    float Interval = 1;  ///< Seconds of game time between checks.

    PooledEffectManager() { _pending.reserve(InitialCapacity); }
    static void Describe(TypeBuilder<PooledEffectManager>& type);

    void Register(PooledEffectCleanup& effect) { _pending.push_back(effect); }

private:
    void Update() override;

    std::vector<Ref<PooledEffectCleanup>> _pending;  ///< May hold an effect twice, and ones that are gone.
    float _nextUpdate = 0;
};

}
