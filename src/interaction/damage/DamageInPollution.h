#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace Corvantis::Control {
class JumpingControllable;
}

namespace Corvantis::Ground {
class Groundable;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Damage {

class Damageable;
class Damager;

/// Hurts a character that stands on polluted ground, more the longer it stays. Unset references are looked for on and
/// below this object.
class DamageInPollution : public Component {
public:
    Ref<Corvantis::Damage::Damageable> Damageable;
    Ref<Corvantis::Damage::Damager> Damager;  ///< Unset: the one beside the environment manager.
    Ref<Ground::Groundable> Groundable;
    Ref<Control::JumpingControllable> Jumping;
    float Interval = 1;  ///< Seconds of game time between checks.
    float PollutionThreshold = 0.5f;
    Curve DamageForPollution;
    float DamageScale = 1;
    float DamageIncrement = 0;  ///< Added to the scale after each check, until the ground is clean.
    bool UseDamageScaleForTime = false;
    Curve DamageScaleForTime;  ///< Over the seconds in pollution.
    bool JumpWhenDamaged = true;
    float JumpFraction = 0.25f;
    Ref<Pools::PooledEffect> PollutionDamageEffect;

    static void Describe(TypeBuilder<DamageInPollution>& type);

private:
    void Update() override;
    void Hurt(float pollution);

    float _nextDamageTime = 0;
    std::optional<float> _firstDamageTime;
    float _damageScale = 1;
};

}
