#pragma once

#include "interaction/physical/AuthoredPattern.h"

namespace Corvantis::Damage {

class Damager;
class DestructionEffect;

/// Once armed, kills what touches it, itself, or both. What has no damageable goes back to the pool.
class DestroyOnTrigger : public Component {
public:
    bool ArmedOnEnable = true;
    bool ActivatedByTriggers = true;
    bool ActivatedByCollisions = false;
    bool DestroySelf = false;
    bool DestroyOther = true;
    bool DestroyOnlyDamageables = false;
    float DestroyDelay = 0;  ///< Seconds of game time. Only disabling cancels it.
    bool CleanupOnlyPooled = false;
    bool UseLayerMask = false;
    Corvantis::LayerMask LayerMask;
    bool UseTag = false;
    std::string Tag;
    bool UseName = false;
    std::string Name;                         ///< A regular expression, matched in either case.
    Ref<Corvantis::Damage::Damager> Damager;  ///< For a victim without one of its own.

    /// With DestroySelf, the one that suits the state is given to the damageable on this object.
    Ref<DestructionEffect> DisarmedDestructionEffect, ArmedDestructionEffect, ReflectedDestructionEffect;

    static void Describe(TypeBuilder<DestroyOnTrigger>& type);

    bool IsArmed() const { return _armed; }
    bool IsReflected() const { return _reflected; }

    void Arm(float delay = 0);
    void Disarm() { SetArmed(false); }
    void SetArmed(bool armed);
    /// Counts only while it is armed.
    void Reflect();
    void AddIgnored(Ref<SceneObject> object) { _ignored.push_back(object); }
    void RemoveIgnored(Ref<SceneObject> object) { std::erase(_ignored, object); }

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    Routine ArmAfter(float delay);
    bool IsSetOffBy(SceneObject& object) const;
    Routine Destruct(Ref<SceneObject> other);
    void Kill(Ref<SceneObject> victim);
    void UpdateDestructionEffect();

    std::vector<Ref<SceneObject>> _ignored;
    Physical::AuthoredPattern _namePattern;
    bool _armed = false;
    bool _reflected = false;
};

}
