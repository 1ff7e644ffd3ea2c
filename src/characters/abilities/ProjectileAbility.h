#pragma once

#include "characters/abilities/ChargedAbility.h"

namespace Corvantis::Abilities {

/// Launches pooled bodies, at its controller's aim target if there is one.
class ProjectileAbility : public ChargedAbility {
public:
    bool HasElevationRange = false;
    Vector2 ElevationRange{-1, 3};      ///< How far above it a target may be.
    Ref<SceneObject> ProjectilePrefab;  ///< It must have a Rigidbody.
    Ref<Pools::PooledEffect> ProjectileEmitEffect;
    Ref<SceneObject> ProjectileEmitter;  ///< Unset: this object.
    Vector2 ProjectileSpeedRange{5, 5};
    float ProjectileInheritVelocity = 0;  ///< A share of the character's.
    float ProjectileLeadingFactor = 0;    ///< It aims at where the target will be in this many seconds.
    float ProjectileElevationAngle = 0;   ///< Degrees.
    float ProjectileScatterAngle = 0;     ///< Degrees to each side.
    float ProjectileInitialDelay = 0;
    float ProjectileDelay = 0;    ///< Between shots, even of separate activations.
    int32_t ProjectileLimit = 1;  ///< Shots for each activation. 0: any number.
    std::string ProjectileAnimationParameter;

    static void Describe(TypeBuilder<ProjectileAbility>& type);

    Ref<SceneObject> ProjectileTarget() const { return Controlled() ? Controller()->AimTarget() : nullptr; }
    bool IsInElevationRange(Ref<SceneObject> target) const;
    bool CanActivate() const override;

private:
    void HandleActivated() override;
    void UpdateActive() override;
    void FireProjectile();
    Vector3 LaunchDirection() const;

    float _nextProjectileTime = 0;
    int32_t _projectileCount = 0;
};

}
