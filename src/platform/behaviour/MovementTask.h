#pragma once

#include "platform/behaviour/BehaviourTask.h"
#include "platform/content/Describe.h"

namespace Corvantis {

/// A task that moves its tree's own agent by handing destinations to whatever walks it there.
class MovementTask : public ActionTask {
public:
    /// False when the agent cannot be sent there.
    virtual bool SetDestination(Vector3 destination) = 0;
    /// Whether the walker, rather than the task, turns the agent.
    virtual void UpdateRotation(bool update) = 0;
    virtual bool HasPath() const = 0;
    virtual Vector3 Velocity() const = 0;
    virtual bool HasArrived() const = 0;
    virtual void Stop() = 0;
};

/// A task that moves several agents, given as objects, from one tree. Their objects are taken when it starts.
class GroupMovementTask : public ActionTask {
public:
    std::vector<Shared<Ref<SceneObject>>> agents;

    static void Describe(TypeBuilder<GroupMovementTask>& type) {
        type.Base<BehaviourTask>().Field("agents", &GroupMovementTask::agents);
    }

    virtual bool SetDestination(size_t agent, Vector3 destination) = 0;
    virtual Vector3 Velocity(size_t agent) const = 0;

    size_t AgentCount() const { return _agentObjects.size(); }

protected:
    void OnStart() override {
        _agentObjects.clear();
        for (const auto& agent : agents) _agentObjects.push_back(agent.Get());
    }
    void OnReset() override { agents.clear(); }

    /// Index-aligned with `agents`; a destroyed agent's tests false.
    std::vector<Ref<SceneObject>> _agentObjects;
};

}
