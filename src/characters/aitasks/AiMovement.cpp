/*
 * Carries out the movement of behaviour tasks by passing it on to AiPather components, one for the
 * tree's own machine or one for each agent of a group. The single-machine task finds its pather in
 * OnAwake and hands it speed and arrival distance in OnStart, so those two settings are read once
 * for each run. The group task gathers its pathers at each start, in step with the agent list, so
 * that one index serves both.
 */
#include "characters/aitasks/AiMovement.h"

#include "characters/ai/AiPather.h"
#include "characters/control/Character.h"
#include "platform/navigation/NavigationGraph.h"

namespace Corvantis::Ai::Tasks::Movement {

Vector3 FacingOf(const SceneObject& agent) {
    // Both the component and its Avatar are tested, so a plain scene object can be passed in as
    // well as a character.
    const Ref<Control::Character> character = agent.GetComponent<Control::Character>();
    return character && character->Avatar ? character->Avatar->Forward() : agent.Forward();
}

void IAiMovement::Describe(TypeBuilder<IAiMovement>& type) {
    type.Base<BehaviourTask>()
        .Field("speed", &IAiMovement::speed)
        .Field("arriveDistance", &IAiMovement::arriveDistance)
        .Field("checkReachability", &IAiMovement::checkReachability)
        .Field("stopOnTaskEnd", &IAiMovement::stopOnTaskEnd)
        .Field("ShowDebugInfo", &IAiMovement::ShowDebugInfo);
}

void IAiMovement::OnAwake() {
    _pather = Host().GetComponent<AiPather>();
}

void IAiMovement::OnStart() {
    if (ShowDebugInfo.Get()) Log::Info("{0}: OnStart", DisplayName());
    if (!_pather) return;
    _pather->Speed = speed.Get();
    _pather->ArrivalDistance = arriveDistance.Get();
}

void IAiMovement::OnEnd() {
    if (ShowDebugInfo.Get()) Log::Info("{0}: OnEnd", DisplayName());
    if (stopOnTaskEnd.Get()) Stop();
}

bool IAiMovement::SetDestination(Vector3 destination) {
    // A zero vector is also what a default Vector3 holds, so it is logged as a hint, but the move
    // still goes ahead.
    if (destination == Vector3()) Log::Warning("'{0}: Destination was set to {1}.", Host().Path(), destination);
    if (_pather) _pather->MoveTo(destination);
    // True even without a pather, unlike the group version, which reports false for such an agent.
    return true;
}

bool IAiMovement::HasPath() const {
    return _pather && _pather->HasPath();
}

Vector3 IAiMovement::Velocity() const {
    return _pather ? _pather->Velocity() : Vector3();
}

bool IAiMovement::HasArrived() const {
    return _pather && _pather->HasArrived();
}

void IAiMovement::Stop() {
    if (ShowDebugInfo.Get()) Log::Info("{0}: Stop", DisplayName());
    if (_pather) _pather->Stop();
}

bool IAiMovement::CanMove() const {
    return _pather && _pather->CanMove();
}

bool IAiMovement::CanReach(Vector3 point) const {
    return _pather && _pather->CanReach(point);
}

Vector3 IAiMovement::Position() const {
    return Host().Position();
}

bool IAiMovement::IsValidDestination(Vector3 point) const {
    const Ref<NavigationGraph> graph = NavigationGraph::Active();
    if (!graph) return false;
    // The test of reach starts from the same node, which is found once: machines test their targets every frame.
    const NavigationNode node = graph->NearestNode(point);
    // The walkable flag is already in the node, so the test of reach runs only for points that
    // pass it. With checkReachability set and no pather, no point is valid.
    return node.IsWalkable && (!checkReachability.Get() || (_pather && _pather->CanReach(*graph, node)));
}

std::optional<Vector3> IAiMovement::TryGetNearestWalkablePosition(Vector3 point) const {
    const Ref<NavigationGraph> graph = NavigationGraph::Active();
    if (!graph) return std::nullopt;
    const NavigationNode node = graph->NearestNode(point);
    // The point is returned as given and not moved to the node's position, so the caller keeps its
    // exact spot.
    if (node.IsWalkable) return point;
    // Off the graph, the node is the nearest spot to stand on, when there is one near.
    return node.Area != 0 ? std::optional(node.Position) : std::nullopt;
}

void IAiGroupMovement::OnStart() {
    GroupMovementTask::OnStart();
    _pathers.clear();
    // A null is stored for an agent that is gone or has no pather. For agents A, gone, C the list
    // is A's pather, null, C's pather, so index 2 still means C; leaving the gap out would send
    // orders to the wrong agent.
    for (const Ref<SceneObject>& agent : _agentObjects)
        _pathers.push_back(agent ? agent->GetComponent<AiPather>() : nullptr);
}

bool IAiGroupMovement::SetDestination(size_t agent, Vector3 destination) {
    // The list is empty until the first OnStart, so the bounds test has to come before the element
    // is read.
    if (agent >= _pathers.size() || !_pathers[agent]) return false;
    _pathers[agent]->MoveTo(destination);
    return true;
}

Vector3 IAiGroupMovement::Velocity(size_t agent) const {
    return agent < _pathers.size() && _pathers[agent] ? _pathers[agent]->Velocity() : Vector3();
}

}
