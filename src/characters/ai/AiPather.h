#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class NavigationGraph;
class PathRequester;
class Rigidbody;
struct NavigationNode;
struct NavigationPath;
}

namespace Corvantis::Ai {

class AiController;

/// Walks a machine to its destination: it asks for paths, at a steady rate and sooner when the destination has moved
/// far, and steers its AiController to each corner in turn. It stops once it has arrived, and when it has made no
/// progress for a while.
class AiPather : public Component {
public:
    float Speed = 1;  ///< Of the movement handed to the controller; 1 is a full stick.
    bool CheckReachability = true;
    float WaypointDistance = 1;  ///< A corner is reached once this close, less its radius.
    float WaypointRadius = 0.5f;
    float FinalWaypointRadius = 1;
    float RepathRateDefault = 1;       ///< Seconds between requests.
    float RepathRateChanged = 0.25f;   ///< Seconds until the next request after the destination has moved far.
    float RepathChangedThreshold = 1;  ///< How far counts as far.
    float ProgressMinSpeed = 1;        ///< Of the body, that counts as progress.
    float ProgressTimeout = 2;         ///< Seconds without progress after which it stops.
    float ArrivalDistance = 0.5f;      ///< From the path's end.
    bool ShowDebugInfo = false;

    static void Describe(TypeBuilder<AiPather>& type);

    AiPather();
    ~AiPather() override;

    void MoveTo(Vector3 destination);
    void Stop();
    /// Whether the destination is on walkable ground that is connected to where the machine stands.
    bool CanReach(Vector3 destination) const;
    /// The same, from the graph's nearest node to the destination, for a caller that has found it already.
    bool CanReach(NavigationGraph& graph, const NavigationNode& destination) const;

    Vector3 Destination() const { return _destination; }
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool value) { _canMove = value; }
    bool HasArrived() const { return _hasArrived; }
    void SetHasArrived(bool value) { _hasArrived = value; }
    bool HasPath() const { return _hasPath; }
    Vector3 Velocity() const;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnPathCompleted(const NavigationPath& path);
    void DropPath();
    void Arrive();

    Vector3 _destination;
    bool _canMove = false;
    bool _hasArrived = false;
    Ref<PathRequester> _requester;
    Ref<AiController> _controller;
    Ref<Rigidbody> _body;
    std::vector<Vector3> _path;
    bool _hasPath = false;
    size_t _currentWaypoint = 0;
    float _lastStartPathTime = 0;
    Vector3 _lastChangedDestination;
    float _repathRate = 1;
    float _nextProgressTimeout = 0;
};

}
