/*
 * Runs one timed routine for each collider that enters a trigger, while the derived class says
 * what a tick does: harm or heal. An entry adds an Occupant, an exit only clears its IsInside
 * flag, and RunTicks looks the record up before each tick to decide whether to go on. GetRules is
 * read anew at each use, so a changed interval applies from the next wait, while the loops are
 * copied at the entry.
 */
#include "interaction/damage/Zones.h"

#include "framework/pools/ObjectPool.h"
#include "interaction/damage/Damageable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Damage {

using Pools::ObjectPool;

void TickingZone::Describe(TypeBuilder<TickingZone>& type) {
    type.Field("Damager", &TickingZone::Damager)
        .Field("Delay", &TickingZone::Delay)
        .Field("Duration", &TickingZone::Duration);
}

// Leaves the record in place: its routine ends at the next look, and a later entry sweeps it out.
void TickingZone::Release(Ref<Collider> collider) {
    if (Occupant* occupant = FindOccupant(collider)) occupant->IsInside = false;
}

bool TickingZone::IsObstructed(const Collider& collider) const {
    const LayerMask mask = GetRules().Obstructions;
    // The line runs between the positions of the two objects, not their surfaces. A default mask
    // skips the cast.
    return mask != LayerMask() &&
           Physics::Linecast(collider.Host().Position(), Host().Position(), mask, TriggerMode::Ignore);
}

void TickingZone::OnEnable() {
    // Has to come with the clearing below: routines find their record by collider, so an old one
    // could go on with the record of a new entry.
    StopAllRoutines();
    _occupants.clear();
    _stopTime = Time::Now() + Duration;
}

void TickingZone::OnTriggerEnter(Collider& other) {
    const Rules rules = GetRules();
    if (!rules.Targets.Contains(other.Host().Layer()) || HasExpired()) return;
    // Records go by collider, so a target with two colliders in the zone gets two separate beats.
    const Ref<Damageable> target = other.GetComponentInParent<Damageable>();
    if (!target) return;

    // A collider that left while its routine still waits keeps its record, which lets a quick
    // return join the same beat. One that is inside with its ticks used up stays too, so nothing
    // restarts it.
    std::erase_if(_occupants,
                  [](const Occupant& one) { return !one.Collider || (!one.IsInside && !one.Ticking.IsRunning()); });
    if (Occupant* known = FindOccupant(other)) {
        // Only a real return refills the ticks. With 3 loops and one used, stepping out and in
        // gives 3 again; a second enter event while inside changes nothing.
        if (!std::exchange(known->IsInside, true)) known->TicksLeft = rules.Loops;
        return;
    }
    _occupants.push_back({other, true, rules.Loops, {}});
    const RoutineHandle ticking = StartRoutine(RunTicks(other, target));
    // Searched for again because a push or erase on the vector would invalidate an earlier
    // pointer.
    if (Occupant* added = FindOccupant(other)) added->Ticking = ticking;
}

void TickingZone::OnTriggerExit(Collider& other) {
    Release(other);
}

Routine TickingZone::RunTicks(Ref<Collider> collider, Ref<Damageable> target) {
    if (Delay > 0) co_await Seconds(Delay);
    if (collider && target) Begin(*collider, *target);
    for (bool isFirst = true; collider && target && !HasExpired(); isFirst = false) {
        Occupant* occupant = FindOccupant(collider);
        // The first tick is due even if the collider left during the delay. With Delay 0.5,
        // Interval 1 and 2 loops, ticks fall at about 0.5 and 1.5, and the look at 2.5 finds 0
        // left and ends.
        if (!occupant || occupant->TicksLeft == 0 || !(isFirst || occupant->IsInside)) break;
        // Counted before Tick, which may change the list and so invalidate the pointer. Negative
        // counts stay as they are and never reach 0.
        if (occupant->TicksLeft > 0) --occupant->TicksLeft;
        Tick(*collider, *target);
        co_await Seconds(GetRules().Interval);
    }
}

TickingZone::Occupant* TickingZone::FindOccupant(Ref<Collider> collider) {
    const auto found = std::ranges::find(_occupants, collider, &Occupant::Collider);
    return found == _occupants.end() ? nullptr : &*found;
}

void DamageOverTime::Describe(TypeBuilder<DamageOverTime>& type) {
    type.Base<TickingZone>()
        .Field("DamageMask", &DamageOverTime::DamageMask)
        .Field("DamageObstructionMask", &DamageOverTime::DamageObstructionMask)
        .Field("InitialDamageAmount", &DamageOverTime::InitialDamageAmount)
        .Field("DamageLoops", &DamageOverTime::DamageLoops)
        .Field("DamageAmount", &DamageOverTime::DamageAmount)
        .Field("DamageInterval", &DamageOverTime::DamageInterval)
        .Field("DamageEffect", &DamageOverTime::DamageEffect)
        .Field("OnObjectDamaged", &DamageOverTime::OnObjectDamaged);
    DescribeForce(type);
}

void DamageOverTime::Tick(Collider& collider, Damageable& target) {
    Hit(DamageAmount, collider, target);
    // Ends the beat without waiting for an exit event, and makes a later entry count as new.
    if (target.IsDestroyed()) Release(collider);
}

void DamageOverTime::Hit(float amount, Collider& collider, Damageable& target) {
    // An initial amount of 0 stops here, so Begin then does nothing. A blocked tick has already
    // been counted.
    if (amount <= 0 || IsObstructed(collider) || target.Damage(amount, Damager) <= 0) return;
    // The damage may have deactivated the target's object, which then gets no push.
    if (collider.Host().IsActive()) Push(collider.AttachedBody(), Host(), Host().Position());
    ObjectPool::GetEffectAt(DamageEffect, Host(), target.Host(), false);
    OnObjectDamaged.Raise(target.Host());
}

void HealOverTime::Describe(TypeBuilder<HealOverTime>& type) {
    type.Base<TickingZone>()
        .Field("LayerMask", &HealOverTime::LayerMask)
        .Field("ObstructionMask", &HealOverTime::ObstructionMask)
        .Field("Loops", &HealOverTime::Loops)
        .Field("Amount", &HealOverTime::Amount)
        .Field("Interval", &HealOverTime::Interval)
        .Field("HealingEffect", &HealOverTime::HealingEffect)
        .Field("HealedEffect", &HealOverTime::HealedEffect);
}

void HealOverTime::Tick(Collider& collider, Damageable& target) {
    if (IsObstructed(collider) || !target.Heal(Amount, Damager)) return;
    ObjectPool::GetEffectAt(HealingEffect, Host(), Host(), false);
    ObjectPool::GetEffectAt(HealedEffect, target.Host(), target.Host(), true);
}

}
