/*
 * Answers questions about the machine and the current player at the moment they are asked, for a
 * behaviour tree to read as properties. The player is looked up through the manager each time, so
 * a change of player shows at once, while the machine's own Damageable is kept once found.
 */
#include "characters/ai/AiInfo.h"

#include "characters/players/PlayerManager.h"
#include "interaction/damage/Damageable.h"

namespace Corvantis::Ai {

void AiInfo::Describe(TypeBuilder<AiInfo>& type) {
    type.Property("Player", &AiInfo::Player)
        .Property("PlayerIsAlive", &AiInfo::PlayerIsAlive)
        .Property("DistanceToPlayer", &AiInfo::DistanceToPlayer)
        .Property("HealthFraction", &AiInfo::HealthFraction)
        .Property("TimeSinceDamaged", &AiInfo::TimeSinceDamaged);
}

Ref<Damage::Damageable> AiInfo::Damageable() const {
    // A search that finds nothing is repeated at the next call, so a component added later is
    // still found.
    if (!_damageable) _damageable = GetComponent<Damage::Damageable>();
    return _damageable;
}

Ref<SceneObject> AiInfo::Player() const {
    const Ref<Players::PlayerManager> players = Players::PlayerManager::Instance();
    const Ref<Players::Player> player = players ? players->Current() : nullptr;
    return player ? Ref(&player->Host()) : nullptr;
}

bool AiInfo::PlayerIsAlive() const {
    const Ref<Players::PlayerManager> players = Players::PlayerManager::Instance();
    const Ref<Players::Player> player = players ? players->Current() : nullptr;
    // A player counts as alive while it has something under its control.
    return player && player->HasControlled();
}

float AiInfo::DistanceToPlayer() const {
    const Ref<SceneObject> player = Player();
    // Infinity makes a test for nearness fail without a special case for a missing player.
    return player ? Distance(player->Position(), Host().Position()) : Infinity;
}

float AiInfo::HealthFraction() const {
    const Ref<Damage::Damageable> damageable = Damageable();
    // Without a Damageable this reads as no health left.
    return damageable ? damageable->HealthFraction() : 0;
}

float AiInfo::TimeSinceDamaged() const {
    const Ref<Damage::Damageable> damageable = Damageable();
    return damageable ? damageable->TimeSinceDamaged() : Infinity;
}

}
