/*
 * Places an object at a target's position plus an offset, and lists the fields of the components
 * that set a fixed rotation.
 */
#include "framework/behaviours/Orientation.h"

namespace Corvantis {

void SnapToPosition::Describe(TypeBuilder<SnapToPosition>& type) {
    type.Field("Target", &SnapToPosition::Target).Field("Offset", &SnapToPosition::Offset);
}

void SnapToPosition::LateUpdate() {
    // Without a target the object is left where it is.
    if (Target) Host().SetPosition(Target->Position() + Offset);
}

void Orientation::SetRotationOnEnable::Describe(TypeBuilder<SetRotationOnEnable>& type) {
    type.Field("Rotation", &SetRotationOnEnable::Rotation);
}

void Orientation::SetRotationOnUpdate::Describe(TypeBuilder<SetRotationOnUpdate>& type) {
    type.Field("Rotation", &SetRotationOnUpdate::Rotation);
}

}
