/*
 * Owns the object tree, as a scene container and a kept container, and takes components from
 * Asleep through Waking and Awake to Destroyed. RefreshActivity passes activity down the tree,
 * wakes components and settles which are live, and keeps the ComponentIndex and the Scheduler in
 * step. Callbacks may change the tree at nearly any point, so the components to call are first
 * gathered in a Snapshot and their state is checked again before a call. What is destroyed moves
 * to _destroyed, which keeps such pointers valid until the frame's collection.
 */
#include "platform/scene/internal/SceneGraph.h"

#include <malloc.h>

#include "platform/core/Guard.h"
#include "platform/scene/internal/Scheduler.h"

namespace Corvantis {
namespace {

// The item must be in the list. The others keep their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // What comes and goes is mostly near the end.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& each) { return each.get() == &item; });
    std::unique_ptr<T> taken = std::move(*found);
    // The base of a reverse iterator is one past its element, hence the step back.
    list.erase(std::prev(found.base()));
    return taken;
}

}

/// Components to be called in turn. Snapshots nest on one shared stack, so taking one does not allocate.
class SceneGraph::Snapshot {
public:
    // The snapshot owns the stack from _first to the end, so only the newest one may be added to,
    // and they must end in reverse order, as local variables do.
    explicit Snapshot(SceneGraph& graph) : _stack(graph._snapshots), _first(_stack.size()) {}
    ~Snapshot() { _stack.resize(_first); }

    void Add(Component& component) { _stack.push_back(&component); }
    bool IsEmpty() const { return _stack.size() == _first; }
    void ForEach(auto call) const {
        // By index, since a call may take a nested snapshot and move the stack's memory. That one
        // is gone when the call returns, so the end is this snapshot's own again.
        for (size_t index = _first; index < _stack.size(); ++index) call(*_stack[index]);
    }

private:
    std::vector<Component*>& _stack;
    size_t _first;
};

SceneGraph::SceneGraph() : _scene(MakeContainer()), _kept(MakeContainer()) {
    _scene->_active = _kept->_active = true;
}

std::unique_ptr<SceneObject> SceneGraph::MakeContainer() {
    auto container = std::make_unique<SceneObject>();
    container->_isContainer = true;
    return container;
}

// Activity is left as it was: RefreshActivity has to follow before the child can wake.
SceneObject& SceneGraph::Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    child->_parent = &parent;
    child->MarkMoved();
    return *parent._children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneGraph::Detach(SceneObject& object) {
    return TakeOut(object._parent->_children, object);
}

Component& SceneGraph::Attach(SceneObject& host, const TypeInfo& type) {
    if (!type.IsComponent) throw std::invalid_argument(Format("{0} is not a component", type.Name));
    Component& component = *host._components.emplace_back(static_cast<Component*>(type.Create().release()));
    component._host = &host;
    // DestroyComponent leaves these bits set, so a bit tells only that the host may have such a
    // component.
    host._hooks |= type.Hooks;
    return component;
}

// Works in two passes: the first builds the objects and components and records each pair of
// original and copy, the second copies the components' fields. The result has no parent, and
// nothing in it has woken.
std::unique_ptr<SceneObject> SceneGraph::Copy(const SceneObject& original) {
    // Counted first, so that the lists of the copy are made once, at their size.
    size_t objectCount = 0, componentCount = 0;
    const auto count = [&](const auto& self, const SceneObject& from) -> void {
        ++objectCount;
        componentCount += from._components.size();
        for (const auto& child : from._children) self(self, *child);
    };
    count(count, original);
    CopyMap copies(objectCount + componentCount);
    std::vector<std::pair<Object*, const Object*>> components;
    components.reserve(componentCount);
    const auto copyTree = [&](const auto& self, const SceneObject& from) -> std::unique_ptr<SceneObject> {
        auto to = std::make_unique<SceneObject>();
        to->_name = from._name;
        to->_tag = from._tag;
        to->_layer = from._layer;
        to->_activeSelf = from._activeSelf;
        to->_localPosition = from._localPosition;
        to->_localRotation = from._localRotation;
        to->_localScale = from._localScale;
        to->_components.reserve(from._components.size());
        to->_children.reserve(from._children.size());
        copies.Add(from, *to);
        for (const auto& component : from._components) {
            Component& copy = Attach(*to, *component->DescribedType());
            copy._enabled = component->_enabled;
            copies.Add(*component, copy);
            components.emplace_back(&copy, component.get());
        }
        for (const auto& child : from._children) Adopt(*to, self(self, *child));
        return to;
    };

    std::unique_ptr<SceneObject> root = copyTree(copyTree, original);
    copies.Seal();
    // Only now are all pairs known: a field of the first component may refer to an object that was
    // copied last.
    for (const auto& [to, from] : components) to->DescribedType()->CopyFields(to, from, copies);
    return root;
}

