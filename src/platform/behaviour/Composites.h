#pragma once

#include "platform/behaviour/BehaviourTask.h"
#include "platform/core/Time.h"

namespace Corvantis {

/// Runs its children one after another, from the first each time that it starts.
class OrderedComposite : public CompositeTask {
protected:
    void OnStart() override { _index = 0; }

    size_t _index = 0;  ///< Of the child that runs.
};

/// Runs its children in turn until one fails. Succeeds when all have.
class Sequence : public OrderedComposite {
public:
    bool ConditionsHold() override;

protected:
    TaskStatus OnUpdate() override;
};

/// Runs its children in turn until one succeeds. Fails when all have failed.
class Selector : public OrderedComposite {
public:
    bool ConditionsHold() override;

protected:
    TaskStatus OnUpdate() override;
};

/// Runs all its children at once. Fails as soon as one fails, and succeeds once all have succeeded.
class Parallel : public CompositeTask {
protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<bool> _succeeded;
};

/// Runs its child again each time it finishes, at most once a tick.
class RepeatTask : public DecoratorTask {
public:
    Shared<int32_t> Count = 0;  ///< Runs in all; 0 or less for ever. Then it ends as the last run did.
    Shared<bool> EndOnFailure = false;

    static void Describe(TypeBuilder<RepeatTask>& type);

protected:
    void OnStart() override { _runs = 0; }
    TaskStatus OnUpdate() override;

private:
    int32_t _runs = 0;
};

/// Turns its child's success into failure and the other way round.
class Invert : public DecoratorTask {
protected:
    TaskStatus OnUpdate() override;
};

/// Succeeds once that much game time has passed since it started.
class WaitTask : public ActionTask {
public:
    Shared<float> Duration = 1;  ///< Seconds.

    static void Describe(TypeBuilder<WaitTask>& type);

protected:
    void OnStart() override { _end = Time::Now() + Duration.Get(); }
    TaskStatus OnUpdate() override { return Time::Now() >= _end ? TaskStatus::Success : TaskStatus::Running; }

private:
    float _end = 0;
};

}
