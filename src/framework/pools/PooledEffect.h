#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Pools {

class PooledEffect;

/// A part of an effect that needs to know each time that the effect is taken from the pool.
class PooledEffectComponent : public Component {
public:
    virtual void Init(PooledEffect& effect) = 0;
};

/// The root of an effect's template. A PooledEffectCleanup beside it decides when it is over.
class PooledEffect : public Component {
public:
    int InstanceLimit = 0;  ///< How many copies the pool may make. 0 or less: any number.

    static void Describe(TypeBuilder<PooledEffect>& type);

    /// On whose behalf it plays.
    Ref<SceneObject> Owner() const { return _owner; }
    void Init(Ref<SceneObject> owner);

private:
    Ref<SceneObject> _owner;
    std::optional<std::vector<Ref<PooledEffectComponent>>> _components;
};

}
