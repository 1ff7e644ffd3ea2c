/*
 * Creates, arranges and searches the tree of scene objects. Each object owns its children and
 * components, and top objects hang below a hidden container that Parent, Root and Path treat as no
 * parent. Changes of parent or activity go through the SceneGraph service, while sibling order and
 * searches work directly on the lists held here.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/internal/SceneGraph.h"

namespace Corvantis {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneGraph& graph = Service<SceneGraph>();
    SceneObject& object = SceneGraph::Adopt(parent ? *parent : graph.SceneContainer(), std::make_unique<SceneObject>());
    object._name = std::move(name);
    // Comes last, because activity depends on the place in the tree that the object has just been
    // given.
    graph.RefreshActivity(object);
    return object;
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    // Position, Rotation, X, Y and Z are in world space, but Scale is the local one.
    type.Property("Name", &SceneObject::Name)
        .Property("IsActive", &SceneObject::IsActive)
        .Property("ChildCount", &SceneObject::ChildCount)
        .Property("Position", &SceneObject::Position)
        .Property("Rotation", &SceneObject::Rotation)
        .Property("Scale", &SceneObject::LocalScale)
        .Property("X", [](const SceneObject& self) { return self.Position().x; })
        .Property("Y", [](const SceneObject& self) { return self.Position().y; })
        .Property("Z", [](const SceneObject& self) { return self.Position().z; })
        .Operation("SetActive", &SceneObject::SetActive);
}

std::string SceneObject::Path() const {
    // An object "b" below a top object "a" gives "a/b"; the container's name is left out.
    return _parent && !_parent->_isContainer ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range(Format("{0} is not a layer", layer));
    if (std::exchange(_layer, layer) == layer) return;
    Send(Hook::OnLayerChanged, [](Component& component) { component.OnLayerChanged(); });
}

void SceneObject::SetActive(bool active) {
    // Flips only the object's own switch; `_active`, which also depends on the ancestors, is left
    // to RefreshActivity.
    if (std::exchange(_activeSelf, active) != active) Service<SceneGraph>().RefreshActivity(*this);
}

Ref<SceneObject> SceneObject::Parent() const {
    return _parent && !_parent->_isContainer ? _parent : nullptr;
}

SceneObject& SceneObject::Root() {
    return Parent() ? _parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    // An object without a visible parent stays in its present container instead of moving to the
    // scene's.
    if (!parent && !Parent()) return;
    SceneGraph& graph = Service<SceneGraph>();
    graph.Reparent(*this, parent ? *parent : graph.SceneContainer(), keepWorldPose);
}

void SceneObject::KeepAcrossScenes() {
    SceneGraph& graph = Service<SceneGraph>();
    graph.Reparent(*this, graph.KeptContainer(), true);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    // Without a "/" the whole path is the name, and the equal sizes below mark the last step. For
    // "a/b" the name is "a", and the matching child is asked for "b".
    const std::string_view name = path.substr(0, path.find('/'));
    for (const auto& child : _children) {
        if (child->_name != name) continue;
        if (name.size() == path.size()) return *child;
        // Siblings may share a name, so when this one lacks the rest of the path the search goes
        // on to the next.
        if (const Ref<SceneObject> found = child->Find(path.substr(name.size() + 1))) return found;
    }
    return {};
}

void SceneObject::ForEachInTree(FunctionRef<void(SceneObject&)> visit) {
    visit(*this);
    for (const auto& child : _children) child->ForEachInTree(visit);
}

int SceneObject::SiblingIndex() const {
    if (!_parent || !IsAlive()) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent || _isDying) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
    // Rotating shifts only the objects between the two places. In A B C D, moving index 0 to 2
    // gives B C A D, and moving index 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Component& SceneObject::AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> setUp) {
    Component& component = SceneGraph::Attach(*this, type);
    // Runs before Introduce, so the component has its settings by the time it can wake.
    setUp(component);
    Service<SceneGraph>().Introduce(component);
    return component;
}

void SceneObject::Send(Hook hook, FunctionRef<void(Component&)> call) {
    if (_active && Handles(hook)) Service<SceneGraph>().Send(*this, hook, call);
}

bool SceneObject::Visit(const Kind& kind, Reach reach, Search search, FunctionRef<bool(Handle)> visit) const {
    const auto visitOwn = [&](const SceneObject& object) {
        return std::ranges::any_of(object._components, [&](const auto& component) {
            return kind.Includes(*component) && visit(component->Identity());
        });
    };
    if (visitOwn(*this)) return true;

    const bool includeInactive = search == Search::IncludeInactive;
    if (reach == Reach::Children) {
        for (const auto& child : _children) {
            // The child's own switch is enough, since skipping it skips its whole subtree. It also
            // lets a search that starts from an inactive object still reach children that are
            // switched on.
            if ((includeInactive || child->_activeSelf) && child->Visit(kind, reach, search, visit)) return true;
        }
    } else if (reach == Reach::Parents) {
        for (const SceneObject* above = _parent; above; above = above->_parent) {
            // An inactive ancestor is passed over without ending the walk, as one further up may
            // still be active.
            if ((includeInactive || above->_active) && visitOwn(*above)) return true;
        }
    }
    return false;
}

Handle SceneObject::FindComponent(const Kind& kind, Reach reach, Search search) const {
    if (reach == Reach::Self) {
        for (const auto& component : _components) {
            if (kind.Includes(*component)) return component->Identity();
        }
        return {};
    }
    Handle found;
    // Returning true ends the walk at the first match; without one, `found` stays a default
    // handle.
    Visit(kind, reach, search, [&](Handle component) {
        found = component;
        return true;
    });
    return found;
}

}
