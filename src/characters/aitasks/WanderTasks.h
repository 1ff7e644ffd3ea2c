#pragma once

#include "characters/aitasks/AiMovement.h"

namespace Corvantis {
class Collider;
}

namespace Corvantis::Ai::Tasks::Movement {

enum class LoiterOrigin { CurrentPosition, StartingPosition };
enum class PatrolInitialWaypoint { Closest, First, Random };
enum class PatrolMethod { Loop, Yoyo, Random };

/// What Loiter, Wander and Search share: points picked one after another, with a pause of a drawn length on arrival.
/// A machine that stops on its way moves on as if it had arrived.
class IAiPausingMovement : public IAiMovement {
public:
    Shared<float> minPauseDuration = 0;
    Shared<float> maxPauseDuration = 0;  ///< 0 or less: no pause.
    Shared<int32_t> targetRetries = 1;   ///< Candidates tried for each point.

protected:
    /// Sets a destination at the first candidate that is valid, and counts it. False when none was.
    bool PickPoint();
    virtual Vector3 Candidate(Vector3& direction) = 0;
    /// The count of points picked, and the count that completes the task (negative: never).
    virtual Shared<int32_t>* Count() { return nullptr; }
    virtual int32_t CountMax() const { return -1; }

    /// The base start, and the first point.
    void StartPausing();
    /// Running until it has arrived and paused, then Success once the count is reached, and otherwise the next point.
    TaskStatus UpdatePausing();
    /// Draws the pause on the first tick after arriving. True until it has passed.
    bool Paused();

    float _pauseTime = 0;
    float _destinationReachTime = -1;  ///< -1: not yet reached.
    bool _hasTarget = false;
};

/// Walks to random points within loiterRadius of where it started.
class Loiter : public IAiPausingMovement {
public:
    LoiterOrigin loiterOrigin = LoiterOrigin::CurrentPosition;
    Shared<float> loiterRadius = 5;
    Shared<int32_t> loiterCountMax = -1;
    Shared<int32_t> loiterCount = 0;  ///< Written: the points walked to.

    static void Describe(TypeBuilder<Loiter>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override { return UpdatePausing(); }
    Vector3 Candidate(Vector3& direction) override;
    Shared<int32_t>* Count() override { return &loiterCount; }
    int32_t CountMax() const override { return loiterCountMax.Get(); }

private:
    Vector3 _startingPosition;
};

/// Walks to random points ahead, each a little off the way that it faces.
class Wander : public IAiPausingMovement {
public:
    Shared<float> minWanderDistance = 20;
    Shared<float> maxWanderDistance = 20;
    Shared<float> wanderRate = 2;  ///< How far each point may turn off the way ahead.
    Shared<int32_t> wanderCountMax = -1;
    Shared<int32_t> wanderCount = 0;  ///< Written.

    static void Describe(TypeBuilder<Wander>& type);

protected:
    void OnStart() override { StartPausing(); }
    TaskStatus OnUpdate() override { return UpdatePausing(); }
    Vector3 Candidate(Vector3& direction) override;
    Shared<int32_t>* Count() override { return &wanderCount; }
    int32_t CountMax() const override { return wanderCountMax.Get(); }
};

/// Walks its waypoints in turn, pausing at each. Fails when it has none, or the one it walks to is gone.
class Patrol : public IAiMovement {
public:
    PatrolInitialWaypoint InitialWaypoint = PatrolInitialWaypoint::Closest;
    PatrolMethod Method = PatrolMethod::Loop;
    Shared<int32_t> Cycles = 0;  ///< Rounds until it succeeds; 0: for ever.
    Shared<float> waypointPauseMin = 0;
    Shared<float> waypointPauseMax = 0;
    Shared<Ref<SceneObject>> waypointContainer;  ///< Its active children, in order, replace the list at each start.
    Shared<std::vector<Ref<SceneObject>>> waypoints;

    static void Describe(TypeBuilder<Patrol>& type);

    /// The waypoint that it walks to, or pauses at.
    int32_t WaypointIndex() const { return waypointIndex; }

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    int32_t RandomOtherIndex() const;
    int32_t NextIndex();
    /// False when that waypoint is gone.
    bool WalkTo(int32_t index);

    int32_t patrolCycles = 0;
    int32_t waypointsLeftInCycle = 0;
    int32_t waypointIndex = 0;
    float _waypointReachedTime = std::numeric_limits<float>::lowest();
    float _waypointPauseDuration = 0;
    int32_t waypointDirection = 1;
};

/// Wanders while it looks and listens for something of objectLayerMask, and succeeds once it sees or hears it, which
/// it writes to returnedObject. It only picks a point once it has arrived somewhere, so lead it where to look first.
class Search : public IAiPausingMovement {
public:
    Shared<float> minWanderDistance = 20;
    Shared<float> maxWanderDistance = 20;
    Shared<float> wanderRate = 1;
    Shared<float> fieldOfViewAngle = 90;
    Shared<float> viewDistance = 30;
    LayerMask ignoreLayerMask = LayerMask::Named("Ignore Raycast");
    Shared<bool> senseAudio = true;
    Shared<float> hearingRadius = 30;
    Shared<Vector3> offset;  ///< From where it stands, to its eyes and ears.
    Shared<Vector3> targetOffset;
    LayerMask objectLayerMask;
    int32_t maxCollisionCount = 200;  ///< Candidates looked at.
    Shared<bool> useTargetBone = false;
    std::string targetBone;  ///< The part of a target, by its path below it, that must be in view with useTargetBone.
    Shared<float> audibilityThreshold = 0.05f;
    Shared<Ref<SceneObject>> returnedObject;  ///< Written.

    static void Describe(TypeBuilder<Search>& type);

protected:
    TaskStatus OnUpdate() override;
    Vector3 Candidate(Vector3& direction) override;

private:
    std::vector<Ref<Collider>> _colliders;
};

}
