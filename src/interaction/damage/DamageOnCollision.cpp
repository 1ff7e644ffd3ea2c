/*
 * Turns physical collisions into damage on a Damageable. OnEnable sets a deadline for each kind of
 * warm-up, OnCollisionEnter asks IsHarmful whether a contact counts and DamageOf how much it does,
 * and a hit then moves the main deadline on by the cooldown. Update drops objects whose ignore
 * time has run out and can switch collision detection off after a timeout. The deadlines are all
 * in game time.
 */
#include "interaction/damage/DamageOnCollision.h"

#include "interaction/damage/Damageable.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Damage {

void DamageOnCollisionConfig::Describe(TypeBuilder<DamageOnCollisionConfig>& type) {
    type.Field("DamageMask", &DamageOnCollisionConfig::DamageMask)
        .Field("DamageMax", &DamageOnCollisionConfig::DamageMax)
        .Field("DamageForSpeedCurve", &DamageOnCollisionConfig::DamageForSpeedCurve)
        .Field("DamageForMassCurve", &DamageOnCollisionConfig::DamageForMassCurve)
        .Field("DamageForImpactorSpeed", &DamageOnCollisionConfig::DamageForImpactorSpeed)
        .Field("LocalVelocityScale", &DamageOnCollisionConfig::LocalVelocityScale)
        .Field("DamagedOnlyByRigidbodies", &DamageOnCollisionConfig::DamagedOnlyByRigidbodies)
        .Field("DamagedOnlyByDamagers", &DamageOnCollisionConfig::DamagedOnlyByDamagers)
        .Field("ApplyDamagerCollisionScale", &DamageOnCollisionConfig::ApplyDamagerCollisionScale)
        .Field("Warmup", &DamageOnCollisionConfig::Warmup)
        .Field("WarmupForNonDamagers", &DamageOnCollisionConfig::WarmupForNonDamagers)
        .Field("WarmupForNonRigidbodies", &DamageOnCollisionConfig::WarmupForNonRigidbodies)
        .Field("WarmupAppliesDamageScale", &DamageOnCollisionConfig::WarmupAppliesDamageScale)
        .Field("WarmupDamageScale", &DamageOnCollisionConfig::WarmupDamageScale)
        .Field("Cooldown", &DamageOnCollisionConfig::Cooldown)
        .Field("DebugMode", &DamageOnCollisionConfig::DebugMode)
        .Field("DebugDamageThreshold", &DamageOnCollisionConfig::DebugDamageThreshold);
}

void DamageOnCollision::Describe(TypeBuilder<DamageOnCollision>& type) {
    // A binding carries one argument, so it gets a duration that lets what is thrown clear its thrower.
    type.Field("Damageable", &DamageOnCollision::Damageable)
        .Field("Body", &DamageOnCollision::Body)
        .Field("Config", &DamageOnCollision::Config)
        .Field("CollisionTimeout", &DamageOnCollision::CollisionTimeout)
        .Operation("Ignore", [](DamageOnCollision& self, Ref<SceneObject> object) { self.Ignore(object, 1); })
        .Operation("Warmup", &DamageOnCollision::Warmup);
}

void DamageOnCollision::Ignore(Ref<SceneObject> object, float duration, bool clear) {
    // An earlier entry for the same object goes first, so the new duration replaces the old one
    // even if it is shorter: 5 seconds followed by 1 leaves 1.
    std::erase_if(_ignored, [&](const IgnoredObject& ignored) { return clear || ignored.Object == object; });
    // With no object nothing is added, so a null together with clear just empties the list.
    if (object) _ignored.push_back({object, Time::Now() + duration});
}

// Ends the warm-ups early instead of starting one, and can set a damage scale as well.
void DamageOnCollision::Warmup() {
    if (Config->WarmupAppliesDamageScale) Damageable->SetDamageScale(Config->WarmupDamageScale);
    // After a damaging hit the main deadline may be a cooldown, which must not be cut short.
    if (_damage > 0) return;
    // The minimum can only bring a deadline forward. One of 12 becomes 11 when the time is 11, and
    // one already past stays as it is.
    for (float* deadline : {&_nextDamageTime, &_nextNonDamagerTime, &_nextNonRigidbodyTime}) {
        *deadline = std::min(*deadline, Time::Now());
    }
}

