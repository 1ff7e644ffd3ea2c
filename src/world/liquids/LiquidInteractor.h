#pragma once

#include "framework/pools/PooledEffect.h"
#include "world/liquids/Liquid.h"

namespace Corvantis::Liquids {

/// Knows which liquid its object is in, and makes the splashes. It belongs on the collider's object, or below it.
class LiquidInteractor : public Component {
public:
    Ref<SceneObject> EffectParent;  ///< Unset: this object.
    Ref<Pools::PooledEffect> EnterWaterEffectPrefab, InWaterEffectPrefab, ExitWaterEffectPrefab;
    Ref<Pools::PooledEffect> EnterLavaEffectPrefab, InLavaEffectPrefab, ExitLavaEffectPrefab;

    static void Describe(TypeBuilder<LiquidInteractor>& type);

    /// The body that it entered last, until it leaves that one.
    Ref<Liquids::Liquid> Liquid() const { return _liquid; }
    bool IsInLiquid() const { return static_cast<bool>(_liquid); }
    bool IsInWater() const { return _liquid && _liquid->Type() == LiquidType::Water; }
    bool IsInLava() const { return _liquid && _liquid->Type() == LiquidType::Lava; }

    void Enter(Liquids::Liquid& liquid);
    void Exit(Liquids::Liquid& liquid);

    Ref<Pools::PooledEffect> GetEnterEffect(const Liquids::Liquid& liquid) const;
    Ref<Pools::PooledEffect> GetInEffect(const Liquids::Liquid& liquid) const;
    Ref<Pools::PooledEffect> GetExitEffect(const Liquids::Liquid& liquid) const;

private:
    Ref<Pools::PooledEffect> Spawn(Ref<Pools::PooledEffect> effect);

    Ref<Liquids::Liquid> _liquid;
    Ref<Pools::PooledEffect> _effect;
};

}
