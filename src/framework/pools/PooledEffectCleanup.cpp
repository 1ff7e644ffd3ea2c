/*
 * Watches running effects and gives them back to the pool when they are over. Enabling an effect
 * sets its times and registers it with the manager. At each interval the manager goes through the
 * pending effects, returns those that are returnable, and forgets these along with any that are
 * switched off or gone. Returning a copy switches it off, so its next use enables and registers it
 * afresh.
 */
#include "framework/pools/PooledEffectCleanup.h"

#include "framework/extensions/DebugExtensions.h"
#include "framework/extensions/ObjectExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "framework/timing/Framerate.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvantis::Pools {

using Framerate::FramerateManager;

namespace {

constexpr float FramerateCheckInterval = 1;

/// True when the effect needs no more watching.
bool TryFinish(Ref<PooledEffectCleanup> effect) {
    // An effect that was returned and reused between two checks is pending twice. Once one entry
    // has returned it, the other finds it switched off and is dropped here.
    if (!effect || !effect->Host().ActiveSelf()) return true;
    SceneObject& object = effect->Host();
    if (DebugExtensions::IsNaNOrInfinity(object)) {
        Log::Warning(
            "PooledEffectManager.Update() Pooled effect has bad transform - destroying: {0}, position = {1}, "
            "rotation = {2}, scale = {3}",
            object, object.Position(), object.Rotation(), object.WorldScale());
        GameObjectExtensions::Cleanup(object);
        return true;
    }
    if (!effect->IsReturnable()) return false;
    effect->Return();
    return true;
}

}

void PooledEffectCleanup::Describe(TypeBuilder<PooledEffectCleanup>& type) {
    type.Field("Timeline", &PooledEffectCleanup::Timeline)
        .Field("Duration", &PooledEffectCleanup::Duration)
        .Field("MaxDuration", &PooledEffectCleanup::MaxDuration)
        .Field("WaitForParticles", &PooledEffectCleanup::WaitForParticles)
        .Field("WaitForAudio", &PooledEffectCleanup::WaitForAudio)
        .Field("Unparent", &PooledEffectCleanup::Unparent)
        .Field("FramerateThreshold", &PooledEffectCleanup::FramerateThreshold)
        .Field("FramerateCleanupProbability", &PooledEffectCleanup::FramerateCleanupProbability)
        .Property("Returnable", &PooledEffectCleanup::IsReturnable)
        .Operation("Return", &PooledEffectCleanup::Return);
}

void PooledEffectCleanup::Awake() {
    if (WaitForAudio) _audio = GetComponentInChildren<AudioSource>();
    if (WaitForParticles) _particles = GetComponentInChildren<ParticleSystem>();
}

void PooledEffectCleanup::OnEnable() {
    const float now = CurrentTime();
    _cleanupEligibleTime = now + Duration;
    _cleanupForcedTime = now + MaxDuration;
    _framerateCheckTime = now + FramerateCheckInterval;
    // Copies made ahead of use are not playing for anyone, so the manager does not watch them.
    if (ObjectPool::Preinstantiating()) return;
    if (const Ref<PooledEffectManager> manager = PooledEffectManager::Instance()) manager->Register(*this);
}

bool PooledEffectCleanup::IsFramerateCleanupEnabled() const {
    return FramerateThreshold > 0 && FramerateThreshold < FramerateManager::MaxFramerate;
}

// The order matters: slow frames and MaxDuration win over the waits, and the waits win over
// Duration. With a Duration of 2, a MaxDuration of 5 and audio that plays for 3 seconds, the
// effect is returnable at 3; if the audio loops, at 5. Asking is not free of effects, as it may
// draw the random chance and put off the next draw.
bool PooledEffectCleanup::IsReturnable() {
    const float now = CurrentTime();
    if (IsCutShortBySlowFrames()) return true;
    if (MaxDuration > 0 && now >= _cleanupForcedTime) return true;
    if (WaitForAudio && _audio && _audio->IsPlaying()) return false;
    if (WaitForParticles && _particles && _particles->ParticleCount() > 0) return false;
    return Duration <= 0 || now >= _cleanupEligibleTime;
}

bool PooledEffectCleanup::IsCutShortBySlowFrames() {
    if (CurrentTime() < _framerateCheckTime || !IsFramerateCleanupEnabled()) return false;
    const float fps = FramerateManager::Instance()->Framerate();
    // With a threshold of 30, a maximum of 60 and 45 frames a second, slowness is 0.5, and chances
    // of 0 and 0.75 give 0.375.
    const float slowness = 1 - InverseLerp(FramerateThreshold, FramerateManager::MaxFramerate, fps);
    const float chance = Lerp(FramerateCleanupProbability.x, FramerateCleanupProbability.y, slowness);
    if (fps > 0 && Random::Value() < chance) return true;
    // Without this, a failed draw would be repeated at the next call, and the chance would no
    // longer be per second.
    _framerateCheckTime = CurrentTime() + FramerateCheckInterval;
    return false;
}

void PooledEffectCleanup::Return() {
    ObjectPool::Cleanup(Host(), Unparent);
}

void PooledEffectManager::Describe(TypeBuilder<PooledEffectManager>& type) {
    type.Field("Interval", &PooledEffectManager::Interval);
}

void PooledEffectManager::Update() {
    if (Time::Now() < _nextUpdate) return;
    _nextUpdate = Time::Now() + Interval;
    // Returning an effect can run handlers that register others. Going by index survives the
    // vector growing, and clearing entries instead of erasing them keeps the remaining indices
    // valid. Effects added meanwhile lie past the starting index and wait for the next check.
    for (auto index = std::ssize(_pending) - 1; index >= 0; --index) {
        if (TryFinish(_pending[index])) _pending[index] = nullptr;
    }
    std::erase(_pending, Ref<PooledEffectCleanup>());
}

}
