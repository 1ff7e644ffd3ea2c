#pragma once

#include <optional>
#include <span>
#include <vector>

#include "characters/quorvel/Element.h"
#include "platform/scene/SceneObject.h"

namespace Corvantis::Drive {

struct Waypoint {
    Vector3 Position;
    bool NeedsJump = false;
    bool IsTeleport = false;  ///< It is reached by waiting at the waypoint before it.
};

struct Route {
    std::vector<Waypoint> Waypoints;
    size_t Goal = 0;  ///< Which of the goals it leads to.
    float Cost = 0;   ///< Roughly its length.
};

struct RouteGoal {
    Vector3 Position;
    float Reach = 1;  ///< Being this near will do.
};

/// Finds a creature's way over the level, on a grid of one unit that it surveys with rays. Unlike the machines' graph
/// it knows that creatures jump, swim, cross lava and use teleporters, and that only one swims and only one crosses
/// lava.
class RoutePlanner {
public:
    /// To the goal that is cheapest to reach; none when there is no way to any.
    std::optional<Route> Plan(Vector3 start, std::span<const RouteGoal> goals, Creatures::Element element);
    /// Makes routes avoid a place where the creature got stuck or hurt.
    void Shun(Vector3 position);

private:
    struct Cell {
        float SurveyTime = -Infinity;
        float Height = 0;
        float Hazard = 0;
        float Shunned = 0;
        bool IsBlocked = false;
        bool IsWater = false;
        bool IsDeep = false;  ///< Water that only a swimmer crosses.
        bool IsLava = false;
    };

    int IndexOf(Vector3 position) const;
    Vector3 PositionOf(int index) const;
    const Cell& Surveyed(int index);
    std::optional<float> StepCost(int from, int to, Creatures::Element element);
    std::vector<std::pair<int, int>> Teleports() const;

    int _side = 0;
    std::vector<Cell> _cells;
};

}
