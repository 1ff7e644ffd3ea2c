#pragma once

#include "characters/abilities/Ability.h"

namespace Corvantis {
class AudioSource;
class ParticleSystem;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Abilities {

/// An ability that drains a store of energy, which refills while its button is left alone. Times are seconds of game
/// time.
class ChargedAbility : public Ability {
public:
    bool Continuous = true;     ///< It lasts while the button is held, rather than for the moment of the press.
    bool RemainActive = false;  ///< Once begun it goes on for as long as it can.
    bool CanActivateOnGround = true;
    bool CanActivateInAir = true;
    float Cooldown = 0;  ///< From the end of each use.
    bool ResetEnergyOnEnable = true;
    float EnergyInitial = 1;
    float EnergyMax = 1;
    float EnergyRechargeRate = 1;
    float EnergyDischargeRate = 1;
    float EnergyUsageOnActivate = 0;
    float EnergyNeededToActivate = 0;  ///< And to stay active.
    std::string WarmupParameter;       ///< A trigger. With one, the startup effect also waits for the warm-up.
    float WarmupDuration = 0;
    std::string AnimationParameter = "Firing";
    bool AnimationIsTrigger = false;
    Ref<SceneObject> VisualEffectRoot;  ///< Where the startup effect appears. Unset: this object.
    std::vector<Ref<ParticleSystem>> VisualEffects;
    float VisualEffectDelay = 0;
    bool VisualEffectCollisions = true;  ///< A damage arc moves the plane up to the nearest obstacle.
    Ref<SceneObject> VisualEffectCollisionPlane;
    float VisualEffectCollisionPlaneMaxDistance = 10;
    float VisualEffectDistanceAdjustment = 1;  ///< How far short of the obstacle it stays.
    Ref<Pools::PooledEffect> StartupEffectPrefab;
    float StartupEffectCooldown = 0.5f;
    bool StartupEffectParented = true;
    bool UsePollutionEffect = true;
    Ref<SceneObject> PollutionEffect;  ///< Switched on while it is active.
    Ref<AudioSource> AudioLoop;
    float AudioLoopVolume = 0.5f;
    float AudioFadeInDuration = 0.5f;
    float AudioFadeOutDuration = 0.5f;
    BindableEvent<> Activated, Deactivated;
    AbilityEventHandler OnActivated, OnDeactivated;
    AbilityEventHandler OnEnergyChanged, OnEnergyFullyRecharged, OnEnergyFullyDischarged;

    static void Describe(TypeBuilder<ChargedAbility>& type);

    bool HasCooldown() const override { return Cooldown > 0; }
    bool CoolingDown() const override { return HasCooldown() && Time::Now() < _cooldownTime; }
    float CooldownFraction() const override {
        return HasCooldown() ? Clamp01((_cooldownTime - Time::Now()) / Cooldown) : 0;
    }
    bool Using() const override { return _active; }
    bool Recharging() const override { return _recharging; }
    float EnergyFraction() const override { return InverseLerp(0, EnergyMax, _energy); }
    float Energy() const { return _energy; }
    bool HasEnergy() const { return _energy > 0; }
    bool IsFullyCharged() const { return _energy >= EnergyMax; }
    bool IsFullyDischarged() const { return _energy <= 0; }
    virtual bool CanActivate() const;

    /// False when that changes nothing.
    bool AddEnergy(float delta);
    void Activate();
    void Deactivate();

protected:
    void OnEnable() override;
    void Start() override;
    void UpdateControllable(Control::Controller& controller) override;
    /// Without a controller nothing else would ever end it.
    void UnregisterWithController() override { Deactivate(); }

    virtual void HandleActivated();
    virtual void HandleDeactivated();
    virtual void UpdateActive();

private:
    void ActivateAnimation();
    void PerformAnimation();
    void DeactivateAnimation();
    void PerformStartupEffect();
    void SetVisualEffects(bool on);

    float _energy = 0;
    bool _active = false;
    bool _recharging = false;
    float _cooldownTime = 0;
    float _nextStartupEffectTime = 0;
    float _vfxEnableTime = 0;  ///< 0 when none is pending.
};

/// Only the energy and the events: what it does is wired to those.
class Firestorm : public ChargedAbility {
    void HandleActivated() override {}
    void HandleDeactivated() override {}
    void UpdateActive() override {}
};

}
