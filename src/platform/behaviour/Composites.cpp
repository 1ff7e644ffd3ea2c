/*
 * Decides how composites and decorators combine the results of their children. Sequence and
 * Selector keep their place in _index between ticks and look back at earlier children to see
 * whether conditions now call for an interruption. Testing a condition means ticking it, so its
 * hooks run each time.
 */
#include "platform/behaviour/Composites.h"

#include "platform/content/Describe.h"

namespace Corvantis {

bool Sequence::ConditionsHold() {
    bool any = false;
    for (const auto& child : _children) {
        // Only the conditionals before the first other child count; later ones are not tested.
        if (!child->IsConditional()) break;
        if (child->Tick() != TaskStatus::Success) return false;
        any = true;
    }
    return any;
}

TaskStatus Sequence::OnUpdate() {
    if (AbortsSelf()) {
        for (size_t i = 0; i < _index; ++i) {
            if (!_children[i]->IsConditional() || _children[i]->Tick() != TaskStatus::Failure) continue;
            // Ends the child that is still running, since returning Failure calls just this task's
            // own OnEnd.
            AbortChildren();
            return TaskStatus::Failure;
        }
    }
    // Several children can succeed within one tick. If the first two succeed and the third runs,
    // _index stays at 2 and the next tick resumes there.
    for (; _index < _children.size(); ++_index) {
        const TaskStatus status = _children[_index]->Tick();
        if (status != TaskStatus::Success) return status;
    }
    return TaskStatus::Success;
}

bool Selector::ConditionsHold() {
    for (const auto& child : _children) {
        if (!child->IsConditional()) break;
        if (child->Tick() == TaskStatus::Success) return true;
    }
    return false;
}

TaskStatus Selector::OnUpdate() {
    // A branch of higher priority whose conditions have come to hold takes over from the one that runs.
    for (size_t i = 0; i < _index; ++i) {
        auto* branch = dynamic_cast<CompositeTask*>(_children[i].get());
        if (!branch || !branch->AbortsLowerPriority() || !branch->ConditionsHold()) continue;
        // The running branch ends before the new one is ticked below, in this same tick. Should
        // the new one fail, the loop tries the branches after it again.
        _children[_index]->Abort();
        _index = i;
        break;
    }
    for (; _index < _children.size(); ++_index) {
        const TaskStatus status = _children[_index]->Tick();
        if (status != TaskStatus::Failure) return status;
    }
    return TaskStatus::Failure;
}

void Parallel::OnStart() {
    _succeeded.assign(_children.size(), false);
}

TaskStatus Parallel::OnUpdate() {
    bool running = false;
    for (size_t i = 0; i < _children.size(); ++i) {
        // Ticking a child that has succeeded would start it anew.
        if (_succeeded[i]) continue;
        const TaskStatus status = _children[i]->Tick();
        if (status == TaskStatus::Failure) {
            // Children that have already finished ignore this.
            AbortChildren();
            return TaskStatus::Failure;
        }
        _succeeded[i] = status == TaskStatus::Success;
        running |= !_succeeded[i];
    }
    return running ? TaskStatus::Running : TaskStatus::Success;
}

void RepeatTask::Describe(TypeBuilder<RepeatTask>& type) {
    type.Name("Repeat")
        .Base<CompositeTask>()
        .Field("Count", &RepeatTask::Count)
        .Field("EndOnFailure", &RepeatTask::EndOnFailure);
}

TaskStatus RepeatTask::OnUpdate() {
    const TaskStatus status = Child().Tick();
    if (status == TaskStatus::Running) return status;
    if (status == TaskStatus::Failure && EndOnFailure.Get()) return status;
    const int32_t count = Count.Get();
    // With a count of 3, the first two runs answer Running and the third passes on the child's
    // status. A count of 0 or less repeats without limit. The child starts again on the next tick,
    // not in this one.
    return count > 0 && ++_runs >= count ? status : TaskStatus::Running;
}

TaskStatus Invert::OnUpdate() {
    switch (Child().Tick()) {
        case TaskStatus::Failure: return TaskStatus::Success;
        case TaskStatus::Success: return TaskStatus::Failure;
        default: return TaskStatus::Running;
    }
}

void WaitTask::Describe(TypeBuilder<WaitTask>& type) {
    type.Name("Wait").Base<BehaviourTask>().Field("Duration", &WaitTask::Duration);
}

}
