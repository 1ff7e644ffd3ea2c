#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Damage {

class Damageable;

/// Which impacts hurt, and how much: `DamageMax` times the curves. Times are seconds of game time.
class DamageOnCollisionConfig : public Asset {
public:
    LayerMask DamageMask;
    float DamageMax = 100;
    Curve DamageForSpeedCurve;
    Curve DamageForMassCurve;      ///< Scenery has a mass of 1.
    Curve DamageForImpactorSpeed;  ///< Not applied for scenery.
    float LocalVelocityScale = 0;  ///< The share of the victim's own velocity that is added to the relative one.
    bool DamagedOnlyByRigidbodies = false;
    bool DamagedOnlyByDamagers = false;
    bool ApplyDamagerCollisionScale = true;
    float Warmup = 0;  ///< These three run from being enabled.
    float WarmupForNonDamagers = 0;
    float WarmupForNonRigidbodies = 0;
    bool WarmupAppliesDamageScale = false;
    float WarmupDamageScale = 1;
    float Cooldown = 0;
    bool DebugMode = false;  ///< Logs the impacts above the threshold.
    float DebugDamageThreshold = 0;

    static void Describe(TypeBuilder<DamageOnCollisionConfig>& type);
};

/// Makes its object take damage from impacts.
class DamageOnCollision : public Component {
public:
    Ref<Corvantis::Damage::Damageable> Damageable;  ///< Unset: the one on this object.
    Ref<Rigidbody> Body;                            ///< Unset: likewise.
    Ref<DamageOnCollisionConfig> Config;
    float CollisionTimeout = 0;  ///< Seconds from being enabled until the body meets nothing. 0 or less: never.

    static void Describe(TypeBuilder<DamageOnCollision>& type);

    /// With `clear`, in the place of all that were ignored before.
    void Ignore(Ref<SceneObject> object, float duration, bool clear = false);
    /// Ends the warm-ups at once, unless there has been an impact already.
    void Warmup();

private:
    struct IgnoredObject {
        Ref<SceneObject> Object;
        float Expiry;
    };

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    bool IsHarmful(const Collision& collision) const;
    float DamageOf(const Collision& collision) const;

    std::vector<IgnoredObject> _ignored;
    float _nextDamageTime = 0;
    float _nextNonRigidbodyTime = 0;
    float _nextNonDamagerTime = 0;
    float _collisionDisableTime = 0;
    float _damage = 0;  ///< Dealt since it was enabled.
};

}
