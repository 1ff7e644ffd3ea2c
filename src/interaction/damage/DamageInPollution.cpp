/*
 * Checks at intervals whether the character stands in pollution and, if so, deals damage that can
 * grow with the stay. Update finds the references and decides, and Hurt works out the amount and
 * the reactions. They share _firstDamageTime, which is set while a stay lasts and is emptied on
 * ground below the threshold.
 */
#include "interaction/damage/DamageInPollution.h"

#include "characters/control/JumpingControllable.h"
#include "framework/pools/ObjectPool.h"
#include "interaction/damage/Damageable.h"
#include "world/environment/EnvironmentManager.h"
#include "world/ground/Groundable.h"

namespace Corvantis::Damage {

void DamageInPollution::Describe(TypeBuilder<DamageInPollution>& type) {
    type.Field("Damageable", &DamageInPollution::Damageable)
        .Field("Damager", &DamageInPollution::Damager)
        .Field("Groundable", &DamageInPollution::Groundable)
        .Field("Jumping", &DamageInPollution::Jumping)
        .Field("Interval", &DamageInPollution::Interval)
        .Field("PollutionThreshold", &DamageInPollution::PollutionThreshold)
        .Field("DamageForPollution", &DamageInPollution::DamageForPollution)
        .Field("DamageScale", &DamageInPollution::DamageScale)
        .Field("DamageIncrement", &DamageInPollution::DamageIncrement)
        .Field("UseDamageScaleForTime", &DamageInPollution::UseDamageScaleForTime)
        .Field("DamageScaleForTime", &DamageInPollution::DamageScaleForTime)
        .Field("JumpWhenDamaged", &DamageInPollution::JumpWhenDamaged)
        .Field("JumpFraction", &DamageInPollution::JumpFraction)
        .Field("PollutionDamageEffect", &DamageInPollution::PollutionDamageEffect);
}

void DamageInPollution::Update() {
    if (Time::Now() < _nextDamageTime) return;
    // Set before the early returns below, so fruitless checks are spaced out by the interval too.
    _nextDamageTime = Time::Now() + Interval;

    if (!Damageable) Damageable = GetComponentInChildren<Corvantis::Damage::Damageable>();
    if (!Groundable) Groundable = GetComponentInChildren<Ground::Groundable>();
    if (!Jumping) Jumping = GetComponentInChildren<Control::JumpingControllable>();
    const auto environment = Environment::EnvironmentManager::Instance();
    // Being in the air skips the check but does not end the stay. Otherwise the jump that damage
    // sets off could reset the growing scale.
    if (!environment || !Groundable || !Groundable->Grounded()) return;

    const float pollution = environment->GetStateAt(Damageable->Host()).Pollution;
    // Pollution exactly at the threshold still hurts.
    if (pollution < PollutionThreshold) return _firstDamageTime.reset();
    if (!Damager) Damager = environment->GetComponent<Corvantis::Damage::Damager>();
    Hurt(pollution);
}

void DamageInPollution::Hurt(float pollution) {
    // The first hit of a stay starts the clock and takes the scale back to its base.
    if (!_firstDamageTime) {
        _firstDamageTime = Time::Now();
        _damageScale = DamageScale;
    }
    float amount = DamageForPollution.Evaluate(pollution) * _damageScale;
    if (UseDamageScaleForTime) amount *= DamageScaleForTime.Evaluate(Time::Now() - *_firstDamageTime);
    // With a scale of 1 and an increment of 0.5, successive hits use 1, 1.5 and 2. It grows even
    // when the hit below has no effect.
    _damageScale += DamageIncrement;

    // No jump and no effect unless the call reports damage above zero.
    if (Damageable->Damage(amount, Damager) <= 0) return;
    if (Jumping && JumpWhenDamaged) Jumping->Jump(JumpFraction);
    Pools::ObjectPool::GetEffectAt(PollutionDamageEffect, Host(), Host(), false);
}

}
