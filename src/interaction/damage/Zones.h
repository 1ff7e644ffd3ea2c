#pragma once

#include "framework/behaviours/EventRelays.h"
#include "interaction/damage/BlastForce.h"

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Damage {

class Damageable;
class Damager;

/// A trigger that acts again and again on each damageable inside it. A collider has one beat: stepping out and back in
/// between two ticks gains and costs nothing. Times are seconds of game time.
class TickingZone : public Component {
public:
    Ref<Corvantis::Damage::Damager> Damager;
    float Delay = 0;     ///< From an entry to the first tick.
    float Duration = 0;  ///< How long the zone works after each enabling. 0 or less: for good.

    static void Describe(TypeBuilder<TickingZone>& type);

protected:
    struct Rules {
        LayerMask Targets;
        LayerMask Obstructions;
        int32_t Loops;
        float Interval;
    };

    TickingZone() = default;

    /// The collider no longer counts as inside.
    void Release(Ref<Collider> collider);
    bool IsObstructed(const Collider& collider) const;

private:
    struct Occupant {
        Ref<Corvantis::Collider> Collider;
        bool IsInside = false;
        int32_t TicksLeft = 0;  ///< Negative: endless.
        RoutineHandle Ticking;
    };

    virtual Rules GetRules() const = 0;
    /// Once, after the delay, wherever the collider is by then.
    virtual void Begin(Collider&, Damageable&) {}
    virtual void Tick(Collider& collider, Damageable& target) = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine RunTicks(Ref<Collider> collider, Ref<Damageable> target);
    Occupant* FindOccupant(Ref<Collider> collider);
    bool HasExpired() const { return Duration > 0 && Time::Now() >= _stopTime; }

    std::vector<Occupant> _occupants;
    float _stopTime = 0;
};

class DamageOverTime : public TickingZone, public BlastForce {
public:
    LayerMask DamageMask;
    LayerMask DamageObstructionMask;
    float InitialDamageAmount = 0;  ///< Besides the first tick.
    int32_t DamageLoops = -1;       ///< Ticks for each entry. Negative: endless.
    float DamageAmount = 10;
    float DamageInterval = 1;
    Ref<Pools::PooledEffect> DamageEffect;  ///< This, the event and the push follow only a hit that did damage.
    Events::GameObjectEvent OnObjectDamaged;

    DamageOverTime() { Radius = 2; }

    static void Describe(TypeBuilder<DamageOverTime>& type);

private:
    Rules GetRules() const override { return {DamageMask, DamageObstructionMask, DamageLoops, DamageInterval}; }
    void Begin(Collider& collider, Damageable& target) override { Hit(InitialDamageAmount, collider, target); }
    void Tick(Collider& collider, Damageable& target) override;
    void Hit(float amount, Collider& collider, Damageable& target);
};

class HealOverTime : public TickingZone {
public:
    Corvantis::LayerMask LayerMask;
    Corvantis::LayerMask ObstructionMask;
    int32_t Loops = -1;  ///< Attempts for each entry, whether or not they heal. Negative: endless.
    float Amount = 10;
    float Interval = 1;
    Ref<Pools::PooledEffect> HealingEffect;  ///< At the zone.
    Ref<Pools::PooledEffect> HealedEffect;   ///< On the target.

    static void Describe(TypeBuilder<HealOverTime>& type);

private:
    Rules GetRules() const override { return {LayerMask, ObstructionMask, Loops, Interval}; }
    void Tick(Collider& collider, Damageable& target) override;
};

}
