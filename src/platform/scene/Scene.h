#pragma once

#include "platform/scene/SceneObject.h"

namespace Corvantis {

/// Copies an object with all that is below it, keeping its name and its local pose. Described fields are copied, and
/// the references and bindings among them that lead into the tree are re-pointed into the copy. The copy wakes within
/// this call if it is active.
SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent = {});
/// The same, at a world pose that the copy has before it wakes.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Ref<SceneObject> parent = {});

/// Destroys a scene object with all that is below it, or a single component, at the end of the frame in which the
/// delay (in game time) has passed. Does nothing for none.
void Destroy(Ref<Object> object, float delay = 0);
/// Within this call. The memory stays until the frame is over, so the caller's own `this` remains usable.
void DestroyNow(Ref<Object> object);

/// An active or inactive object by its path from the top of the scene, or of the objects kept across scenes.
Ref<SceneObject> FindObject(std::string_view path);
/// The top objects of the scene, followed by those kept across scenes.
std::vector<Ref<SceneObject>> TopObjects();

/// Visits the components of that kind on active objects, enabled or not, until the visitor returns true. The cost
/// depends on how many there are, not on the size of the scene.
void VisitActiveComponents(const Kind& kind, FunctionRef<bool(Component&)> visit);

namespace Detail {

Handle IdentityOf(const Component& component);

}

template <class T>
Ref<T> FindComponent() {
    Handle found;
    VisitActiveComponents(KindOf<T>, [&](Component& component) {
        found = Detail::IdentityOf(component);
        return true;
    });
    return Ref<T>::FromIdentity(found);
}

/// Type by type, and within a type in the order in which they became active.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    VisitActiveComponents(KindOf<T>, [&](Component& component) {
        found.push_back(Ref<T>::FromIdentity(Detail::IdentityOf(component)));
        return false;
    });
    return found;
}

}