void DamageOnCollision::OnEnable() {
    if (!Body) Body = GetComponent<Rigidbody>();
    if (!Damageable) Damageable = GetComponent<Corvantis::Damage::Damageable>();
    // Everything from here on starts afresh each time the component is enabled, so no cooldown,
    // ignored object or damage total carries over.
    _nextDamageTime = Time::Now() + Config->Warmup;
    _nextNonDamagerTime = Time::Now() + Config->WarmupForNonDamagers;
    _nextNonRigidbodyTime = Time::Now() + Config->WarmupForNonRigidbodies;
    _collisionDisableTime = Time::Now() + CollisionTimeout;
    _ignored.clear();
    _damage = 0;
    // Undoes the switch-off that Update made in an earlier run. A positive timeout therefore needs
    // a Body.
    if (CollisionTimeout > 0) Body->SetDetectCollisions(true);
}

void DamageOnCollision::Update() {
    if (CollisionTimeout > 0 && Time::Now() >= _collisionDisableTime) Body->SetDetectCollisions(false);
    // IsHarmful does not look at the expiry itself, so an entry counts until this removes it.
    // Entries whose object is gone are removed too.
    std::erase_if(_ignored, [](const IgnoredObject& one) { return !one.Object || Time::Now() >= one.Expiry; });
}

void DamageOnCollision::OnCollisionEnter(const Collision& collision) {
    if (!IsEnabled() || !IsHarmful(collision)) return;
    const float damage = DamageOf(collision);
    // The Damager may be null here, when a plain object is allowed to do harm.
    Damageable->Damage(damage, collision.Object->GetComponent<Damager>(), collision);
    _damage += damage;
    // The cooldown is shared: a hit by one object also holds off the others, and it starts even
    // when the damage came to zero.
    _nextDamageTime = Time::Now() + Config->Cooldown;
}

bool DamageOnCollision::IsHarmful(const Collision& collision) const {
    const Ref<SceneObject> other = collision.Object;
    const float now = Time::Now();
    // The general deadline applies to every collision, and the null test must come before the
    // layer is read.
    if (now < _nextDamageTime || !other || !Config->DamageMask.Contains(other->Layer())) return false;
    // An object without a rigidbody has to pass this test even if it has a Damager.
    if (!collision.Body && (Config->DamagedOnlyByRigidbodies || now < _nextNonRigidbodyTime)) return false;
    if (std::ranges::find(_ignored, other, &IgnoredObject::Object) != _ignored.end()) return false;
    // A Damager passes at once. With a Warmup of 0.5 and a WarmupForNonDamagers of 2, a Damager
    // can hurt after 1 second but other objects only from 2.
    return other->GetComponent<Damager>() || !(Config->DamagedOnlyByDamagers || now < _nextNonDamagerTime);
}

float DamageOnCollision::DamageOf(const Collision& collision) const {
    const Ref<Rigidbody> impactor = collision.Body;
    const Ref<Damager> damager = collision.Object->GetComponent<Damager>();
    // The vectors are added before the length is taken, so the sign of the scale matters. A
    // relative velocity of 6 and an own velocity of 4 along the same axis give 8 at a scale of
    // 0.5, and 4 at -0.5.
    const Vector3 ownShare = Body ? Body->Velocity() * Config->LocalVelocityScale : Vector3();
    const float speed = Length(collision.RelativeVelocity + ownShare);

    // DamageMax is a factor, and the result is not capped: 100 with curve values of 0.5 and 0.8
    // gives 40. A mass of 1 stands in where there is no impactor.
    float damage = Config->DamageMax * Config->DamageForSpeedCurve.Evaluate(speed) *
                   Config->DamageForMassCurve.Evaluate(impactor ? impactor->Mass : 1);
    if (impactor) damage *= Config->DamageForImpactorSpeed.Evaluate(Length(impactor->Velocity()));
    if (damager && Config->ApplyDamagerCollisionScale) damage *= damager->CollisionDamageScale;

    // This only logs, and the damage returned is the same with or without it.
    if (Config->DebugMode && damage > Config->DebugDamageThreshold) {
        Log::Info(
            "Collision {0} -> {1}: speed = {2}, relative = {3}, impactor = {4}, mine = {5}, damage = {6}, "
            "stay = False",
            collision.Object.ToString(), Host().ToString(), speed, Length(collision.RelativeVelocity),
            impactor ? impactor->Velocity() : Vector3(), Length(ownShare), damage);
    }
    return damage;
}

}
