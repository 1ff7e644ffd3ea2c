/*
 * Plays effects as an object goes into, stays in and leaves a body of water or lava, and remembers
 * which body that is. Enter records the body, spawns an entering effect and starts a lasting one;
 * Exit hands the lasting one to the pool and spawns a leaving one. The liquid's type picks each
 * prefab.
 */
#include "world/liquids/LiquidInteractor.h"

#include "framework/pools/ObjectPool.h"

namespace Corvantis::Liquids {

using Pools::PooledEffect;

namespace {

Ref<PooledEffect> ChooseFor(const Liquid& liquid, Ref<PooledEffect> water, Ref<PooledEffect> lava) {
    return liquid.Type() == LiquidType::Lava ? lava : liquid.Type() == LiquidType::Water ? water : nullptr;
}

}

void LiquidInteractor::Describe(TypeBuilder<LiquidInteractor>& type) {
    type.Field("EffectParent", &LiquidInteractor::EffectParent)
        .Field("EnterWaterEffectPrefab", &LiquidInteractor::EnterWaterEffectPrefab)
        .Field("InWaterEffectPrefab", &LiquidInteractor::InWaterEffectPrefab)
        .Field("ExitWaterEffectPrefab", &LiquidInteractor::ExitWaterEffectPrefab)
        .Field("EnterLavaEffectPrefab", &LiquidInteractor::EnterLavaEffectPrefab)
        .Field("InLavaEffectPrefab", &LiquidInteractor::InLavaEffectPrefab)
        .Field("ExitLavaEffectPrefab", &LiquidInteractor::ExitLavaEffectPrefab)
        .Property("IsInLiquid", &LiquidInteractor::IsInLiquid)
        .Property("IsInWater", &LiquidInteractor::IsInWater)
        .Property("IsInLava", &LiquidInteractor::IsInLava);
}

void LiquidInteractor::Enter(Liquids::Liquid& liquid) {
    _liquid = liquid;
    Spawn(GetEnterEffect(liquid));
    // Going straight from one body into another keeps the lasting effect that is already there, so
    // two never pile up.
    if (!_effect) _effect = Spawn(GetInEffect(liquid));
}

void LiquidInteractor::Exit(Liquids::Liquid& liquid) {
    // Where bodies overlap, entering A, entering B and then leaving A stops here, since B is
    // recorded by then; only leaving B clears the state.
    if (_liquid != Ref(liquid)) return;
    _liquid = nullptr;
    Pools::ObjectPool::CleanupEffect(_effect);
    Spawn(GetExitEffect(liquid));
}

Ref<PooledEffect> LiquidInteractor::GetEnterEffect(const Liquids::Liquid& liquid) const {
    return ChooseFor(liquid, EnterWaterEffectPrefab, EnterLavaEffectPrefab);
}

Ref<PooledEffect> LiquidInteractor::GetInEffect(const Liquids::Liquid& liquid) const {
    return ChooseFor(liquid, InWaterEffectPrefab, InLavaEffectPrefab);
}

Ref<PooledEffect> LiquidInteractor::GetExitEffect(const Liquids::Liquid& liquid) const {
    return ChooseFor(liquid, ExitWaterEffectPrefab, ExitLavaEffectPrefab);
}

Ref<PooledEffect> LiquidInteractor::Spawn(Ref<PooledEffect> effect) {
    // Enter keeps the lasting effect it gets from here, for Exit to clean up; the references to
    // the entering and leaving effects are dropped.
    return Pools::ObjectPool::GetEffectAt(effect, Host(), EffectParent ? EffectParent : Ref(Host()), true);
}

}
