/*
 * Follows paths to a destination by steering the controller one corner at a time. MoveTo only
 * records the destination and when to ask; Update sends the request, and OnPathCompleted stores
 * the corners that later updates walk along. Arriving, stopping and timing out all clear _canMove,
 * and the next update then drops the path and sets the movement to zero. Start has to run before
 * Update, which uses the requester without a test.
 */
#include "characters/ai/AiPather.h"

#include "characters/ai/AiController.h"
#include "framework/debugging/DebugUtil.h"
#include "platform/navigation/NavigationGraph.h"
#include "platform/navigation/PathRequester.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Ai {

using Debugging::DebugUtil;

void AiPather::Describe(TypeBuilder<AiPather>& type) {
    type.Field("Speed", &AiPather::Speed)
        .Field("CheckReachability", &AiPather::CheckReachability)
        .Field("WaypointDistance", &AiPather::WaypointDistance)
        .Field("WaypointRadius", &AiPather::WaypointRadius)
        .Field("FinalWaypointRadius", &AiPather::FinalWaypointRadius)
        .Field("RepathRateDefault", &AiPather::RepathRateDefault)
        .Field("RepathRateChanged", &AiPather::RepathRateChanged)
        .Field("RepathChangedThreshold", &AiPather::RepathChangedThreshold)
        .Field("ProgressMinSpeed", &AiPather::ProgressMinSpeed)
        .Field("ProgressTimeout", &AiPather::ProgressTimeout)
        .Field("ArrivalDistance", &AiPather::ArrivalDistance)
        .Field("ShowDebugInfo", &AiPather::ShowDebugInfo)
        .Property("Destination", &AiPather::Destination)
        .Property("CanMove", &AiPather::CanMove)
        .Property("HasArrived", &AiPather::HasArrived)
        .Property("HasPath", &AiPather::HasPath)
        .Operation("MoveTo", &AiPather::MoveTo)
        .Operation("Stop", &AiPather::Stop);
}

AiPather::AiPather() = default;
AiPather::~AiPather() = default;

void AiPather::Start() {
    _requester = GetComponent<PathRequester>();
    if (!_requester) _requester = Host().AddComponent<PathRequester>();
    _requester->PathCompleted.Add(this, [this](const NavigationPath& path) { OnPathCompleted(path); });
    _controller = GetComponent<AiController>();
    _body = GetComponent<Rigidbody>();
    _repathRate = RepathRateDefault;
}

void AiPather::MoveTo(Vector3 destination) {
    // Repeating the same destination on the way changes nothing, so a caller may do so on each
    // update without restarting the progress timeout.
    if (_canMove && destination == _destination) return;
    const bool wasMoving = std::exchange(_canMove, true);
    // A path held since it arrived or stopped leads to the old destination, and would have it arrive there at once.
    if (!wasMoving) DropPath();
    _destination = destination;
    _hasArrived = false;
    // Compared with the last destination that counted as far, not with the previous one, so small
    // moves add up. With a threshold of 1 and steps of 0.4 in one direction, the third step, at
    // 1.2, brings the sooner request.
    if (!wasMoving || Distance(destination, _lastChangedDestination) >= RepathChangedThreshold) {
        _lastChangedDestination = destination;
        _repathRate = RepathRateChanged;
        _nextProgressTimeout = Time::Now() + ProgressTimeout;
    }
    if (ShowDebugInfo) Log::Info("{0} MOVE TO: {1}, timeout: {2}", Host().Name(), destination, ProgressTimeout);
}

void AiPather::Stop() {
    _canMove = false;
    if (ShowDebugInfo) Log::Info("{0} STOP!", Host().Name());
}

bool AiPather::CanReach(Vector3 destination) const {
    const Ref<NavigationGraph> graph = NavigationGraph::Active();
    return graph && CanReach(*graph, graph->NearestNode(destination));
}

bool AiPather::CanReach(NavigationGraph& graph, const NavigationNode& destination) const {
    // Both ends are judged by their nearest nodes, so the machine itself need not stand exactly on
    // the graph.
    return destination.IsWalkable && NavigationGraph::IsPathPossible(graph.NearestNode(Host().Position()), destination);
}

Vector3 AiPather::Velocity() const {
    return _body ? _body->Velocity() : Vector3();
}