// An object without a parent is active only if it is a container, so a template stays asleep
// whatever its own switch says.
bool SceneGraph::ShouldBeActive(const SceneObject& object) {
    return object._activeSelf && !object._isDying && (object._parent ? object._parent->_active : object._isContainer);
}

void SceneGraph::RefreshActivity(SceneObject& object) {
    Snapshot changed(*this);
    Propagate(object, changed);
    // All of them wake before the first is enabled, so an OnEnable can rely on the Awake of others
    // in the same change.
    if (object._active) changed.ForEach([&](Component& component) { Wake(component); });
    changed.ForEach([&](Component& component) {
        // The host is asked again for each component, as a callback may have switched it back
        // meanwhile.
        if (!component._host->_active) Service<Scheduler>().StopRoutines(component, Scheduler::Calls::Keep);
        RefreshLiveness(component);
    });
}

void SceneGraph::Propagate(SceneObject& object, Snapshot& changed) {
    // An object that keeps its state ends the descent, since those below depend on it alone:
    // switching on a parent changes nothing below a child that is itself switched off.
    if (object._active == ShouldBeActive(object)) return;
    object._active = !object._active;
    for (const auto& component : object._components) {
        // While a tree is being destroyed, its dead components are still in their hosts' lists.
        if (component->_life == Component::Life::Destroyed) continue;
        _index.SetActive(*component, object._active);
        changed.Add(*component);
    }
    for (const auto& child : object._children) Propagate(*child, changed);
}

// For a component attached to an object that is already in place. One that RefreshActivity has
// woken in the meantime is left alone.
void SceneGraph::Introduce(Component& component) {
    if (component._life != Component::Life::Asleep) return;
    _index.SetActive(component, component._host->_active);
    Wake(component);
    RefreshLiveness(component);
}

void SceneGraph::Wake(Component& component) {
    if (component._life != Component::Life::Asleep || !component._host->_active) return;
    // Waking keeps a nested call from running Awake twice, and keeps OnEnable back until Awake has
    // returned.
    component._life = Component::Life::Waking;
    Guarded(&component, [&] { component.Awake(); });
    // Awake may have destroyed its own component, and that state must stand.
    if (component._life == Component::Life::Waking) component._life = Component::Life::Awake;
}

