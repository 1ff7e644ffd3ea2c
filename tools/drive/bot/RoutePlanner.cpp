/*
 * Finds the cheapest way over a square grid centred on the world's origin, with Dijkstra's
 * algorithm. Cells are surveyed only when the search touches them, and the results are kept
 * between searches for a few seconds. StepCost turns a pair of surveyed cells into a price or a
 * refusal, and portals add links between distant cells. The first Plan sizes the grid, which the
 * other methods need before they can index it.
 */
#include "drive/bot/RoutePlanner.h"

#include <queue>

#include "gameflow/scenes/LevelManager.h"
#include "interaction/damage/Zones.h"
#include "interaction/portals/Portal.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world/liquids/LiquidManager.h"

namespace Corvantis::Drive {

using Creatures::Element;
using Liquids::LiquidManager;
using Liquids::LiquidType;

namespace {

constexpr float SurveyLifetime = 6;  ///< Seconds, since machines break and hatches open.
constexpr float HighestWalk = 0.7f;  ///< Of rise for each unit.
// Of rise in one step, whatever its length.
constexpr float HighestJump = 1.1f;
constexpr float CreatureRadius = 0.55f;
/// Of water over the ground: deeper than this, a creature that cannot swim sinks and is sent back, as its
/// EnvironmentReset's tolerance has it. The cell's height is the ground at its centre, so the margin keeps the bot off
/// the brink as well.
constexpr float HighestWade = 0.2f;

}

// Clamping to 1 and _side - 2 leaves an unused rim, so positions outside the level land on its
// nearest inner cell. With a side of 8, an x of -0.3 gives -1 + 4 = 3, whose centre PositionOf
// puts back at -0.5.
int RoutePlanner::IndexOf(Vector3 position) const {
    const auto along = [&](float value) { return Clamp(FloorToInt(value) + _side / 2, 1, _side - 2); };
    return along(position.z) * _side + along(position.x);
}

Vector3 RoutePlanner::PositionOf(int index) const {
    return Vector3(index % _side - _side / 2 + 0.5f, _cells[index].Height, index / _side - _side / 2 + 0.5f);
}

const RoutePlanner::Cell& RoutePlanner::Surveyed(int index) {
    Cell& cell = _cells[index];
    if (Time::Now() < cell.SurveyTime + SurveyLifetime) return cell;
    // Starts afresh so that old hazards do not add up, but keeps Shunned, which comes from
    // experience and not from the survey. The time is set first, so a cell without ground is
    // remembered too.
    cell = {.SurveyTime = Time::Now(), .Shunned = cell.Shunned};

    const Vector3 above = Flattened(PositionOf(index)) + Direction::Up * 50.0f;
    const auto ground = Physics::Raycast(above, Direction::Down, 100, LayerMask::Named("Ground"), TriggerMode::Ignore);
    cell.IsBlocked = !ground;
    if (!ground) return cell;
    cell.Height = ground->Point.y;

    const Ref<LiquidManager> liquids = LiquidManager::Instance();
    if (liquids && cell.Height <= LiquidManager::LiquidLevel + 0.1f) {
        cell.IsLava = liquids->GetPreciseLiquidType(ground->Point) == LiquidType::Lava;
        cell.IsWater = !cell.IsLava;
        // Ground 0.1 below the surface can be waded, while 0.3 below is deep and bars all but the
        // Water element.
        cell.IsDeep = cell.IsWater && LiquidManager::LiquidLevel - cell.Height > HighestWade;
    }

    std::array<Ref<Collider>, 16> buffer;
    const LayerMask solid = LayerMask::Named("Default") | LayerMask::Named("Props") | LayerMask::Named("Barrier");
    // The sphere spans about 0.45 to 1.55 above the ground, so lower things do not block the cell.
    for (const Ref<Collider> collider : Physics::OverlapSphere(ground->Point + Direction::Up, CreatureRadius, buffer)) {
        // Counted before triggers are skipped, so that a damaging trigger adds its cost without
        // blocking the way.
        if (collider->GetComponent<Damage::DamageOverTime>()) cell.Hazard += 8;
        if (collider->IsTrigger() || !solid.Contains(collider->Host().Layer())) continue;
        cell.IsBlocked = true;
    }
    return cell;
}

std::optional<float> RoutePlanner::StepCost(int from, int to, Element element) {
    const Cell &here = Surveyed(from), &there = Surveyed(to);
    const float distance = Distance(Flattened(PositionOf(from)), Flattened(PositionOf(to)));
    const float rise = there.Height - here.Height;
    // A creature that finds itself in a bad place must still be led out of it.
    const auto isBarred = [&](const Cell& cell) {
        return cell.IsBlocked || (cell.IsLava && element != Element::Fire) ||
               (cell.IsDeep && element != Element::Water);
    };
    // Only entering a barred cell from a free one is refused; between barred cells the step costs
    // 20 more. The limit on rise holds in both cases, and a drop has no limit.
    if ((isBarred(there) && !isBarred(here)) || rise > HighestJump) return std::nullopt;

    const float wading = there.IsWater && element != Element::Water ? 6 : 0;
    // A rise of 0.8 is a climb on a straight step, where the limit is 0.7, but not on a diagonal
    // one, where it is about 0.99. At 25 extra, a long detour on foot beats a jump.
    const float climbing = std::abs(rise) > HighestWalk * distance ? (rise > 0 ? 25 : 2) : 0;
    return distance + wading + climbing + there.Hazard + there.Shunned + (isBarred(there) ? 20 : 0);
}

std::vector<std::pair<int, int>> RoutePlanner::Teleports() const {
    std::vector<std::pair<int, int>> links;
    for (const Ref<Portals::Portal> portal : FindComponents<Portals::Portal>()) {
        const Ref<Portals::Portal> target = portal->HasTeleportTarget() ? portal->GetTeleportTarget() : nullptr;
        if (target) links.emplace_back(IndexOf(portal->Host().Position()), IndexOf(target->Host().Position()));
    }
    return links;
}

void RoutePlanner::Shun(Vector3 position) {
    // Adds up over calls and is never lowered, so a place shunned twice costs 20 more to enter.
    // Before the first Plan there is no grid and the call does nothing.
    if (!_cells.empty()) _cells[IndexOf(position)].Shunned += 10;
}

std::optional<Route> RoutePlanner::Plan(Vector3 start, std::span<const RouteGoal> goals, Element element) {
    if (_cells.empty()) {
        const Vector3 size = Levels::LevelManager::Instance()->Size();
        _side = CeilToInt(std::max({size.x, size.z, 8.0f}));
        _cells.resize(_side * _side);
    }

    // Maps each cell to the goal it satisfies, or -1. A reach of 0.9 marks a single cell and a
    // reach of 3 marks 29; where goals overlap, the later one takes the cell.
    std::vector<int> goalAt(_cells.size(), -1);
    for (int goal = 0; goal < std::ssize(goals); ++goal) {
        const auto [position, reach] = goals[goal];
        for (float x = -std::floor(reach); x <= reach; ++x) {
            for (float z = -std::floor(reach); z <= reach; ++z) {
                if (Length(Vector2(x, z)) <= reach) goalAt[IndexOf(position + Vector3(x, 0, z))] = goal;
            }
        }
    }

    const std::vector<std::pair<int, int>> teleports = Teleports();
    std::vector<float> costs(_cells.size(), Infinity);
    std::vector<int> cameFrom(_cells.size(), -1);
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
    const auto reach = [&](int to, int from, float cost) {
        // Only a strict improvement is queued, which ends the search and also rejects a step from
        // a cell to itself.
        if (cost >= costs[to]) return;
        costs[to] = cost;
        cameFrom[to] = from;
        open.emplace(cost, to);
    };

    for (reach(IndexOf(start), -1, 0); !open.empty();) {
        const auto [cost, index] = open.top();
        open.pop();
        // A cell is queued again when a cheaper way to it turns up, so its older, dearer entries
        // are dropped here.
        if (cost > costs[index]) continue;

        const int goal = goalAt[index];
        // Goals were marked without regard to height, so one on a ledge 3 above this ground does
        // not count, and the search goes on. No step has a negative cost, so the first goal
        // accepted is the cheapest.
        if (goal >= 0 && std::abs(Surveyed(index).Height - goals[goal].Position.y) < 2.2f) {
            Route route{.Goal = static_cast<size_t>(goal), .Cost = cost};
            // Walks back to the start, whose cameFrom is -1, and leaves the start itself out. A
            // start already within reach of a goal gives a route with no waypoints.
            for (int at = index; cameFrom[at] >= 0; at = cameFrom[at]) {
                const Vector3 step = PositionOf(at) - PositionOf(cameFrom[at]);
                // Neighbouring cells are at most about 1.41 apart, so a longer stride can only be
                // a teleport.
                const float across = Length(Flattened(step));
                route.Waypoints.push_back({PositionOf(at), step.y > HighestWalk * across, across > 2});
            }
            std::ranges::reverse(route.Waypoints);
            return route;
        }

        for (const auto& [entrance, exit] : teleports) {
            // A teleport costs as much as 15 units of plain walking, and StepCost has no say in
            // it, so neither rise nor distance matters.
            if (entrance == index) reach(exit, index, cost + 15);
        }
        for (const int dx : {-1, 0, 1}) {
            for (const int dz : {-1, 0, 1}) {
                // The rim that IndexOf keeps free stops a neighbour from wrapping into the next
                // row; at the edge it falls back on an inner cell.
                const int next = IndexOf(PositionOf(index) + Vector3(dx, 0, dz));
                if (const auto step = StepCost(index, next, element)) reach(next, index, cost + *step);
            }
        }
    }
    return std::nullopt;
}

}