void AiPather::OnPathCompleted(const NavigationPath& path) {
    // The old path goes even when the new one failed, so the machine stands still until a later
    // request succeeds.
    DropPath();
    if (path.Error) return;
    _path = path.Corners;
    _hasPath = true;
    // The new path is walked from its first corner; Update passes over those that are already
    // near.
    _currentWaypoint = 0;
}

void AiPather::DropPath() {
    _path.clear();
    _hasPath = false;
}

void AiPather::Arrive() {
    _canMove = false;
    // Keeps Update from asking for further paths until MoveTo, or a caller of SetHasArrived,
    // clears it.
    _hasArrived = true;
    if (ShowDebugInfo) Log::Info("{0} ARRIVED AT: {1}", Host().Name(), _destination);
}

void AiPather::Update() {
    const float now = Time::Now();
    const Vector3 position = Host().Position();
    // Only one request is under way at a time, and the rate counts from the start of the last. An
    // unreachable destination leaves that time alone, so reachability is tested again on the next
    // update.
    if (_requester->IsDone() && now >= _lastStartPathTime + _repathRate && _canMove && !_hasArrived) {
        if (!CheckReachability || CanReach(_destination)) {
            _requester->RequestPath(position, _destination);
            _lastStartPathTime = now;
            _repathRate = RepathRateDefault;
        } else if (ShowDebugInfo) {
            DebugUtil::DrawPoint(_destination, Color::Red, 1);
        }
    }

    // This also discards a path that was completed after the machine had stopped.
    if (!_canMove) DropPath();
    if (!_canMove || !_hasPath || _path.empty()) {
        // The controller keeps its last movement until told otherwise, so without this the machine
        // would walk on.
        if (_controller) _controller->SetMovement({});
        return;
    }

    if (ShowDebugInfo) DebugUtil::DrawArrowLine(position, _destination, Color{0.75f, 0.75f, 0});
    float remaining = 0;
    // Passes over every corner already reached, several in one update if need be. With a distance
    // of 1 and a radius of 0.5, a corner counts as reached within 1.5. The last one is never
    // passed, which keeps the index inside the path.
    for (;;) {
        const bool isLast = _currentWaypoint + 1 >= _path.size();
        const float radius = isLast ? FinalWaypointRadius : WaypointRadius;
        remaining = std::max(0.0f, Distance(position, _path[_currentWaypoint]) - radius);
        if (ShowDebugInfo) DebugUtil::DrawPoint(_path[_currentWaypoint], Color::Magenta, 0.5f);
        if (remaining >= WaypointDistance || isLast) break;
        ++_currentWaypoint;
    }
    float left = std::max(Distance(position, _path.back()) - ArrivalDistance, 0.0f);
    // Only the last corner can be this close after the loop, so its radius may bring arrival
    // sooner than ArrivalDistance does. With a radius of 1 and an ArrivalDistance of 0.5, the
    // machine arrives at 1 from the end.
    if (remaining < WaypointDistance) left = std::min(left, remaining);

    const Vector3 steering = Normalized(Flattened(_path[_currentWaypoint] - position)) * Speed;
    if (_controller) _controller->SetWorldMovement(steering, 0);
    if (ShowDebugInfo) {
        DebugUtil::DrawArrow(position, steering * 3.0f, Color::Cyan);
        for (const Vector3& corner : _path) DebugUtil::DrawPoint(corner, Color::Green, 0.25f);
    }
    // The distance was clamped at zero, so arrival is met exactly there.
    if (left <= 0) Arrive();

    // Progress is the body's speed, in whatever direction. Without a Rigidbody the speed is zero,
    // and the timeout runs on from the last far change of destination.
    if (Length(Velocity()) >= ProgressMinSpeed) _nextProgressTimeout = now + ProgressTimeout;
    // Arrive may have cleared _canMove just above, and an arrival must not be treated as a
    // timeout.
    if (_canMove && now > _nextProgressTimeout) {
        if (ShowDebugInfo) Log::Info("{0} PROGRESS TIMEOUT: timeout: {1}", Host().Name(), ProgressTimeout);
        Stop();
    }
}

void AiPather::OnDisable() {
    // The destination and _canMove stay, so a machine switched off on its way asks for a fresh
    // path once it is updated again.
    DropPath();
}

}
