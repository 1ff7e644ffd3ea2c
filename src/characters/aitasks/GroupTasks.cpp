/*
 * Steers groups of agents by giving them new destinations on each update, worked out from where
 * the others stand at that moment. The tasks skip agents that are gone and hand the result to
 * SetDestination of the group base, whose pathers do the walking. LeaderFollow and Queue share
 * Separation to keep agents apart, while Flock computes its own from plain distances. Agents are
 * compared pairwise, so the work grows with the square of the group's size. None of the tasks
 * finishes by itself, as OnUpdate returns Running on every path.
 */
#include "characters/aitasks/GroupTasks.h"

#include "platform/scene/SceneObject.h"

namespace Corvantis::Ai::Tasks::Movement {

namespace {

/// Away from the agents within the squared distance `neighbors` of agent i, `distance` long; zero without any. Agents
/// that are gone count for nothing.
Vector3 Separation(std::span<const Ref<SceneObject>> agents, size_t i, float neighbors, float distance) {
    // Agent i itself must not be null; the callers skip such agents before they call.
    const Vector3 position = agents[i]->Position();
    Vector3 sum;
    int32_t count = 0;
    for (size_t j = 0; j < agents.size(); ++j) {
        if (j == i || !agents[j]) continue;
        const Vector3 offset = agents[j]->Position() - position;
        // The limit is taken as squared already, so a value of 10 reaches about 3.16 units.
        if (LengthSquared(offset) >= neighbors) continue;
        sum += offset;
        ++count;
    }
    // Only the direction of the mean offset matters, not how close the neighbours are. Offsets of
    // (2, 0, 0) and (0, 0, 2) average to (1, 0, 1), and with a distance of 2 the result is about
    // (-1.41, 0, -1.41). The test of count avoids a division by zero.
    return count == 0 ? Vector3() : Normalized(-(sum / static_cast<float>(count))) * distance;
}

}

void Flock::Describe(TypeBuilder<Flock>& type) {
    type.Base<GroupMovementTask>()
        .Field("neighborDistance", &Flock::neighborDistance)
        .Field("lookAheadDistance", &Flock::lookAheadDistance)
        .Field("alignmentWeight", &Flock::alignmentWeight)
        .Field("cohesionWeight", &Flock::cohesionWeight)
        .Field("separationWeight", &Flock::separationWeight);
}

TaskStatus Flock::OnUpdate() {
    for (size_t i = 0; i < _agentObjects.size(); ++i) {
        if (!_agentObjects[i]) continue;
        const Vector3 position = _agentObjects[i]->Position();
        Vector3 alignment, cohesion, separation;
        int32_t count = 0;
        for (size_t j = 0; j < _agentObjects.size(); ++j) {
            if (j == i || !_agentObjects[j]) continue;
            const Vector3 other = _agentObjects[j]->Position();
            // A true distance, unlike the squared one in Separation, so the default of 100 means
            // 100 units.
            if (Distance(other, position) >= neighborDistance.Get()) continue;
            alignment += Velocity(j);
            cohesion += other;
            separation += other - position;
            ++count;
        }
        // Without neighbours all three vectors stay zero, so the agent's destination becomes its
        // own position.
        if (count > 0) {
            const auto n = static_cast<float>(count);
            alignment = Normalized(alignment / n);
            // The mean position less the agent's own gives the way to the middle. Each of the
            // three is normalised so that the weights alone set their shares, whatever the speeds
            // and distances.
            cohesion = Normalized(cohesion / n - position);
            separation = Normalized(-(separation / n));
        }
        // With default weights, an agent at the origin and one resting neighbour at (4, 0, 0),
        // cohesion gives 0.5 along x and separation -0.6. The sum of -0.1 times a
        // lookAheadDistance of 5 puts the destination at -0.5, slightly away from the neighbour.
        const Vector3 velocity =
            alignment * alignmentWeight.Get() + cohesion * cohesionWeight.Get() + separation * separationWeight.Get();
        SetDestination(i, position + velocity * lookAheadDistance.Get());
    }
    return TaskStatus::Running;
}

void LeaderFollow::Describe(TypeBuilder<LeaderFollow>& type) {
    type.Base<GroupMovementTask>()
        .Field("neighborDistance", &LeaderFollow::neighborDistance)
        .Field("leaderBehindDistance", &LeaderFollow::leaderBehindDistance)
        .Field("separationDistance", &LeaderFollow::separationDistance)
        .Field("aheadDistance", &LeaderFollow::aheadDistance)
        .Field("leader", &LeaderFollow::leader);
}

void LeaderFollow::OnReset() {
    IAiGroupMovement::OnReset();
    leader = nullptr;
}

void LeaderFollow::OnStart() {
    // Read once for each run: a leader assigned later takes effect when the task next starts.
    _leaderObject = leader.Get();
    if (_leaderObject) _prevLeaderPosition = _leaderObject->Position();
    IAiGroupMovement::OnStart();
}

TaskStatus LeaderFollow::OnUpdate() {
    if (!_leaderObject) return TaskStatus::Running;
    const Vector3 at = _leaderObject->Position(), facing = FacingOf(*_leaderObject);
    // Along its whole way since the task began, which is nothing while it has stood still.
    const Vector3 followPoint = at + Normalized(at - _prevLeaderPosition) * leaderBehindDistance.Get();
    const Vector3 own = Host().Position();
    for (size_t i = 0; i < _agentObjects.size(); ++i) {
        if (!_agentObjects[i]) continue;
        const SceneObject& agent = *_agentObjects[i];
        // The dot product compares two facings, so below -0.5 they are more than 120 degrees
        // apart. The default aheadDistance of 2 is set against a squared distance and so reaches
        // about 1.41 units.
        const bool inFront =
            Dot(facing, FacingOf(agent)) < -0.5f && LengthSquared(at - agent.Position()) < aheadDistance.Get();
        SetDestination(
            i, inFront ? own + Normalized(own - at) * aheadDistance.Get()
                       : followPoint + Separation(_agentObjects, i, neighborDistance.Get(), separationDistance.Get()));
    }
    return TaskStatus::Running;
}

void Queue::Describe(TypeBuilder<Queue>& type) {
    type.Base<GroupMovementTask>()
        .Field("neighborDistance", &Queue::neighborDistance)
        .Field("separationDistance", &Queue::separationDistance)
        .Field("maxQueueAheadDistance", &Queue::maxQueueAheadDistance)
        .Field("maxQueueRadius", &Queue::maxQueueRadius)
        .Field("slowDownSpeed", &Queue::slowDownSpeed)
        .Field("target", &Queue::target);
}

void Queue::OnReset() {
    IAiGroupMovement::OnReset();
    target = nullptr;
}

TaskStatus Queue::OnUpdate() {
    // Read on every update, unlike the leader in LeaderFollow, so the target may change during a
    // run.
    const Ref<SceneObject> goal = target.Get();
    if (!goal) return TaskStatus::Running;
    for (size_t i = 0; i < _agentObjects.size(); ++i) {
        if (!_agentObjects[i]) continue;
        const SceneObject& agent = *_agentObjects[i];
        // The velocity drawn out is compared with the others' positions as it stands, as the queues are tuned.
        const Vector3 ahead = Velocity(i) * maxQueueAheadDistance.Get();
        bool blocked = false;
        // Stops at the first agent that blocks. The agent itself is left out, and a null entry is
        // tested before its position is read.
        for (size_t j = 0; j < _agentObjects.size() && !blocked; ++j)
            blocked = j != i && _agentObjects[j] &&
                      LengthSquared(ahead - _agentObjects[j]->Position()) < maxQueueRadius.Get();
        // slowDownSpeed serves as a length here: a blocked agent is sent 0.15 units ahead of
        // itself plus the separation, and creeps because this is worked out anew on each update. A
        // free agent heads straight for the target, without separation.
        SetDestination(i, blocked ? agent.Position() + FacingOf(agent) * slowDownSpeed.Get() +
                                        Separation(_agentObjects, i, neighborDistance.Get(), separationDistance.Get())
                                  : goal->Position());
    }
    return TaskStatus::Running;
}

}
