#pragma once

#include "characters/abilities/ChargedAbility.h"
#include "platform/physics/Physics.h"

namespace Corvantis::Damage {
class Damager;
}

namespace Corvantis::Abilities {

/// Attacks with volleys of rays in a fan. A volley hurts each collider once, however many of its rays meet it.
class DamageArcAbility : public ChargedAbility {
public:
    Ref<SceneObject> DamageOrigin;  ///< The fan opens along its z. Unset: this object.
    float DamageInitialDelay = 0;
    float DamageInterval = 0.2f;
    float DamageAmount = 10;
    float DamageArcAngle = 60;  ///< Degrees. The last ray is one step short of the right edge.
    int32_t DamageRaycasts = 10;
    LayerMask DamageLayerMask;
    float DamageMaxDistance = 10;
    Ref<Pools::PooledEffect> HitEffectPrefab;
    float HitEffectProbability = 0.25f;
    float HitEffectRadius = 0.5f;
    Ref<Pools::PooledEffect> GroundEffectPrefab;  ///< Appears somewhere along a ray.
    float GroundEffectProbability = 0.25f;
    bool GroundEffectCheckPollutionRange = false;
    Vector2 GroundEffectPollutionRange{0, 1};
    int32_t GroundEffectCountMax = 0;  ///< In a volley.

    static void Describe(TypeBuilder<DamageArcAbility>& type);

private:
    struct Volley {
        float NearestObstacle = 0;
        int32_t GroundEffects = 0;
    };

    void OnEnable() override;
    void HandleActivated() override;
    void UpdateActive() override;
    void ApplyAreaDamage();
    /// True when the ray ended at a trigger.
    bool ApplyDamageAtAngle(float angle, TriggerMode triggers, Volley& volley);
    void Strike(const RaycastHit& hit);
    bool TrySpawnGroundEffect(const Ray& ray, float length);

    float _nextDamageTime = 0;
    Ref<Damage::Damager> _damager;
    std::vector<Ref<Collider>> _damaged;
    std::vector<float> _angles;
};

}
