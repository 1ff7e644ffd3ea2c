#pragma once

#include "platform/ui/Selectable.h"

/// Finds what a pointer is over, and where the selection may go.
namespace Corvantis::Targeting {

bool HandlesPointer(const SceneObject& object);
/// The topmost object at a screen pixel that handles the pointer or blocks it.
Ref<SceneObject> ObjectAt(Vector2 screenPoint);
/// Whether something that is no part of the object would catch a press on its middle.
bool IsCovered(SceneObject& object);

bool IsNavigable(const Selectable& control);
/// The first navigable control in drawing order that is not covered.
Ref<Selectable> FirstControl();
/// The closest such control that lies wholly beyond the middle of another, along a screen axis.
Ref<Selectable> NearestControl(Selectable& from, Vector2 direction);

}
