/*
 * Offers copying, destroying and finding as free functions over the one SceneGraph service. A copy
 * is built, put below its parent, posed if asked, and only then woken by RefreshActivity.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/internal/SceneGraph.h"

namespace Corvantis {
namespace {

// The copy is complete before it joins the parent, so an original can be copied to a place below
// itself. Without a parent it goes to the top of the scene.
SceneObject& AddCopy(const SceneObject& original, Ref<SceneObject> parent) {
    return SceneGraph::Adopt(parent ? *parent : Service<SceneGraph>().SceneContainer(), SceneGraph::Copy(original));
}

}

SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent) {
    SceneObject& copy = AddCopy(original, parent);
    Service<SceneGraph>().RefreshActivity(copy);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Ref<SceneObject> parent) {
    SceneObject& copy = AddCopy(original, parent);
    // A world pose depends on the parent, so it is set after adoption, yet before Awake can read
    // it.
    copy.SetPose(position, rotation);
    Service<SceneGraph>().RefreshActivity(copy);
    return copy;
}

void Destroy(Ref<Object> object, float delay) {
    if (object) Service<SceneGraph>().DestroyLater(object, delay);
}

void DestroyNow(Ref<Object> object) {
    if (object) Service<SceneGraph>().DestroyNow(*object);
}

Ref<SceneObject> FindObject(std::string_view path) {
    // The scene comes first: a kept object with the same path is found only if the scene has none.
    const Ref<SceneObject> inScene = Service<SceneGraph>().SceneContainer().Find(path);
    return inScene ? inScene : Service<SceneGraph>().KeptContainer().Find(path);
}

std::vector<Ref<SceneObject>> TopObjects() {
    std::vector<Ref<SceneObject>> objects = Service<SceneGraph>().SceneContainer().Children();
    std::ranges::copy(Service<SceneGraph>().KeptContainer().Children(), std::back_inserter(objects));
    return objects;
}

void VisitActiveComponents(const Kind& kind, FunctionRef<bool(Component&)> visit) {
    Service<SceneGraph>().Index().VisitActive(kind, visit);
}

Handle Detail::IdentityOf(const Component& component) {
    return component.Identity();
}

}
