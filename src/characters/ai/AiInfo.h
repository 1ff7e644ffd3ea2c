#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Damage {
class Damageable;
}

namespace Corvantis::Ai {

/// Facts about a machine and the player that its tree can bind variables to, such as
/// { "Property": "AiInfo.DistanceToPlayer" }.
class AiInfo : public Component {
public:
    static void Describe(TypeBuilder<AiInfo>& type);

    Ref<Damage::Damageable> Damageable() const;
    /// The object of the current player.
    Ref<SceneObject> Player() const;
    bool PlayerIsAlive() const;
    /// Infinite without a player.
    float DistanceToPlayer() const;
    float HealthFraction() const;
    float TimeSinceDamaged() const;

private:
    mutable Ref<Damage::Damageable> _damageable;
};

}
