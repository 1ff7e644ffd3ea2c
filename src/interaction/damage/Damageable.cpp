/*
 * Keeps an object's health and carries a hit through to its consequences. The overloads of Damage
 * end in the one that takes a point, which scales the amount, caps it at the health left, spawns
 * an effect, raises the damage events and then, if the hit was fatal, handles destruction. Damage
 * types select both the vulnerability and the effect. Awake fills in unset references and the
 * starting values, and OnEnable prepares the object for another life, so that a pooled one can be
 * used again.
 */
#include "interaction/damage/Damageable.h"

#include "characters/players/Player.h"
#include "framework/pools/ObjectPool.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "platform/physics/Collision.h"
#include "platform/tween/Tween.h"

namespace Corvantis::Damage {

using Pools::ObjectPool;
using Source = Ref<Damager>;

namespace {

// The first entry with that type, or null. The pointer leads into the vector and holds until that
// is changed.
template <class Config>
const Config* FindByType(const std::vector<Config>& configs, std::string_view typeId) {
    const auto found = std::ranges::find(configs, typeId, &Config::DamageTypeId);
    return found != configs.end() ? &*found : nullptr;
}

}

void DestructionEffect::Describe(TypeBuilder<DestructionEffect>& type) {
    type.Field("MaxAgeOfDamageable", &DestructionEffect::MaxAgeOfDamageable);
}

void DamageVulnerabilityConfig::Describe(TypeBuilder<DamageVulnerabilityConfig>& type) {
    type.Field("DamageTypeId", &DamageVulnerabilityConfig::DamageTypeId)
        .Field("DamageScale", &DamageVulnerabilityConfig::DamageScale);
}

void DamageEffectConfig::Describe(TypeBuilder<DamageEffectConfig>& type) {
    type.Field("DamageTypeId", &DamageEffectConfig::DamageTypeId)
        .Field("Cooldown", &DamageEffectConfig::Cooldown)
        .Field("Prefab", &DamageEffectConfig::Prefab);
}

void Damageable::Describe(TypeBuilder<Damageable>& type) {
    type.Field("Damager", &Damageable::Damager)
        .Field("StartingHealth", &Damageable::StartingHealth)
        .Field("MaxHealthIsStartingHealth", &Damageable::MaxHealthIsStartingHealth)
        .Field("MaxHealth", &Damageable::MaxHealth)
        .Field("ResetOnEnable", &Damageable::ResetOnEnable)
        .Field("DefaultVulnerability", &Damageable::DefaultVulnerability)
        .Field("Vulnerabilities", &Damageable::Vulnerabilities)
        .Field("CleanupOnDestruction", &Damageable::CleanupOnDestruction)
        .Field("CleanupDelay", &Damageable::CleanupDelay)
        .Field("CleanupEffectPrefab", &Damageable::CleanupEffectPrefab)
        .Field("DamageEffects", &Damageable::DamageEffects)
        .Field("DestructionEffectPrefab", &Damageable::DestructionEffectPrefab)
        .Field("DestructionAlwaysSpawnsAtOrigin", &Damageable::DestructionAlwaysSpawnsAtOrigin)
        .Field("DestructionInheritsRotation", &Damageable::DestructionInheritsRotation)
        .Field("HealedEffect", &Damageable::HealedEffect)
        .Field("EffectOrigin", &Damageable::EffectOrigin)
        .Field("ShakeOnDamage", &Damageable::ShakeOnDamage)
        .Field("ShakeTarget", &Damageable::ShakeTarget)
        .Field("ShakeDuration", &Damageable::ShakeDuration)
        .Field("ShakeStrength", &Damageable::ShakeStrength)
        .Field("ShakeVibrato", &Damageable::ShakeVibrato)
        .Field("ShakeRandomness", &Damageable::ShakeRandomness)
        .Field("ScoreOnDestruction", &Damageable::ScoreOnDestruction)
        .Field("DamageScale", &Damageable::DamageScale)
        .Field("Damaged", &Damageable::Damaged)
        .Field("Destroyed", &Damageable::Destroyed)
        .Field("Invulnerable", &Damageable::_invulnerable)
        .Property("Health", &Damageable::Health)
        .Property("IsDestroyed", &Damageable::IsDestroyed)
        .Property("Danger", &Damageable::Danger)
        .Operation("Damage", [](Damageable& self, float amount) { self.Damage(amount); })
        .Operation("Kill", [](Damageable& self) { self.Kill(); })
        .Operation("Heal", [](Damageable& self, float amount) { self.Heal(amount); })
        .Operation("SetHealth", &Damageable::SetHealth)
        .Operation("SetHealthScale", &Damageable::SetHealthScale)
        .Operation("SetDamageScale", &Damageable::SetDamageScale)
        .Operation("SetInvulnerable", &Damageable::SetInvulnerable)
        .Operation("SetDanger", &Damageable::SetDanger);
}

std::string Damageable::ToString() const {
    return Player() ? Format("{0}:{1}", Host().Name(), Player()->ToString()) : Component::ToString();
}

void Damageable::Awake() {
    if (MaxHealthIsStartingHealth) MaxHealth = StartingHealth;
    // Needed even with ResetOnEnable off, since OnEnable then leaves the health as it is.
    _health = StartingHealth;
    if (!EffectOrigin) EffectOrigin = Host();
    if (!Damager) Damager = GetComponent<Corvantis::Damage::Damager>();
    _isControllable = static_cast<bool>(GetComponent<Control::ControllableBehaviour>());
    // Shakes return to this position, so it has to be read before the first one.
    if (ShakeTarget) _initialShakePosition = ShakeTarget->LocalPosition();
}

void Damageable::OnEnable() {
    // Without the reset, health carries over from the previous time it was enabled.
    if (ResetOnEnable) _health = StartingHealth;
    _destroyed = false;
    _lastDamageTime = -Infinity;
    _enabledTime = Time::Now();
}

void Damageable::OnDisable() {
    if (_health <= 0) _destroyed = false;
}

void Damageable::SetHealthScale(float scale) {
    // The factor is relative to the scale before. Going from 1 to 2 turns 50 of 100 into 100 of
    // 200, and going back to 1 halves both; repeating the same scale changes nothing.
    const float factor = scale / std::exchange(_healthScale, scale);
    _health *= factor;
    StartingHealth *= factor;
    MaxHealth *= factor;
}

void Damageable::SetInvulnerable(bool invulnerable) {
    // Listeners hear of real changes only, and the new value is already in place when they do.
    if (std::exchange(_invulnerable, invulnerable) != invulnerable) OnInvulnerableChanged.Raise(*this);
}

void Damageable::SetDanger(bool danger) {
    if (std::exchange(_danger, danger) != danger) OnDangerChanged.Raise(*this);
}

float Damageable::GetDamageScale(Source damager) {
    if (_invulnerable) return 0;
    // Damage without a source has no type, so the listed vulnerabilities are not consulted.
    if (!damager) return DamageScale * DefaultVulnerability;
    const DamageVulnerabilityConfig* listed = FindByType(Vulnerabilities, damager->DamageTypeId);
    // A listed factor replaces the default one and is not multiplied with it. An own scale of 2, a
    // damager's 1.5 and a listed 0.5 give 1.5.
    return DamageScale * damager->GetDamageScale(this) * (listed ? listed->DamageScale : DefaultVulnerability);
}

float Damageable::Damage(float amount, Source damager) {
    return Damage(amount, damager, Origin().Position());
}

float Damageable::Damage(float amount, Source damager, const Collision& collision) {
    // The first contact stands for the whole collision; without contacts the hit falls back on the
    // effect origin.
    return collision.Contacts().empty() ? Damage(amount, damager)
                                        : Damage(amount, damager, collision.Contacts()[0].Point);
}

float Damageable::Damage(float amount, Source damager, Vector3 hit) {
    if (amount <= 0) return 0;
    // The cap makes the result the health really lost: 30 at a scale of 2 against 40 health gives
    // 40. A kill skips the scale and so takes all that is left, even from the invulnerable. With
    // no health left the result is not above 0, and the hit ends below without effects or events.
    const float damage = std::min(amount < KillDamageAmount ? amount * GetDamageScale(damager) : amount, _health);
    if (damage <= 0) return 0;

    _health -= damage;
    _lastDamageTime = Time::Now();
    const bool destroys = _health <= 0;
    if (destroys) {
        // This has to come before the effect is spawned, because the effect's damager is chained
        // to this one and gets its credit through it.
        if (Damager && Damager->IsInitiatorUpdatedOnDestruction()) Damager->SetInitiator(damager);
        SpawnDestructionEffect(hit);
    } else {
        SpawnDamageEffect(damager, hit);
    }
    // Listeners find the health already lowered, but the destruction events and the clean-up still
    // to come.
    OnDamaged.Raise(*this, damager, damage);
    Damaged.Raise(damage);
    if (ShakeOnDamage) Shake();
    // Not asked afresh: a listener's own destroying hit has been handled within it.
    if (destroys) HandleDestruction(damager);
    return damage;
}

void Damageable::SpawnDamageEffect(Source damager, Vector3 hit) {
    // The cooldown is shared by all the entries, so one type's effect also holds back another's.
    if (Time::Now() < _nextEffectTime || DamageEffects.empty()) return;
    const DamageEffectConfig* effect = damager ? FindByType(DamageEffects, damager->DamageTypeId) : nullptr;
    // An entry without a prefab counts as missing here, and the default entry takes its place.
    if (!effect || !effect->Prefab) effect = FindByType(DamageEffects, "");
    if (!effect) effect = &DamageEffects.front();
    ObjectPool::GetComponentAt(effect->Prefab, hit, Quaternion());
    _nextEffectTime = Time::Now() + effect->Cooldown;
}

void Damageable::SpawnDestructionEffect(Vector3 hit) {
    // Holds back ordinary hit effects for a second, even when no destruction effect follows.
    _nextEffectTime = Time::Now() + 1;
    // The flag is set before the other conditions are looked at, so a second fatal hit before the
    // flag is cleared spawns nothing.
    if (std::exchange(_destroyed, true) || !DestructionEffectPrefab) return;
    if (const float maxAge = DestructionEffectPrefab->MaxAgeOfDamageable; maxAge > 0 && Age() > maxAge) return;
    const Ref<DestructionEffect> effect =
        ObjectPool::GetComponentAt(DestructionEffectPrefab, DestructionAlwaysSpawnsAtOrigin ? Origin().Position() : hit,
                                   DestructionInheritsRotation ? Origin().Rotation() : Quaternion());
    // A burst acts for what burst, and so for whoever threw or destroyed it. Its blast waits a frame at least (a
    // damage sphere is delayed unless told otherwise), and so goes off with that credit.
    const Ref<Corvantis::Damage::Damager> burst = effect ? effect->GetComponent<Corvantis::Damage::Damager>() : nullptr;
    if (burst && Damager) burst->SetInitiator(Damager);
}

void Damageable::Shake() {
    if (!ShakeTarget) return;
    Tweens::Kill(ShakeTarget);
    // A shake cut short leaves its target displaced. Without this the next would start from there,
    // and repeated hits would make it drift.
    ShakeTarget->SetLocalPosition(_initialShakePosition);
    Tweens::ShakePosition(*ShakeTarget, ShakeDuration, ShakeStrength, ShakeVibrato, ShakeRandomness);
}

void Damageable::HandleDestruction(Source damager) {
    // Listeners run before the clean-up, while the object is still in place.
    OnDestroyed.Raise(*this, damager);
    Destroyed.Raise();
    if (CleanupOnDestruction && CleanupDelay <= 0) {
        ObjectPool::Cleanup(Host(), false);
    } else if (CleanupOnDestruction && Host().IsActive()) {
        // A listener may have deactivated the object by now, in which case no delayed clean-up is
        // started.
        StartRoutine(CleanupAfterDelay());
    }
    // Scores of 0 and below are not passed on.
    if (ScoreOnDestruction < 1) return;
    if (const Ref<Players::Player> player = Gameplay::GameplayRound::Player()) player->AddScore(ScoreOnDestruction);
}

Routine Damageable::CleanupAfterDelay() {
    co_await Seconds(CleanupDelay);
    ObjectPool::GetEffectAt(CleanupEffectPrefab, Host(), Host().Position());
    ObjectPool::Cleanup(Host(), false);
}

bool Damageable::Heal(float amount, Source damager) {
    // At 90 of 100, healing by 25 gives 10, and that is also what listeners are told. At full
    // health nothing is left and the call returns false.
    amount = std::min(amount, MaxHealth - _health);
    if (_health <= 0 || amount <= 0) return false;
    _health += amount;
    ObjectPool::GetEffectAt(HealedEffect, Host(), Origin(), true);
    // Healing without a source is credited to the object's own damager.
    OnHealed.Raise(*this, damager ? damager : Damager, amount);
    return true;
}

}
