#pragma once

#include "platform/scene/Component.h"

/// Copying and destroying that tolerate a missing object.
namespace Corvantis::Objects::ObjectUtil {

Ref<SceneObject> Instantiate(Ref<SceneObject> source, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> source, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent = {});

/// Copies the component's object, placed as above, and gives the T on the copy.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> source, Placement&&... placement) {
    const Ref<SceneObject> copy = source ? Instantiate(Ref(source->Host()), placement...) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
}

/// Destroys at the end of the frame (at once when not playing). False when there was nothing to destroy.
bool Cleanup(Ref<SceneObject> object);
bool CleanupImmediate(Ref<SceneObject> object);

inline bool Cleanup(Ref<Component> component) {
    return component && Cleanup(component->Host());
}

inline bool CleanupImmediate(Ref<Component> component) {
    return component && CleanupImmediate(component->Host());
}

/// For the handlers that an immediate destruction runs.
bool IsCleaningUp();

}
