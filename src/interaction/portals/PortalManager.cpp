/*
 * Holds the enabled portals and answers which is the initial one and which is closest. Portals add
 * and remove themselves as they are enabled and disabled, and `Start` chooses among those present
 * by then, so later ones do not become initial. `SetPortalCheckpoint` uses the list to find a
 * portal for the selected creature.
 */
#include "interaction/portals/PortalManager.h"

#include "characters/players/Player.h"

namespace Corvantis::Portals {

namespace {

Vector3 PositionOf(Ref<Players::Player> player) {
    return player ? player->Host().Position() : Vector3();
}

}

void PortalManager::Start() {
    if (_portals.empty()) return;
    const auto flagged = std::ranges::find_if(_portals, [](Ref<Portal> portal) { return portal->Initial; });
    _initial = flagged != _portals.end() ? *flagged : _portals.front();
    _initial->Focus();
}

float PortalManager::GetDistanceToPlayer(Ref<Portal> portal, Ref<Players::Player> player) {
    return Distance(portal->Host().Position(), PositionOf(player));
}

Ref<Portal> PortalManager::GetClosestTo(Ref<Players::Player> player) const {
    return GetClosest(PositionOf(player), true);
}

Ref<Portal> PortalManager::GetClosest(Vector3 position, bool mustBeClear) const {
    Ref<Portal> closest;
    float closestDistance = Infinity;
    for (const Ref<Portal> portal : _portals) {
        const float distance = Distance(portal->Host().Position(), position);
        // The distance is compared first, so the physics check is spared for portals that could
        // not win. Of clear portals at 5 and 4 and an obstructed one at 3, the one at 4 is
        // returned; if none is clear, null.
        if (distance >= closestDistance || (mustBeClear && portal->IsObstructed())) continue;
        closest = portal;
        closestDistance = distance;
    }
    return closest;
}

void SetPortalCheckpoint::Describe(TypeBuilder<SetPortalCheckpoint>& type) {
    type.Field("ActivateOnce", &SetPortalCheckpoint::ActivateOnce)
        .Field("TargetMethod", &SetPortalCheckpoint::TargetMethod)
        .Field("TargetPortal", &SetPortalCheckpoint::TargetPortal)
        .Operation("Activate", &SetPortalCheckpoint::Activate);
}

void SetPortalCheckpoint::Activate() {
    if (ActivateOnce && _activated) return;
    // The attempt also fails if the creature's element differs or this is already its last used
    // portal. Without a portal the flag stays as it was.
    if (const Ref<Portal> portal = ResolveTargetPortal()) _activated = portal->TrySetCheckpoint();
}

Ref<Portal> SetPortalCheckpoint::ResolveTargetPortal() const {
    if (TargetMethod == PortalTargetMethod::Explicit) return TargetPortal;
    const Ref<PortalManager> manager = PortalManager::Instance();
    // Chooses the overload for a position, which accepts obstructed portals too.
    return manager ? manager->GetClosestTo(Host().Position()) : nullptr;
}

}
