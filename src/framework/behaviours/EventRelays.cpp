/*
 * Turns enabling, disabling, a change of visibility or the end of a delay into bindable events.
 */
#include "framework/behaviours/EventRelays.h"

#include "framework/pools/ObjectPool.h"

namespace Corvantis::Util {

void OnEnabledEvents::Describe(TypeBuilder<OnEnabledEvents>& type) {
    type.Field("OnEnabled", &OnEnabledEvents::OnEnabled).Field("OnDisabled", &OnEnabledEvents::OnDisabled);
}

void OnEnabledEvents::OnEnable() {
    // Preinstantiating is asked of the pool as a whole, not of this object.
    if (!Pools::ObjectPool::Preinstantiating()) OnEnabled.Raise();
}

void DelayedAction::Describe(TypeBuilder<DelayedAction>& type) {
    type.Field("ActivateOnEnable", &DelayedAction::ActivateOnEnable)
        .Field("Delay", &DelayedAction::Delay)
        .Field("Action", &DelayedAction::Action)
        .Operation("Activate", &DelayedAction::Activate)
        .Operation("ActivateWithDelay", &DelayedAction::ActivateWithDelay)
        .Operation("DispatchAction", &DelayedAction::DispatchAction);
}

void DelayedAction::OnEnable() {
    // Even a Delay of 0 goes through CallLater, which gets DispatchAction by name as a string, so
    // a rename must change that string too.
    if (ActivateOnEnable) Activate();
}

}

namespace Corvantis::Visibility {

void RendererEvents::Describe(TypeBuilder<RendererEvents>& type) {
    type.Field("BecameVisible", &RendererEvents::BecameVisible)
        .Field("BecameInvisible", &RendererEvents::BecameInvisible);
}

}
