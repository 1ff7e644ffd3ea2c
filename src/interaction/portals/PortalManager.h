#pragma once

#include "framework/singleton/Singleton.h"
#include "interaction/portals/Portal.h"

namespace Corvantis::Players {
class Player;
}

namespace Corvantis::Portals {

/// Lists the portals in the order of enabling. Of two that are equally near, the earlier is the closest. A missing
/// player counts as standing at the origin.
class PortalManager : public Singleton::Singleton<PortalManager> {
public:
    void Add(Portal& portal) { _portals.push_back(portal); }
    void Remove(Portal& portal) { std::erase(_portals, Ref(portal)); }

    /// The first that is flagged so, or else the first. The level opens on its camera.
    Ref<Portal> Initial() const { return _initial; }
    static float GetDistanceToPlayer(Ref<Portal> portal, Ref<Players::Player> player);
    /// Among those that are not obstructed.
    Ref<Portal> GetClosestTo(Ref<Players::Player> player) const;
    Ref<Portal> GetClosestTo(Vector3 position) const { return GetClosest(position, false); }

private:
    void Start() override;
    Ref<Portal> GetClosest(Vector3 position, bool mustBeClear) const;

    std::vector<Ref<Portal>> _portals;
    Ref<Portal> _initial;
};

enum class PortalTargetMethod { Explicit, Closest };

/// Lets content make a portal the selected creature's checkpoint.
class SetPortalCheckpoint : public Component {
public:
    bool ActivateOnce = true;  ///< A failed attempt does not count.
    PortalTargetMethod TargetMethod = PortalTargetMethod::Explicit;
    Ref<Portal> TargetPortal;

    static void Describe(TypeBuilder<SetPortalCheckpoint>& type);

    void Activate();

private:
    Ref<Portal> ResolveTargetPortal() const;

    bool _activated = false;
};

}
