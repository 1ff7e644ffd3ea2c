#pragma once

#include "drive/bot/Errands.h"

namespace Corvantis::Creatures {
class Quorvel;
}

namespace Corvantis::Damage {
class Damageable;
}

namespace Corvantis::Gameplay {
class GameplayRound;
}

namespace Corvantis::Drive {

class Devices;

/// Plays a round. It reads the scene freely, but changes it only as a person could: through the pad.
class Bot {
public:
    explicit Bot(Devices& devices) : _devices(devices) {}
    /// Lets go of the pad.
    ~Bot();

    /// Once before each frame.
    void Act(const Gameplay::GameplayRound& round);
    /// What it is doing and what is left, for when it does not finish.
    std::string Report(const Gameplay::GameplayRound& round) const;

private:
    /// Directions are in the world.
    struct Intent {
        Vector3 Move;
        Vector3 Aim;
        bool Fire = false;
        bool Special = false;
        bool Jump = false;
        bool Swap = false;
    };

    Intent Decide(const Gameplay::GameplayRound& round, Creatures::Quorvel& creature);
    /// While it waits for the optional ones, the last mandatory target is the one to leave standing.
    std::vector<Errand> OpenErrands(const Gameplay::GameplayRound& round, Ref<Damage::Damageable>& spared) const;
    void Plan(const Gameplay::GameplayRound& round, Creatures::Quorvel& creature);
    void Walk(Vector3 position, Intent& intent);
    void Fight(Creatures::Quorvel& creature, Intent& intent) const;
    void WatchProgress(Vector3 position, Intent& intent);
    void Press(const Intent& intent);

    Devices& _devices;
    RoutePlanner _planner;
    std::optional<Errand> _errand;
    Ref<Damage::Damageable> _spared;
    std::vector<Waypoint> _waypoints;
    Creatures::Element _wantedElement = Creatures::Element::None;
    float _nextPlanTime = 0;

    /// Places that led nowhere, and until when they are left alone.
    std::vector<std::pair<Vector3, float>> _postponed;
    float _timeAtErrand = 0;
    float _errandHealth = 0;
    Vector3 _lastPlace;
    float _lastMoveTime = 0;
};

}
