#pragma once

#include "interaction/damage/BlastForce.h"
#include "interaction/physical/Reach.h"

namespace Corvantis::Damage {

class Damager;

/// An explosion. It damages and pushes each damageable in its sphere, once for each collider.
class DamageSphere : public Component, public BlastForce {
public:
    Ref<Corvantis::Damage::Damager> Damager;  ///< Unset: the one on this object.
    float Damage = 0;
    LayerMask DamageMask;
    LayerMask DamageObstructionMask;
    float DamageObstructionOffset = 1;  ///< Of two further rays along the world's x, so that walls shield by thirds.
    Vector3 Offset;                     ///< Of the centre, without an Origin.
    Ref<SceneObject> Origin;
    bool ExplodeOnEnable = true;
    bool ExplodeOnTrigger = false;
    bool Delayed = true;     ///< It waits for the next frame at least.
    float DefaultDelay = 0;  ///< Seconds of game time.
    bool DamageFalloffEnabled = false;
    Curve DamageFalloffCurve;  ///< Over the distance, as a share of the reach.
    bool AngularFalloffEnabled = false;
    Curve AngularDamageFalloffCurve;  ///< These two are over the degrees from straight ahead.
    Curve AngularForceFalloffCurve;
    float AngularFalloffOffset = 0;  ///< How far behind the centre that angle is measured from.

    static void Describe(TypeBuilder<DamageSphere>& type);

    /// A delay of 0 or less stands for the default. Disabling cancels it.
    void Detonate(float delay = 0);
    /// Spares an object and all below it, until the sphere is disabled.
    void AddIgnored(Ref<SceneObject> object) { _ignored.push_back(object); }
    void RemoveIgnored(Ref<SceneObject> object) { std::erase(_ignored, object); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDrawGizmos() override { Physical::DrawReachGizmo(Host(), Radius); }
    Routine ExplodeAfter(float delay);
    void Explode();
    void Hit(Collider& collider, const Physical::Reach& reach);
    bool IsIgnored(const SceneObject& object) const;
    /// The share of the rays from there that reach the sphere's object.
    float VisibilityFrom(Vector3 position) const;

    std::vector<Ref<SceneObject>> _ignored;
    std::vector<Ref<Collider>> _found;
};

}
