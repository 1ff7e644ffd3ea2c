#pragma once

#include "platform/behaviour/MovementTask.h"

namespace Corvantis::Ai {
class AiPather;
}

namespace Corvantis::Ai::Tasks::Movement {

/// Where a machine faces: its avatar turns while its body does not. Anything else faces along its own forward.
Vector3 FacingOf(const SceneObject& agent);

/// What every task that walks the tree's own machine shares: its AiPather, which it hands the task's speed and
/// arrival distance when it starts. Without one, the machine goes nowhere and the task sees it stopped.
class IAiMovement : public MovementTask {
public:
    Shared<float> speed = 1;
    Shared<float> arriveDistance = 0.5f;
    Shared<bool> checkReachability = true;  ///< Destinations must be reachable.
    Shared<bool> stopOnTaskEnd = false;
    Shared<bool> ShowDebugInfo = false;

    static void Describe(TypeBuilder<IAiMovement>& type);

    bool SetDestination(Vector3 destination) override;
    void UpdateRotation(bool) override {}
    bool HasPath() const override;
    Vector3 Velocity() const override;
    bool HasArrived() const override;
    void Stop() override;

    /// On walkable ground and, with checkReachability, reachable.
    bool IsValidDestination(Vector3 point) const;
    /// The point itself where it is walkable, else the nearest spot to stand on near it.
    std::optional<Vector3> TryGetNearestWalkablePosition(Vector3 point) const;
    bool CanMove() const;
    /// False without an AiPather.
    bool CanReach(Vector3 point) const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;
    void OnReset() override { stopOnTaskEnd = false; }

    /// Where the machine stands.
    Vector3 Position() const;
    /// Where it faces.
    Vector3 Forward() const { return FacingOf(Host()); }

    Ref<AiPather> _pather;
};

/// What every task that walks several machines shares: their AiPathers, taken when it starts.
class IAiGroupMovement : public GroupMovementTask {
public:
    /// False for an agent that is gone, or has no AiPather.
    bool SetDestination(size_t agent, Vector3 destination) override;
    Vector3 Velocity(size_t agent) const override;

protected:
    void OnStart() override;

    std::vector<Ref<AiPather>> _pathers;
};

}
