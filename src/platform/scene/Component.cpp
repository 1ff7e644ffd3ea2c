/*
 * Passes a component's switching to the scene graph, and its routines and delayed calls to the
 * scheduler. A delayed call is itself a routine, marked so that StopAllRoutines leaves it running.
 */
#include "platform/scene/Component.h"

#include "platform/scene/internal/SceneGraph.h"
#include "platform/scene/internal/Scheduler.h"

namespace Corvantis {
namespace {

Routine CallAfter(Component& component, const OperationInfo* operation, float delay) {
    // The routine holds a plain reference across the wait, so the scheduler has to drop it when
    // the component is destroyed.
    co_await Seconds(delay);
    operation->Call(static_cast<Object*>(&component), nullptr);
}

}

void Component::DescribeCommonMembers(TypeInfo& info) {
    info.IsComponent = true;
    TypeBuilder<Component>(info)
        .Property("IsEnabled", &Component::IsEnabled)
        .Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::ToString() const {
    return _host ? Format("{0} ({1})", *_host, DescribedType()->Name) : Object::ToString();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before waking, and after destruction, only the flag changes.
    if (_life == Life::Awake) Service<SceneGraph>().RefreshLiveness(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_host->IsActive() || _life == Life::Destroyed) {
        Log::Warning("{0}: a routine cannot start on an inactive object", *this);
        return {};
    }
    return Service<Scheduler>().Start(*this, std::move(routine), /*isDelayedCall*/ false);
}

void Component::StopAllRoutines() {
    Service<Scheduler>().StopRoutines(*this, Scheduler::Calls::Keep);
}

RoutineHandle Component::CallLater(std::string_view operation, float delay) {
    const OperationInfo* found = DescribedType()->FindOperation(operation);
    // CallAfter passes no argument, so an operation with a parameter is refused. This is checked
    // first, so a wrong name throws even on a destroyed component.
    if (!found || found->Parameter) {
        throw std::invalid_argument(Format("There is no operation '{0}' to call later", operation));
    }
    if (_life == Life::Destroyed) return {};
    return Service<Scheduler>().Start(*this, CallAfter(*this, found, delay), /*isDelayedCall*/ true);
}

}
