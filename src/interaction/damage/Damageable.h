#pragma once

#include "interaction/damage/Damager.h"

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Damage {

/// The root of the template of an effect that shows a hit.
class DamageEffect : public Component {};

/// The root of the template of an effect that shows the destroying hit.
class DestructionEffect : public Component {
public:
    float MaxAgeOfDamageable = 0;  ///< Above 0: it is left out for what has been enabled for more seconds than this.

    static void Describe(TypeBuilder<DestructionEffect>& type);
};

struct DamageVulnerabilityConfig {
    std::string DamageTypeId;
    float DamageScale = 0;

    static void Describe(TypeBuilder<DamageVulnerabilityConfig>& type);
};

struct DamageEffectConfig {
    std::string DamageTypeId;  ///< Empty for the default entry. Without one, the first is the default.
    float Cooldown = 0;        ///< Seconds of game time in which no further effect spawns.
    Ref<DamageEffect> Prefab;

    static void Describe(TypeBuilder<DamageEffectConfig>& type);
};

/// The health of anything that can be hurt.
class Damageable : public Component {
public:
    using DamageEventHandler = Event<Damageable&, Ref<Corvantis::Damage::Damager>, float>;
    using DestructionEventHandler = Event<Damageable&, Ref<Corvantis::Damage::Damager>>;
    using DamageableEventHandler = Event<Damageable&>;

    /// No scale and no invulnerability applies to this amount.
    static constexpr float KillDamageAmount = LargestFloat;

    Ref<Corvantis::Damage::Damager> Damager;  ///< Its own. Unset: the one on this object.
    float StartingHealth = 100;
    bool MaxHealthIsStartingHealth = true;
    float MaxHealth = 0;
    bool ResetOnEnable = true;
    float DefaultVulnerability = 0;  ///< The factor for types that are not listed: at 0 it is immune to them.
    std::vector<DamageVulnerabilityConfig> Vulnerabilities;
    bool CleanupOnDestruction = true;
    float CleanupDelay = 0;                        ///< Seconds of game time.
    Ref<Pools::PooledEffect> CleanupEffectPrefab;  ///< Only for a delayed clean-up.
    std::vector<DamageEffectConfig> DamageEffects;
    Ref<DestructionEffect> DestructionEffectPrefab;
    bool DestructionAlwaysSpawnsAtOrigin = false;  ///< Rather than where it was hit.
    bool DestructionInheritsRotation = false;
    Ref<Pools::PooledEffect> HealedEffect;
    Ref<SceneObject> EffectOrigin;  ///< Unset: this object.
    bool ShakeOnDamage = false;
    Ref<SceneObject> ShakeTarget;
    float ShakeDuration = 0.5f;
    Vector3 ShakeStrength{0.1f, 0.05f, 0.1f};
    int32_t ShakeVibrato = 25;
    float ShakeRandomness = 90;
    int32_t ScoreOnDestruction = 0;  ///< For the round's player, whoever destroyed it.
    float DamageScale = 1;
    BindableEvent<float> Damaged;
    BindableEvent<> Destroyed;
    DamageEventHandler OnDamaged, OnHealed;
    DestructionEventHandler OnDestroyed;
    DamageableEventHandler OnInvulnerableChanged, OnDangerChanged;

    static void Describe(TypeBuilder<Damageable>& type);

    std::string ToString() const override;

    float Health() const { return _health; }
    /// No rule applies, and no event is raised.
    void SetHealth(float health) { _health = health; }
    float HealthScale() const { return _healthScale; }
    /// Rescales the health, and its starting and greatest values.
    void SetHealthScale(float scale);
    void SetDamageScale(float scale) { DamageScale = scale; }
    bool Invulnerable() const { return _invulnerable; }
    void SetInvulnerable(bool invulnerable);
    /// A warning to be shown; it has no bearing on damage.
    bool Danger() const { return _danger; }
    void SetDanger(bool danger);

    bool IsDestroyed() const { return _destroyed || _health <= 0; }
    float HealthFraction() const { return _health / MaxHealth; }
    float DamageFraction() const { return 1 - HealthFraction(); }
    bool HasDamage() const { return _health < MaxHealth; }
    bool HasMaxHealth() const { return !HasDamage(); }
    /// Infinite until it has been.
    float TimeSinceDamaged() const { return Time::Now() - _lastDamageTime; }
    /// Seconds of game time since it was enabled.
    float Age() const { return Time::Now() - _enabledTime; }
    bool IsPlayerControllable() const { return _isControllable; }
    Ref<Players::Player> Player() const { return Damager ? Damager->Player() : Ref<Players::Player>(); }
    bool CanReceiveDamageFrom(Ref<Corvantis::Damage::Damager> damager) { return GetDamageScale(damager) > 0; }

    /// These give the damage that was taken. Without a point, the hit is at the effect origin.
    float Damage(float amount, Ref<Corvantis::Damage::Damager> damager = {});
    float Damage(float amount, Ref<Corvantis::Damage::Damager> damager, const Collision& collision);
    float Damage(float amount, Ref<Corvantis::Damage::Damager> damager, Vector3 hit);
    void Kill(Ref<Corvantis::Damage::Damager> damager = {}) { Damage(KillDamageAmount, damager); }
    void Kill(Ref<Corvantis::Damage::Damager> damager, const Collision& collision) {
        Damage(KillDamageAmount, damager, collision);
    }

    /// False when it gained nothing. The dead are not healed.
    bool Heal(float amount, Ref<Corvantis::Damage::Damager> damager = {});
    bool HealToStartingHealth(float amount, Ref<Corvantis::Damage::Damager> damager = {}) {
        return Heal(std::min(amount, StartingHealth - _health), damager);
    }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    SceneObject& Origin() const { return EffectOrigin ? *EffectOrigin : Host(); }
    float GetDamageScale(Ref<Corvantis::Damage::Damager> damager);
    void SpawnDamageEffect(Ref<Corvantis::Damage::Damager> damager, Vector3 hit);
    void SpawnDestructionEffect(Vector3 hit);
    void Shake();
    void HandleDestruction(Ref<Corvantis::Damage::Damager> damager);
    Routine CleanupAfterDelay();

    float _health = 0;
    float _healthScale = 1;
    bool _invulnerable = false;
    bool _danger = false;
    bool _destroyed = false;
    bool _isControllable = false;
    float _nextEffectTime = 0;
    float _lastDamageTime = -Infinity;
    float _enabledTime = 0;
    Vector3 _initialShakePosition;
};

}
