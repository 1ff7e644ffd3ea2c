#pragma once

#include "framework/pools/LocalObjectPool.h"
#include "framework/pools/PooledEffect.h"
#include "framework/singleton/Singleton.h"

namespace Corvantis::Pools {

/// The scene's store of reusable copies: every effect and repeated object comes from it and goes back to it.
///
/// A request gives none for a missing template, and at the template's limit. The calls that place a copy activate it
/// only afterwards, so its enable handlers see where it is. The static calls do nothing in a scene without a pool.
class ObjectPool : public Singleton::Singleton<ObjectPool> {
public:
    using InstanceLimit = TemplateCount;

    std::vector<InstanceLimit> Limits;
    bool TidyUnparent = false;  ///< Returned copies go under the pool rather than to the top of the scene.

    static void Describe(TypeBuilder<ObjectPool>& type);

    static Ref<SceneObject> Get(Ref<SceneObject> original, bool active = true, std::string_view name = {});
    /// At the world pose of `at`, and with `reparent` below it. None without `at`.
    static Ref<SceneObject> GetAt(Ref<SceneObject> original, Ref<SceneObject> at, bool reparent);
    /// The same, but parenting keeps the local scale, as interface elements need.
    static Ref<SceneObject> GetUiAt(Ref<SceneObject> original, Ref<SceneObject> at, bool reparent = true);
    static Ref<SceneObject> GetAt(Ref<SceneObject> original, Vector3 position, Quaternion rotation);
    static Ref<SceneObject> GetAt(Ref<SceneObject> original, Ref<SceneObject> parent, Vector3 position,
                                  Quaternion rotation);
    static Ref<SceneObject> GetAtLocal(Ref<SceneObject> original, Ref<SceneObject> parent, Vector3 position,
                                       Quaternion rotation);

    // The same for a component of a template. Each gives the T on the copy.

    template <class T>
    static Ref<T> GetComponent(Ref<T> original, bool active = true, std::string_view name = {}) {
        return ComponentOn<T>(Get(HostOf(original), active, name));
    }
    /// With the arguments of any GetAt.
    template <class T, class... Placement>
    static Ref<T> GetComponentAt(Ref<T> original, Placement&&... placement) {
        return ComponentOn<T>(GetAt(HostOf(original), placement...));
    }
    template <class T>
    static Ref<T> GetComponentAtLocal(Ref<T> original, Ref<SceneObject> parent, Vector3 position, Quaternion rotation) {
        return ComponentOn<T>(GetAtLocal(HostOf(original), parent, position, rotation));
    }
    template <class T>
    static Ref<T> GetUiComponentAt(Ref<T> original, Ref<SceneObject> parent) {
        return ComponentOn<T>(GetUiAt(HostOf(original), parent));
    }

    // These also apply the effect's own limit, and tell the copy its owner.

    static Ref<PooledEffect> GetEffect(Ref<PooledEffect> original, Ref<SceneObject> owner, bool active = true);
    static Ref<PooledEffect> GetEffectAt(Ref<PooledEffect> original, Ref<SceneObject> owner, Ref<SceneObject> at,
                                         bool reparent);
    static Ref<PooledEffect> GetEffectAt(Ref<PooledEffect> original, Ref<SceneObject> owner, Vector3 position,
                                         Quaternion rotation = {});

    /// Takes back a copy that the pool made, and destroys anything else. False when there is no pool or no object.
    static bool Cleanup(Ref<SceneObject> object, bool unparent = true);
    static bool Cleanup(Ref<Component> component, bool unparent = true) { return Cleanup(HostOf(component), unparent); }
    /// Also clears the reference.
    template <class T>
    static bool CleanupRef(Ref<T>& object, bool unparent = true) {
        const bool result = Cleanup(object, unparent);
        object = nullptr;
        return result;
    }
    static bool CleanupEffect(Ref<PooledEffect>& effect, bool unparent = true);

    static bool Contains(Ref<SceneObject> object);
    /// One of its copies that it has taken back, and not handed out again.
    static bool IsReturned(Ref<SceneObject> object);
    static void SetLimit(Ref<SceneObject> original, int limit);
    /// True while copies are being made ahead of their use, for handlers that should then keep quiet.
    static bool Preinstantiating();

    void Preinstantiate(Ref<SceneObject> original, int count, bool active);
    LocalObjectPool& Pool();

private:
    void Awake() override;

    static Ref<SceneObject> HostOf(Ref<Component> component) { return component ? &component->Host() : nullptr; }
    template <class T>
    static Ref<T> ComponentOn(Ref<SceneObject> copy) {
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    std::optional<LocalObjectPool> _pool;
    bool _preinstantiating = false;
};

}
