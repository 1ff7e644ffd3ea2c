#pragma once

#include "platform/scene/internal/ComponentIndex.h"

namespace Corvantis {

/// Owns the objects, and takes their components through their lives. Any callback may change anything, so each step
/// works on a snapshot and checks again what is still due.
class SceneGraph {
public:
    SceneGraph();

    /// Holds the top objects of a scene. It is asleep until it is given to ActivateScene.
    static std::unique_ptr<SceneObject> MakeContainer();
    static bool IsContainer(const SceneObject& object) { return object._isContainer; }
    SceneObject& SceneContainer() { return *_scene; }
    SceneObject& KeptContainer() { return *_kept; }
    ComponentIndex& Index() { return _index; }

    // These build trees without waking anything.
    static SceneObject& Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child);
    static Component& Attach(SceneObject& host, const TypeInfo& type);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    /// Wakes and enables, or disables, what has changed with the object's switch or parent.
    void RefreshActivity(SceneObject& object);
    /// The same for a component that has been added.
    void Introduce(Component& component);
    void RefreshLiveness(Component& component);

    void Reparent(SceneObject& object, SceneObject& parent, bool keepWorldPose);
    void Send(SceneObject& object, Hook hook, FunctionRef<void(Component&)> call);

    void DestroyNow(Object& object);
    void DestroyLater(Ref<Object> object, float delay);
    /// At the end of the frame: destroys what is due, and releases the memory of all that has been destroyed.
    void CollectDestroyed();

    /// Disables everything in the scene, and then destroys it. ActivateScene must follow.
    void UnloadScene();
    void ActivateScene(std::unique_ptr<SceneObject> container);
    void DestroyEverything();

private:
    class Snapshot;

    struct Doomed {
        Ref<Object> Target;
        double Time;
    };

    static bool ShouldBeActive(const SceneObject& object);
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void Propagate(SceneObject& object, Snapshot& changed);
    void Wake(Component& component);
    void EndLife(Component& component);
    void DestroyTree(SceneObject& object);
    void DestroyComponent(Component& component);

    ComponentIndex _index;
    std::unique_ptr<SceneObject> _scene;
    std::unique_ptr<SceneObject> _kept;
    std::vector<Component*> _snapshots;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
    bool _hasReleasedScene = false;  ///< Among the destroyed, until they are freed.
};

}
