/*
 * Traces a hit back to the player, type and scale behind it by walking a chain of initiators.
 * SetInitiator links the chain and refuses loops, since these walks are recursive and would not
 * end in one. Update unlinks an initiator whose time has run out, and OnEnable starts afresh.
 */
#include "interaction/damage/Damager.h"

#include "characters/abilities/Ability.h"
#include "characters/players/Player.h"
#include "interaction/damage/Damageable.h"

namespace Corvantis::Damage {

void Damager::Describe(TypeBuilder<Damager>& type) {
    type.Field("DamageTypeId", &Damager::DamageTypeId)
        .Field("DamageScale", &Damager::DamageScale)
        .Field("CollisionDamageScale", &Damager::CollisionDamageScale)
        .Field("UpdateInitiatorOnDestruction", &Damager::UpdateInitiatorOnDestruction);
}

std::string Damager::ToString() const {
    return Player() ? Format("{0}:{1}", Host().Name(), Player()->ToString()) : Component::ToString();
}

void Damager::OnEnable() {
    // Or a pooled copy would belong to the player who last destroyed it, who could then never hurt it.
    _initiatorPlayer = nullptr;
    _initiator = nullptr;
    if (!_character) _character = GetComponent<Players::PlayerCharacter>();
    // A part of an ability, such as its blast, deals its damage on behalf of the character that has the ability.
    const Ref<Abilities::Ability> ability = GetComponentInParent<Abilities::Ability>();
    if (ability && ability->Character) SetInitiator(ability->Character->GetComponent<Damager>());
}

void Damager::Update() {
    if (!_initiatorExpiryTime || Time::Now() <= *_initiatorExpiryTime) return;
    _initiator = nullptr;
    // Running out of time ends the credit too, unlike an initiator that merely goes away.
    _initiatorPlayer = nullptr;
    _initiatorExpiryTime.reset();
}

void Damager::SetInitiator(Ref<Damager> initiator, float timeout) {
    if (IsUpstreamInitiator(initiator)) return;
    // Player() already looks through the new initiator here. Passing null leaves the remembered
    // player as it was.
    if (std::exchange(_initiator, initiator) != initiator && initiator) _initiatorPlayer = Player();
    // Each accepted call replaces the time limit, so one without a timeout makes the link last.
    _initiatorExpiryTime = timeout > 0 ? std::optional(Time::Now() + timeout) : std::nullopt;
}

bool Damager::IsUpstreamInitiator(Ref<Damager> other) const {
    return other && (other.Get() == this || IsUpstreamInitiator(other->_initiator));
}

Ref<Players::Player> Damager::Player() const {
    // A character with a player of its own takes precedence over the chain.
    if (_character && _character->HasPlayer()) return _character->Player();
    return _initiator ? _initiator->Player() : _initiatorPlayer;
}

float Damager::GetDamageScale(Ref<Damageable> target) const {
    const Ref<Players::Player> player = Player();
    // Without a player there is nobody whose rules could forbid the damage, so the scale applies
    // in full.
    return player && !player->CanDamage(target) ? 0 : TotalDamageScale();
}

const std::string& Damager::GetDamageTypeId() const {
    return DamageTypeId.empty() && _initiator ? _initiator->GetDamageTypeId() : DamageTypeId;
}

}
