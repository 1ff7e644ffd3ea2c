/*
 * Keeps the start, update and end hooks of a task paired through one flag, _running, whether the
 * task finishes in Tick or is cut short by Abort.
 */
#include "platform/behaviour/BehaviourTask.h"

#include "platform/behaviour/BehaviourTree.h"
#include "platform/content/Describe.h"

namespace Corvantis {

void BehaviourTask::Describe(TypeBuilder<BehaviourTask>&) {}

SceneObject& BehaviourTask::Host() const {
    return _tree->Host();
}

std::string BehaviourTask::DisplayName() const {
    return DescribedType() ? DescribedType()->Name : ShortTypeName(typeid(*this));
}

TaskStatus BehaviourTask::Tick() {
    if (!std::exchange(_running, true)) OnStart();
    const TaskStatus status = OnUpdate();
    // The second exchange keeps OnEnd from running twice when OnUpdate has aborted this very task.
    if (status != TaskStatus::Running && std::exchange(_running, false)) OnEnd();
    return status;
}

void BehaviourTask::Abort() {
    if (!_running) return;
    // Children end first, while their parent still counts as running.
    AbortChildren();
    _running = false;
    OnEnd();
}

void CompositeTask::Describe(TypeBuilder<CompositeTask>& type) {
    type.Base<BehaviourTask>().Field("Abort", &CompositeTask::Abort);
}

bool CompositeTask::ConditionsHold() {
    return false;
}

void CompositeTask::AbortChildren() {
    for (const auto& child : _children) child->Abort();
}

}