void SceneGraph::RefreshLiveness(Component& component) {
    const bool live = component._life == Component::Life::Awake && component._enabled && component._host->_active;
    if (live == component._live) return;
    // Recorded before the callback, so that an OnEnable which disables its component finds it live
    // and gets the matching OnDisable.
    component._live = live;
    _index.SetLive(component, live);
    Guarded(&component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void SceneGraph::Reparent(SceneObject& object, SceneObject& parent, bool keepWorldPose) {
    if (object._isDying || object._parent == &parent) return;
    if (!object._parent) throw std::invalid_argument(Format("The template {0} cannot be given a parent", object));
    if (parent.IsChildOf(object)) throw std::invalid_argument(Format("{0} cannot be put below itself", object));

    // Taken before the move, as the world pose changes with the parent.
    const SceneObject::WorldPose before = object.World();
    Adopt(parent, Detach(object));
    if (keepWorldPose) {
        object.SetPose(before.Matrix[3], before.Rotation);
        const Vector3 inherited = parent.WorldScale();
        // Divides out the parent's scale: a world scale of 6 below a parent of 2 becomes 3. On an
        // axis where the parent's scale is 0 there is nothing to divide by, and the old local
        // scale stays.
        object.SetLocalScale(glm::mix(before.Scale / inherited, object._localScale, glm::equal(inherited, Vector3())));
    }

    // Those that only wake with this move have nothing to catch up on.
    Snapshot moved(*this);
    object.ForEachInTree([&](SceneObject& below) {
        if (!below.Handles(Hook::OnParentChanged)) return;
        for (const auto& component : below._components) {
            if (component->Overrides(Hook::OnParentChanged) && below._active) moved.Add(*component);
        }
    });
    RefreshActivity(object);
    moved.ForEach([](Component& component) {
        // The refresh has run callbacks, which may have destroyed or switched off a component
        // gathered before it.
        if (component._life != Component::Life::Awake || !component._host->_active) return;
        Guarded(&component, [&] { component.OnParentChanged(); });
    });
}

void SceneGraph::Send(SceneObject& object, Hook hook, FunctionRef<void(Component&)> call) {
    Snapshot listeners(*this);
    for (const auto& component : object._components) {
        if (component->Overrides(hook)) listeners.Add(*component);
    }
    listeners.ForEach([&](Component& component) {
        // Asked before each call, since an earlier listener may have switched the object off or
        // destroyed a later one.
        if (object._active && component._life == Component::Life::Awake) Guarded(&component, [&] { call(component); });
    });
}

void SceneGraph::DestroyNow(Object& object) {
    auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    } else if (sceneObject && sceneObject->_parent) {
        DestroyTree(*sceneObject);
    } else {
        throw std::invalid_argument(Format("{0} is not part of a scene, and cannot be destroyed", object));
    }
}

void SceneGraph::EndLife(Component& component) {
    // Marked first, so that a callback which destroys the component again ends here.
    // RefreshLiveness then finds it no longer awake and calls OnDisable, if it was live, ahead of
    // OnDestroy.
    const Component::Life before = std::exchange(component._life, Component::Life::Destroyed);
    if (before == Component::Life::Destroyed) return;
    _index.SetActive(component, false);
    Service<Scheduler>().StopRoutines(component, Scheduler::Calls::Cancel);
    RefreshLiveness(component);
    // A component that never woke gets no OnDestroy; one destroyed during its own Awake does.
    if (before != Component::Life::Asleep) Guarded(&component, [&] { component.OnDestroy(); });
}

void SceneGraph::DestroyComponent(Component& component) {
    SceneObject& host = *component._host;
    // If the host is dying, DestroyTree ends this component in its own loop.
    if (component._life == Component::Life::Destroyed || host._isDying) return;
    EndLife(component);
    component.Retire();
    _destroyed.push_back(TakeOut(host._components, component));
}

void SceneGraph::DestroyTree(SceneObject& object) {
    if (std::exchange(object._isDying, true)) return;
    // A dying object may not be active, so this switches off the whole tree: each OnDisable comes
    // before the first OnDestroy.
    RefreshActivity(object);

    // The callbacks may put more objects into the tree, and those go with it.
    while (true) {
        Snapshot living(*this);
        object.ForEachInTree([&](SceneObject& below) {
            below._isDying = true;
            for (const auto& component : below._components) {
                if (component->_life != Component::Life::Destroyed) living.Add(*component);
            }
        });
        // Ends with a pass that finds nothing alive, so additions made by the last callbacks have
        // been dealt with as well.
        if (living.IsEmpty()) break;
        living.ForEach([&](Component& component) { EndLife(component); });
    }

    object.ForEachInTree([](SceneObject& below) {
        for (const auto& component : below._components) component->Retire();
        below.Retire();
    });
    // A container has no parent to be taken from, and stays with the graph.
    if (object._parent) _destroyed.push_back(Detach(object));
}

void SceneGraph::DestroyLater(Ref<Object> object, float delay) {
    // A time of 0 is due at the next collection. A delay of 2 given at 10 is due at the end of the
    // first frame whose time has reached 12.
    _doomed.push_back({object, delay > 0 ? Time::PreciseNow() + delay : 0});
}

void SceneGraph::CollectDestroyed() {
    const double now = Time::PreciseNow();
    // By index, since an OnDestroy may doom more objects; those without a delay go in this same
    // pass.
    for (size_t index = 0; index < _doomed.size(); ++index) {
        Object* target = _doomed[index].Target.Get();
        if (target && _doomed[index].Time <= now) Guarded(target, [&] { DestroyNow(*target); });
    }
    // Compares with the same time as the loop, so it drops just the entries handled there and
    // those whose target is already gone.
    std::erase_if(_doomed, [&](const Doomed& doomed) { return !doomed.Target || doomed.Time <= now; });
    _destroyed.clear();
#ifdef __GLIBC__
    // A whole scene leaves holes all over the heap, which the allocator keeps unless asked; the next scene would be
    // laid in different ones, and a phone's memory would creep up with each level.
    if (std::exchange(_hasReleasedScene, false)) malloc_trim(0);
#endif
}

void SceneGraph::UnloadScene() {
    DestroyTree(*_scene);
}

// No callbacks run for the old scene here, so UnloadScene has to come first if its components are
// to get theirs. The old container is freed with the next collection.
void SceneGraph::ActivateScene(std::unique_ptr<SceneObject> container) {
    _destroyed.push_back(std::exchange(_scene, std::move(container)));
    _hasReleasedScene = true;
    RefreshActivity(*_scene);
}

void SceneGraph::DestroyEverything() {
    // Both are switched off before either is destroyed, so components can still reach the other
    // container's objects as they are disabled.
    _scene->SetActive(false);
    _kept->SetActive(false);
    DestroyTree(*_scene);
    DestroyTree(*_kept);
    _destroyed.clear();
    // DestroyTree ends the objects below a container but leaves them in its list, so they are
    // freed here, while the services still exist.
    _scene->_children.clear();
    _kept->_children.clear();
}

}
