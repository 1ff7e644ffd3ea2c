/*
 * Passes each new owner on to the effect's parts, which are searched for on the first Init and
 * then kept.
 */
#include "framework/pools/PooledEffect.h"

namespace Corvantis::Pools {

void PooledEffect::Describe(TypeBuilder<PooledEffect>& type) {
    type.Field("InstanceLimit", &PooledEffect::InstanceLimit).Property("Owner", &PooledEffect::Owner);
}

void PooledEffect::Init(Ref<SceneObject> owner) {
    _owner = owner;
    if (!_components) _components = Host().GetComponentsInChildren<PooledEffectComponent>();
    for (const Ref<PooledEffectComponent> part : *_components) {
        // A kept part may have been destroyed since.
        if (part) part->Init(*this);
    }
}

}
