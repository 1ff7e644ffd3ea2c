#pragma once

#include "platform/behaviour/BehaviourVariables.h"
#include "platform/core/Object.h"

namespace Corvantis {

class BehaviourTree;
class SceneObject;

enum class TaskStatus { Failure, Success, Running };

/// A node of a behaviour tree. The tree calls the hooks: OnReset once, before the fields are read from content (give
/// the defaults there or beside the fields); OnAwake once, when the tree is set up; OnStart each time the task is
/// entered; OnUpdate each tick while it runs; OnEnd when it has finished or is interrupted.
class BehaviourTask : public Object {
public:
    static void Describe(TypeBuilder<BehaviourTask>& type);

    /// The object of the tree that runs it.
    SceneObject& Host() const;
    BehaviourTree& Tree() const { return *_tree; }
    /// Its type's name, for log lines.
    std::string DisplayName() const;
    bool IsRunning() const { return _running; }

    /// Conditionals only test, so that composites may test them again to interrupt a running branch.
    virtual bool IsConditional() const { return false; }

    /// Starts it when it is not running, updates it, and ends it when it has finished.
    TaskStatus Tick();
    /// Ends it, and what runs below it, when it is running.
    void Abort();

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}
    virtual void OnReset() {}
    virtual void AbortChildren() {}

private:
    friend class BehaviourTree;
    friend class TaskBuilder;

    BehaviourTree* _tree = nullptr;
    bool _running = false;
};

/// A task that does something.
class ActionTask : public BehaviourTask {};

/// A task that tests something, and does nothing else.
class ConditionalTask : public BehaviourTask {
public:
    bool IsConditional() const final { return true; }
};

/// Which running branches a composite's conditions interrupt when they change. Self: its own, once one of them fails.
/// LowerPriority: a later branch of the selector that it belongs to, once they all hold.
enum class AbortType { None, Self, LowerPriority, Both };

/// A task with tasks below it, written "Children" in content.
class CompositeTask : public BehaviourTask {
public:
    AbortType Abort = AbortType::None;

    static void Describe(TypeBuilder<CompositeTask>& type);

    std::span<const std::unique_ptr<BehaviourTask>> Children() const { return _children; }
    void Add(std::unique_ptr<BehaviourTask> child) { _children.push_back(std::move(child)); }

    bool AbortsSelf() const { return Abort == AbortType::Self || Abort == AbortType::Both; }
    bool AbortsLowerPriority() const { return Abort == AbortType::LowerPriority || Abort == AbortType::Both; }
    /// Whether the conditionals among its children now hold, as its kind combines them. False without any.
    virtual bool ConditionsHold();

protected:
    void AbortChildren() override;

    std::vector<std::unique_ptr<BehaviourTask>> _children;
};

/// A composite of exactly one child, written "Child" in content.
class DecoratorTask : public CompositeTask {
public:
    BehaviourTask& Child() const { return *_children.at(0); }
};

}
