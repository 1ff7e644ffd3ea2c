#pragma once

#include <tuple>

#include "platform/content/Describe.h"
#include "platform/core/FunctionRef.h"
#include "platform/scene/Layer.h"

namespace Corvantis {

class Component;
enum class Hook;

/// Which objects below or above another one a search takes in. The one that it starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a pose, components and children. The scene owns it; everyone else holds a Ref.
class SceneObject final : public Object {
public:
    /// An empty, active object; at the top of the scene unless a parent is given.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    static void Describe(TypeBuilder<SceneObject>& type);

    SceneObject();
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    std::string ToString() const override { return Path(); }

    int Layer() const { return _layer; }
    /// Throws for a number outside 0..31.
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // Activation.

    /// Its own switch, whatever its ancestors' are.
    bool ActiveSelf() const { return _activeSelf; }
    /// It is in a scene, and it and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // The hierarchy.

    /// None at the top of a scene or template.
    Ref<SceneObject> Parent() const;
    SceneObject& Root();
    /// None moves it to the top of the scene. Throws when the parent is the object itself or lies below it.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// True for the object itself, too.
    bool IsChildOf(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index outside the list.
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, which is safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// By names joined with "/", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Visits it and all that is below it, parents first. The visitor must not change the hierarchy.
    void ForEachInTree(FunctionRef<void(SceneObject&)> visit);

    int SiblingIndex() const;
    /// Clamped to the list.
    void SetSiblingIndex(int index);

    /// Moves it to the top, and out of the scene into the objects that last for the whole run.
    void KeepAcrossScenes();

    // The pose. What is not called local is in world space.

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const { return World().Rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Approximate below a parent that is scaled unevenly.
    Vector3 WorldScale() const { return World().Scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Direction::Forward; }
    Vector3 Right() const { return Rotation() * Direction::Right; }
    Vector3 Up() const { return Rotation() * Direction::Up; }
    /// Does nothing for a point at its own position.
    void LookAt(Vector3 point, Vector3 up = Direction::Up);

    const Matrix4& LocalToWorld() const { return World().Matrix; }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// These two only turn.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }

    // Components. T may be a base class or an interface, and disabled components count.

    /// On an active object it wakes within this call, after `setUp`.
    template <class T>
    T& AddComponent(FunctionRef<void(T&)> setUp = [](T&) {}) {
        return static_cast<T&>(AddComponent(TypeOf<T>(), [&](Component& added) { setUp(static_cast<T&>(added)); }));
    }
    Component& AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> setUp);

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>::FromIdentity(FindComponent(KindOf<T>, Reach::Self, Search::ActiveOnly));
    }
    /// What GetComponent gives for each of the types, from one pass over the components: null where the first is
    /// destroyed or there is none. Not to be kept beyond the frame. Component.h has its body.
    template <class... T>
    std::tuple<T*...> FirstComponents() const;
    /// On the object itself or below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Ref<T>::FromIdentity(FindComponent(KindOf<T>, Reach::Children, search));
    }
    /// On the object itself or above it, nearest first.
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return Ref<T>::FromIdentity(FindComponent(KindOf<T>, Reach::Parents, search));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Gather<T>(Reach::Self, Search::ActiveOnly);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Gather<T>(Reach::Children, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Search search = Search::ActiveOnly) const {
        return Gather<T>(Reach::Parents, search);
    }

    /// Whether any of its components overrides the hook.
    bool Handles(Hook hook) const { return (_hooks >> static_cast<int>(hook) & 1) != 0; }
    /// For the platform's services: calls each component that overrides the hook, enabled or not, for as long as the
    /// object is active. Exceptions are logged.
    void Send(Hook hook, FunctionRef<void(Component&)> call);

private:
    friend class SceneGraph;

    enum class Reach { Self, Children, Parents };

    struct WorldPose {
        Matrix4 Matrix;
        Quaternion Rotation;
        Vector3 Scale;
    };

    const WorldPose& World() const {
        if (_worldIsStale) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void MarkMoved();

    /// Stops, and returns true, when the visitor does.
    bool Visit(const Kind& kind, Reach reach, Search search, FunctionRef<bool(Handle)> visit) const;
    Handle FindComponent(const Kind& kind, Reach reach, Search search) const;
    template <class T>
    std::vector<Ref<T>> Gather(Reach reach, Search search) const {
        std::vector<Ref<T>> found;
        Visit(KindOf<T>, reach, search, [&](Handle component) {
            found.push_back(Ref<T>::FromIdentity(component));
            return false;
        });
        return found;
    }

    mutable WorldPose _world;
    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _isContainer = false;  ///< It only holds the top objects of a scene, and the game never sees it.
    bool _isDying = false;
    int _layer = 0;
    uint32_t _hooks = 0;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

}
