#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Players {
class Player;
class PlayerCharacter;
}

namespace Corvantis::Damage {

class Damageable;

/// A source of damage. Its initiator is the damager that set it off, so the credit for a chain of explosions leads back
/// to the player who began it. One below an ability starts each enable with its character's damager as initiator.
class Damager : public Component {
public:
    std::string DamageTypeId;
    float DamageScale = 1;
    float CollisionDamageScale = 1;             ///< A further factor, on the damage of impacts.
    bool UpdateInitiatorOnDestruction = false;  ///< Whoever destroys its object replaces an earlier initiator.

    static void Describe(TypeBuilder<Damager>& type);

    std::string ToString() const override;

    Ref<Damager> Initiator() const { return _initiator; }
    /// Does nothing if that would close a circle. A timeout above 0 is in seconds of game time.
    void SetInitiator(Ref<Damager> initiator, float timeout = 0);
    /// Whether this is the other, or is somewhere along the other's chain.
    bool IsUpstreamInitiator(Ref<Damager> other) const;
    bool IsInitiatorUpdatedOnDestruction() const { return !_initiator || UpdateInitiatorOnDestruction; }
    const Damager& Root() const { return _initiator ? _initiator->Root() : *this; }

    /// Who gets the credit. It is remembered after an initiator has gone.
    Ref<Players::Player> Player() const;
    /// The product over the chain.
    float TotalDamageScale() const { return DamageScale * (_initiator ? _initiator->TotalDamageScale() : 1); }
    /// The same, but 0 for what its player may not damage.
    float GetDamageScale(Ref<Damageable> target) const;
    /// The first along the chain that is not empty.
    const std::string& GetDamageTypeId() const;

private:
    void OnEnable() override;
    void Update() override;

    Ref<Damager> _initiator;
    std::optional<float> _initiatorExpiryTime;
    Ref<Players::PlayerCharacter> _character;
    Ref<Players::Player> _initiatorPlayer;
};

}
