#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::GameObjectExtensions {

/// Deactivates the object at once, and destroys it after the delay.
inline void Cleanup(Ref<SceneObject> object, float delay = 0) {
    if (object) object->SetActive(false);
    Destroy(object, delay);
}

}

namespace Corvantis::TransformExtensions {

/// On a sibling or below one.
template <class T>
Ref<T> GetComponentInSiblings(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    for (int index = 0; parent && index < parent->ChildCount(); ++index) {
        const SceneObject& sibling = parent->Child(index);
        if (&sibling == &object) continue;
        if (const Ref<T> found = sibling.GetComponentInChildren<T>()) return found;
    }
    return {};
}

/// On the object or below it, else above it, else among its siblings.
template <class T>
Ref<T> GetComponentNearby(const SceneObject& object) {
    if (const Ref<T> below = object.GetComponentInChildren<T>()) return below;
    if (const Ref<T> above = object.GetComponentInParent<T>()) return above;
    return GetComponentInSiblings<T>(object);
}

/// Replaces the results, and allocates nothing once they have the capacity. Grandchildren are not searched.
template <class T>
void GetComponentsInDirectChildren(const SceneObject& object, std::vector<Ref<T>>& results, bool includeSelf = false) {
    const auto gather = [&](const SceneObject& host) {
        for (const auto& component : host.Components()) {
            if (KindOf<T>.Includes(*component)) results.push_back(Ref<T>::FromIdentity(component->Identity()));
        }
    };
    results.clear();
    if (includeSelf) gather(object);
    for (int index = 0; index < object.ChildCount(); ++index) gather(object.Child(index));
}

}
