/*
 * Runs an ability on a store of energy that drains in use and refills at rest. UpdateControllable
 * decides whether the ability starts, goes on or ends, then moves the energy through AddEnergy.
 * Activate and Deactivate switch the shared _active flag, call the overridable HandleActivated or
 * HandleDeactivated, and then raise the events. Those two handlers drive animation, particles,
 * startup effect, pollution object and sound, and UpdateActive switches on particles that were
 * delayed.
 */
#include "characters/abilities/ChargedAbility.h"

#include "framework/pools/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvantis::Abilities {

void ChargedAbility::Describe(TypeBuilder<ChargedAbility>& type) {
    type.Base<Ability>()
        .Field("Continuous", &ChargedAbility::Continuous)
        .Field("RemainActive", &ChargedAbility::RemainActive)
        .Field("CanActivateOnGround", &ChargedAbility::CanActivateOnGround)
        .Field("CanActivateInAir", &ChargedAbility::CanActivateInAir)
        .Field("Cooldown", &ChargedAbility::Cooldown)
        .Field("ResetEnergyOnEnable", &ChargedAbility::ResetEnergyOnEnable)
        .Field("EnergyInitial", &ChargedAbility::EnergyInitial)
        .Field("EnergyMax", &ChargedAbility::EnergyMax)
        .Field("EnergyRechargeRate", &ChargedAbility::EnergyRechargeRate)
        .Field("EnergyDischargeRate", &ChargedAbility::EnergyDischargeRate)
        .Field("EnergyUsageOnActivate", &ChargedAbility::EnergyUsageOnActivate)
        .Field("EnergyNeededToActivate", &ChargedAbility::EnergyNeededToActivate)
        .Field("WarmupParameter", &ChargedAbility::WarmupParameter)
        .Field("WarmupDuration", &ChargedAbility::WarmupDuration)
        .Field("AnimationParameter", &ChargedAbility::AnimationParameter)
        .Field("AnimationIsTrigger", &ChargedAbility::AnimationIsTrigger)
        .Field("VisualEffectRoot", &ChargedAbility::VisualEffectRoot)
        .Field("VisualEffects", &ChargedAbility::VisualEffects)
        .Field("VisualEffectDelay", &ChargedAbility::VisualEffectDelay)
        .Field("VisualEffectCollisions", &ChargedAbility::VisualEffectCollisions)
        .Field("VisualEffectCollisionPlane", &ChargedAbility::VisualEffectCollisionPlane)
        .Field("VisualEffectCollisionPlaneMaxDistance", &ChargedAbility::VisualEffectCollisionPlaneMaxDistance)
        .Field("VisualEffectDistanceAdjustment", &ChargedAbility::VisualEffectDistanceAdjustment)
        .Field("StartupEffectPrefab", &ChargedAbility::StartupEffectPrefab)
        .Field("StartupEffectCooldown", &ChargedAbility::StartupEffectCooldown)
        .Field("StartupEffectParented", &ChargedAbility::StartupEffectParented)
        .Field("UsePollutionEffect", &ChargedAbility::UsePollutionEffect)
        .Field("PollutionEffect", &ChargedAbility::PollutionEffect)
        .Field("AudioLoop", &ChargedAbility::AudioLoop)
        .Field("AudioLoopVolume", &ChargedAbility::AudioLoopVolume)
        .Field("AudioFadeInDuration", &ChargedAbility::AudioFadeInDuration)
        .Field("AudioFadeOutDuration", &ChargedAbility::AudioFadeOutDuration)
        .Field("Activated", &ChargedAbility::Activated)
        .Field("Deactivated", &ChargedAbility::Deactivated)
        .Property("Energy", &ChargedAbility::Energy)
        .Operation("AddEnergy", &ChargedAbility::AddEnergy)
        .Operation("Activate", &ChargedAbility::Activate)
        .Operation("Deactivate", &ChargedAbility::Deactivate)
        .Operation("PerformAnimation", &ChargedAbility::PerformAnimation)
        .Operation("PerformStartupEffect", &ChargedAbility::PerformStartupEffect);
}

void ChargedAbility::OnEnable() {
    Ability::OnEnable();
    if (ResetEnergyOnEnable) _energy = EnergyInitial;
}

void ChargedAbility::Start() {
    if (!VisualEffectRoot) VisualEffectRoot = Host();
    // Puts the effects and the sound into their off state. Deactivate would not do, as it returns
    // at once while nothing is active.
    HandleDeactivated();
}

// Asked again on each update of a running use, so falling below EnergyNeededToActivate, or leaving
// the ground when CanActivateInAir is off, ends it. Without a character the ability counts as
// grounded.
bool ChargedAbility::CanActivate() const {
    const bool grounded = !Character || Character->Grounded();
    return HasEnergy() && _energy >= EnergyNeededToActivate && !CoolingDown() &&
           (grounded ? CanActivateOnGround : CanActivateInAir) && IsRoundPlaying();
}

