/*
 * Gives the static calls a single pool to work on, that of the scene's instance. Requests for a
 * placed copy take it inactive, set its parent and pose, and then activate it. Effect requests
 * first apply the effect's limit, then go the same way, and end by passing the owner to the copy.
 * Cleanup leads back: it asks whether the pool made the object, and either returns or destroys it.
 */
#include "framework/pools/ObjectPool.h"

#include "platform/core/Guard.h"

namespace Corvantis::Pools {
namespace {

Ref<SceneObject> GetPlaced(Ref<SceneObject> original, FunctionRef<void(SceneObject&)> place) {
    const Ref<SceneObject> copy = ObjectPool::Get(original, false);
    if (!copy) return {};
    place(*copy);
    copy->SetActive(true);
    return copy;
}

Ref<SceneObject> GetAtObject(Ref<SceneObject> original, Ref<SceneObject> at, bool reparent, bool keepWorldScale) {
    if (!at) return {};
    return GetPlaced(original, [&](SceneObject& copy) {
        if (reparent) copy.SetParent(at, keepWorldScale);
        // The pose is set after parenting, so the copy ends up at the pose of `at` whatever
        // parenting did to its transform.
        copy.SetPose(at->Position(), at->Rotation());
    });
}

// Applied on every request and before the copy is asked for, so a changed InstanceLimit counts
// from the next request on. A positive one replaces a limit from Limits for the same template,
// while 0 or less leaves that limit in place.
void EnsureEffectInstanceLimit(Ref<PooledEffect> original) {
    if (original && original->InstanceLimit > 0) ObjectPool::SetLimit(original->Host(), original->InstanceLimit);
}

// In the calls that place a copy this comes after activation, so enable handlers run by that
// activation do not see the new owner yet.
Ref<PooledEffect> Initialized(Ref<PooledEffect> effect, Ref<SceneObject> owner) {
    if (effect) effect->Init(owner);
    return effect;
}

}

void ObjectPool::Describe(TypeBuilder<ObjectPool>& type) {
    type.Field("Limits", &ObjectPool::Limits)
        .Field("TidyUnparent", &ObjectPool::TidyUnparent)
        .Operation("Report", [](ObjectPool& self) { self.Pool().Report(); })
        .Operation("GeneratePreinstantiator", [](ObjectPool& self) { self.Pool().GeneratePreinstantiator(); });
}

void ObjectPool::Awake() {
    // SetLimit goes through the instance and does nothing without one, so the instance has to
    // exist before the loop.
    EnsureInstanceExists();
    for (const InstanceLimit& limit : Limits) SetLimit(limit.Template, limit.Count);
}

LocalObjectPool& ObjectPool::Pool() {
    // Built on first use, which may come before Awake. TidyUnparent is read at that moment, and
    // changing it later has no effect on the pool.
    if (!_pool) _pool.emplace(Host(), TidyUnparent);
    return *_pool;
}

Ref<SceneObject> ObjectPool::Get(Ref<SceneObject> original, bool active, std::string_view name) {
    return HasInstance() && original ? Instance()->Pool().GetObject(*original, active, name) : nullptr;
}

Ref<SceneObject> ObjectPool::GetAt(Ref<SceneObject> original, Ref<SceneObject> at, bool reparent) {
    return GetAtObject(original, at, reparent, /*keepWorldScale*/ true);
}

Ref<SceneObject> ObjectPool::GetUiAt(Ref<SceneObject> original, Ref<SceneObject> at, bool reparent) {
    return GetAtObject(original, at, reparent, /*keepWorldScale*/ false);
}

Ref<SceneObject> ObjectPool::GetAt(Ref<SceneObject> original, Vector3 position, Quaternion rotation) {
    return GetPlaced(original, [&](SceneObject& copy) { copy.SetPose(position, rotation); });
}

Ref<SceneObject> ObjectPool::GetAt(Ref<SceneObject> original, Ref<SceneObject> parent, Vector3 position,
                                   Quaternion rotation) {
    return GetPlaced(original, [&](SceneObject& copy) {
        copy.SetParent(parent);
        copy.SetPose(position, rotation);
    });
}

Ref<SceneObject> ObjectPool::GetAtLocal(Ref<SceneObject> original, Ref<SceneObject> parent, Vector3 position,
                                        Quaternion rotation) {
    return GetPlaced(original, [&](SceneObject& copy) {
        copy.SetParent(parent);
        copy.SetLocalPosition(position);
        copy.SetLocalRotation(rotation);
    });
}

Ref<PooledEffect> ObjectPool::GetEffect(Ref<PooledEffect> original, Ref<SceneObject> owner, bool active) {
    EnsureEffectInstanceLimit(original);
    return Initialized(GetComponent(original, active), owner);
}

Ref<PooledEffect> ObjectPool::GetEffectAt(Ref<PooledEffect> original, Ref<SceneObject> owner, Ref<SceneObject> at,
                                          bool reparent) {
    EnsureEffectInstanceLimit(original);
    return Initialized(GetComponentAt(original, at, reparent), owner);
}

Ref<PooledEffect> ObjectPool::GetEffectAt(Ref<PooledEffect> original, Ref<SceneObject> owner, Vector3 position,
                                          Quaternion rotation) {
    EnsureEffectInstanceLimit(original);
    return Initialized(GetComponentAt(original, position, rotation), owner);
}

bool ObjectPool::Cleanup(Ref<SceneObject> object, bool unparent) {
    if (!HasInstance() || !object) return false;
    // Contains stays true for a copy that has already been returned, so cleaning it up twice ends
    // in ReturnObject, which ignores it, and not in Destroy. The result is true in that case too.
    if (Contains(object)) {
        Instance()->Pool().ReturnObject(object, unparent);
    } else {
        Destroy(object);
    }
    return true;
}

bool ObjectPool::CleanupEffect(Ref<PooledEffect>& effect, bool unparent) {
    // Without a pool the reference is left as it was, whereas CleanupRef by itself would clear it
    // even then.
    return HasInstance() && effect && CleanupRef(effect, unparent);
}

bool ObjectPool::Contains(Ref<SceneObject> object) {
    return HasInstance() && object && Instance()->Pool().IsPooled(object);
}

bool ObjectPool::IsReturned(Ref<SceneObject> object) {
    return Contains(object) && Instance()->Pool().IsReturned(object);
}

void ObjectPool::SetLimit(Ref<SceneObject> original, int limit) {
    if (HasInstance()) Instance()->Pool().SetLimit(original, limit);
}

bool ObjectPool::Preinstantiating() {
    return HasInstance() && Instance()->_preinstantiating;
}

void ObjectPool::Preinstantiate(Ref<SceneObject> original, int count, bool active) {
    // Puts back the earlier value rather than false, so a nested call does not end the quiet
    // period of the outer one.
    const Finally restore([this, before = std::exchange(_preinstantiating, true)] { _preinstantiating = before; });
    Pool().Preinstantiate(original, count, active);
}

}
