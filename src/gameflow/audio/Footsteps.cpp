/*
 * Turns sign changes of an animation value into pooled effects at the feet. LateUpdate detects the
 * step and applies the conditions for sounding it; Spawn picks the configuration, places the
 * effect and sets the time before which LateUpdate lets no other through.
 */
#include "gameflow/audio/Footsteps.h"

#include "framework/pools/ObjectPool.h"
#include "framework/timing/Framerate.h"
#include "platform/animation/Animator.h"
#include "world/environment/EnvironmentManager.h"
#include "world/ground/Groundable.h"
#include "world/liquids/LiquidInteractor.h"

namespace Corvantis::Audio {

void FootstepConfig::Describe(TypeBuilder<FootstepConfig>& type) {
    type.Field("Prefab", &FootstepConfig::Prefab)
        .Field("Cooldown", &FootstepConfig::Cooldown)
        .Field("Reparent", &FootstepConfig::Reparent);
}

void Footsteps::Describe(TypeBuilder<Footsteps>& type) {
    type.Field("Groundable", &Footsteps::Groundable)
        .Field("LiquidInteractor", &Footsteps::LiquidInteractor)
        .Field("FootstepFpsThreshold", &Footsteps::FootstepFpsThreshold)
        .Field("PollutedThreshold", &Footsteps::PollutedThreshold)
        .Field("Normal", &Footsteps::Normal)
        .Field("Polluted", &Footsteps::Polluted)
        .Field("Water", &Footsteps::Water)
        .Field("Lava", &Footsteps::Lava);
}

void Footsteps::Awake() {
    if (!Groundable) Groundable = GetComponentInParent<Ground::Groundable>();
    if (!LiquidInteractor) LiquidInteractor = GetComponentInParent<Liquids::LiquidInteractor>();
    _animator = GetComponentInChildren<Animator>();
}

void Footsteps::LateUpdate() {
    if (!_animator) return;
    const float value = _animator->GetFloat("Steps");
    // The product is negative only when the signs differ: 0.3 after -0.2 gives -0.06, a step. The
    // initial 0 means that the first frame cannot sound one.
    if (value * _lastStepValue < 0 && Groundable->Grounded() && Time::Now() > _nextStepTime &&
        Framerate::FramerateManager::Instance()->Framerate() > FootstepFpsThreshold) {
        Spawn();
    }
    // Stored even when no step sounded, so that a crossing in the air or during the cooldown is
    // dropped instead of sounding late.
    _lastStepValue = value;
}

void Footsteps::Spawn() {
    const FootstepConfig* config = &Normal;
    // The environment is looked up only if a polluted effect could be used.
    if (Polluted.Prefab) {
        _state = Environment::EnvironmentManager::StateAt(Groundable->Feet->Position());
        if (_state.Pollution > PollutedThreshold) config = &Polluted;
    }
    // Coming last, this overrides the pollution choice.
    if (LiquidInteractor) {
        if (LiquidInteractor->IsInWater() && Water.Prefab) {
            config = &Water;
        } else if (LiquidInteractor->IsInLava() && Lava.Prefab) {
            config = &Lava;
        }
    }
    Pools::ObjectPool::GetAt(config->Prefab, Groundable->Feet, config->Reparent);
    _nextStepTime = Time::Now() + config->Cooldown;
}

}