void ChargedAbility::UpdateControllable(Control::Controller& controller) {
    // RemainActive stands in for the button once the ability has begun. Outside a playing round
    // nothing counts as pressed, so a use ends and the store refills.
    const bool pressed =
        IsRoundPlaying() && ((_active && RemainActive) ||
                             (Continuous ? controller.GetButton(InputAction) : controller.GetButtonDown(InputAction)));
    if (!pressed || !CanActivate()) {
        Deactivate();
    } else if (_active) {
        UpdateActive();
    } else {
        Activate();
    }

    // Holding the button of a continuous ability after the store has run dry blocks the refill,
    // because pressed stays true while _active is false. Letting go starts it.
    _recharging = !_active && !pressed;
    // A use that has just begun already pays for this update. From 1, with EnergyUsageOnActivate
    // at 0.25, a discharge rate of 1 and a delta of 0.02, the store ends at 0.73.
    if (_active) AddEnergy(-Time::Delta() * EnergyDischargeRate);
    if (_recharging) AddEnergy(Time::Delta() * EnergyRechargeRate);
}

bool ChargedAbility::AddEnergy(float delta) {
    // With EnergyMax at 1, adding 0.3 to 0.9 stores 1 and raises the recharged event. Adding more
    // then changes nothing and returns false, so each arrival at full or empty is reported once.
    const float energy = Clamp(_energy + delta, 0, EnergyMax);
    // The last sliver always counts, or rounding could leave it for ever just short of full.
    if (energy == _energy || (energy > 0 && energy < EnergyMax && Approximately(energy, _energy))) return false;
    _energy = energy;
    OnEnergyChanged.Raise(*this);
    if (delta > 0 && energy >= EnergyMax) OnEnergyFullyRecharged.Raise(*this);
    if (delta < 0 && energy <= 0) OnEnergyFullyDischarged.Raise(*this);
    return true;
}

void ChargedAbility::Activate() {
    // The flag changes before any event is raised, so a listener that calls Activate again cannot
    // start the use twice.
    if (std::exchange(_active, true)) return;
    if (EnergyUsageOnActivate > 0) AddEnergy(-EnergyUsageOnActivate);
    HandleActivated();
    OnActivated.Raise(*this);
    Activated.Raise();
}

void ChargedAbility::Deactivate() {
    // UpdateControllable calls this on each idle update, and without the guard the cool-down would
    // start anew every time.
    if (!std::exchange(_active, false)) return;
    _cooldownTime = Time::Now() + Cooldown;
    HandleDeactivated();
    OnDeactivated.Raise(*this);
    Deactivated.Raise();
}

void ChargedAbility::HandleActivated() {
    ActivateAnimation();
    if (VisualEffectDelay > 0) {
        _vfxEnableTime = Time::Now() + VisualEffectDelay;
    } else {
        SetVisualEffects(true);
    }
    if (PollutionEffect && UsePollutionEffect) PollutionEffect->SetActive(true);
    // The startup effect waits only if there is a trigger as well as a duration, while the
    // animation waits for the duration alone.
    if (!WarmupParameter.empty() && WarmupDuration > 0) {
        CallLater("PerformStartupEffect", WarmupDuration);
    } else {
        PerformStartupEffect();
    }
    if (AudioLoop) {
        // Ends a fade-out still under way, whose completion would stop the loop that is wanted
        // again.
        Tweens::Kill(AudioLoop);
        AudioLoop->FadeTo(AudioLoopVolume, AudioFadeInDuration);
        if (!AudioLoop->IsPlaying()) AudioLoop->Play();
    }
}

void ChargedAbility::UpdateActive() {
    // SetVisualEffects clears the time, so this happens once per use, and a use that ends before
    // the delay is up never shows the effects.
    if (_vfxEnableTime > 0 && Time::Now() >= _vfxEnableTime) SetVisualEffects(true);
}

void ChargedAbility::HandleDeactivated() {
    DeactivateAnimation();
    SetVisualEffects(false);
    if (PollutionEffect) PollutionEffect->SetActive(false);
    if (AudioLoop && AudioLoop->IsPlaying()) {
        Tweens::Kill(AudioLoop);
        AudioLoop->FadeTo(0, AudioFadeOutDuration).OnComplete(AudioLoop, [source = AudioLoop] { source->Stop(); });
    }
}

void ChargedAbility::ActivateAnimation() {
    SetAnimatorTrigger(WarmupParameter);
    if (WarmupDuration > 0) {
        CallLater("PerformAnimation", WarmupDuration);
    } else {
        PerformAnimation();
    }
}

void ChargedAbility::PerformAnimation() {
    if (AnimationIsTrigger) {
        SetAnimatorTrigger(AnimationParameter);
    } else {
        SetAnimatorBool(AnimationParameter, true);
    }
}

void ChargedAbility::DeactivateAnimation() {
    // A trigger is not held on, so only the bool has to be cleared.
    if (!AnimationIsTrigger) SetAnimatorBool(AnimationParameter, false);
}

void ChargedAbility::PerformStartupEffect() {
    if (Time::Now() >= _nextStartupEffectTime) {
        Pools::ObjectPool::GetEffectAt(StartupEffectPrefab, Character ? Character->Host() : Host(), VisualEffectRoot,
                                       StartupEffectParented);
    }
    // Moves on even when the effect was held back. With a cool-down of 0.5, calls at 1.0, 1.3 and
    // 1.6 show it at 1.0 alone, as the limit goes to 1.5 and then 1.8.
    _nextStartupEffectTime = Time::Now() + StartupEffectCooldown;
}

void ChargedAbility::SetVisualEffects(bool on) {
    for (const Ref<ParticleSystem> effect : VisualEffects) {
        if (!effect) continue;
        // Switching off stops the emission but leaves the object active, so particles already in
        // the air are not cut off with it.
        if (on) effect->Host().SetActive(true);
        effect->Emission.Enabled = on;
    }
    _vfxEnableTime = 0;
}

}
