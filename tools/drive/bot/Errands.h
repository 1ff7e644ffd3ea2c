#pragma once

#include <vector>

#include "drive/bot/RoutePlanner.h"

namespace Corvantis::Damage {
class Damageable;
}

namespace Corvantis::Missions {
class Objective;
}

namespace Corvantis::Drive {

/// Something to do for an objective.
struct Errand {
    enum class Kind { Break, Visit, Clean };

    Kind What;
    Ref<SceneObject> Object;  ///< None for a patch of ground.
    Ref<Damage::Damageable> Target;
    Vector3 Place;

    Vector3 Position() const { return Object ? Object->Position() : Place; }
    RouteGoal Goal() const;
    bool IsDone() const;
};

/// What the scene offers towards an objective: its marked locations, else whatever scores or is polluted.
void AddErrands(const Missions::Objective& objective, std::vector<Errand>& errands);

}
