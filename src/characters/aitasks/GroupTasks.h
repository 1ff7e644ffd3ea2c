#pragma once

#include "characters/aitasks/AiMovement.h"

namespace Corvantis::Ai::Tasks::Movement {

/// Keeps its agents together as a flock: each steers along its neighbours' heading, towards their middle and away
/// from them. Runs until the tree ends it.
class Flock : public IAiGroupMovement {
public:
    Shared<float> neighborDistance = 100;
    Shared<float> lookAheadDistance = 5;
    Shared<float> alignmentWeight = 0.4f;
    Shared<float> cohesionWeight = 0.5f;
    Shared<float> separationWeight = 0.6f;

    static void Describe(TypeBuilder<Flock>& type);

protected:
    TaskStatus OnUpdate() override;
};

/// Keeps its agents leaderBehindDistance from a leader, spread apart, and has any that stands close in front of the
/// leader step out of its way. Runs until the tree ends it; without a leader it moves no one.
class LeaderFollow : public IAiGroupMovement {
public:
    Shared<float> neighborDistance = 10;  ///< Compared with squared distances, as trees are tuned.
    Shared<float> leaderBehindDistance = 2;
    Shared<float> separationDistance = 2;
    Shared<float> aheadDistance = 2;  ///< Also compared with a squared distance.
    Shared<Ref<SceneObject>> leader;

    static void Describe(TypeBuilder<LeaderFollow>& type);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    Ref<SceneObject> _leaderObject;
    Vector3 _prevLeaderPosition;  ///< Where the leader stood when it started.
};

/// Lines its agents up on the way to a target: one that would run into another slows to a creep and steps aside.
/// Runs until the tree ends it; without a target it moves no one.
class Queue : public IAiGroupMovement {
public:
    Shared<float> neighborDistance = 10;  ///< Compared with squared distances.
    Shared<float> separationDistance = 2;
    Shared<float> maxQueueAheadDistance = 2;  ///< Seconds of its velocity that it looks ahead.
    Shared<float> maxQueueRadius = 20;        ///< Compared with squared distances.
    Shared<float> slowDownSpeed = 0.15f;
    Shared<Ref<SceneObject>> target;

    static void Describe(TypeBuilder<Queue>& type);

protected:
    TaskStatus OnUpdate() override;
    void OnReset() override;
};

}
