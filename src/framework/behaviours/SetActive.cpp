/*
 * Switches groups of objects or components on and off. ObjectSwitch supplies the targets and the
 * loop that applies ShouldBeActive to them, and the types built on it decide when that runs.
 * SetActiveForDuration also records the targets' states before the switch, so that Revert can put
 * them back. EnableOnAwake stands apart and works on components.
 */
#include "framework/behaviours/SetActive.h"

namespace Corvantis::Util {

void ObjectSwitch::Describe(TypeBuilder<ObjectSwitch>& type) {
    type.Field("Objects", &ObjectSwitch::Objects)
        .Field("Active", &ObjectSwitch::Active)
        .Operation("Apply", &ObjectSwitch::Apply);
}

int ObjectSwitch::TargetCount() const {
    // An empty list means the object's own children, counted afresh at each call.
    return Objects.empty() ? Host().ChildCount() : static_cast<int>(Objects.size());
}

Ref<SceneObject> ObjectSwitch::TargetAt(int index) const {
    return Objects.empty() ? Host().Child(index) : Objects[index];
}

void ObjectSwitch::Apply() {
    for (int index = 0; index < TargetCount(); ++index) {
        if (const Ref<SceneObject> target = TargetAt(index)) target->SetActive(ShouldBeActive(*target));
    }
}

void SetActiveOnEnable::Describe(TypeBuilder<SetActiveOnEnable>& type) {
    type.Base<ObjectSwitch>().Field("Delay", &SetActiveOnEnable::Delay);
}

void SetActiveOnEnable::OnEnable() {
    if (Delay > 0) {
        CallLater("Apply", Delay);
    } else {
        Apply();
    }
}

void SetActiveForDuration::Describe(TypeBuilder<SetActiveForDuration>& type) {
    type.Base<SetActiveOnEnable>()
        .Field("ApplyOnEnable", &SetActiveForDuration::ApplyOnEnable)
        .Field("Duration", &SetActiveForDuration::Duration)
        .Operation("ApplyWithDelay", &SetActiveForDuration::ApplyWithDelay)
        .Operation("Revert", &SetActiveForDuration::Revert);
}

void SetActiveForDuration::OnEnable() {
    if (ApplyOnEnable) SetActiveOnEnable::OnEnable();
}

void SetActiveForDuration::Apply() {
    // The states must be noted before the switch below overwrites them.
    FitRevertToTargets();
    for (int index = 0; index < TargetCount(); ++index)
        _revert[index] = TargetAt(index) && TargetAt(index)->ActiveSelf();
    ObjectSwitch::Apply();
    // With a Duration of 0 or less the switch lasts until something else calls Revert.
    if (Duration > 0) CallLater("Revert", Duration);
}

void SetActiveForDuration::Revert() {
    FitRevertToTargets();
    for (int index = 0; index < TargetCount() && index < std::ssize(_revert); ++index) {
        if (const Ref<SceneObject> target = TargetAt(index)) target->SetActive(_revert[index]);
    }
}

void SetActiveForDuration::FitRevertToTargets() {
    // Refills the record when its size differs from the number of targets: with 3 states noted and
    // 4 targets now, all 4 become false, and Revert then switches them off.
    if (std::ssize(_revert) != TargetCount()) _revert.assign(TargetCount(), false);
}

void EnableOnAwake::Describe(TypeBuilder<EnableOnAwake>& type) {
    type.Field("Components", &EnableOnAwake::Components).Field("Enabled", &EnableOnAwake::Enabled);
}

void EnableOnAwake::Awake() {
    for (const Ref<Component> component : Components) {
        if (component) component->SetEnabled(Enabled);
    }
}

}
