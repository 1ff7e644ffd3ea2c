#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class Rigidbody;
}

namespace Corvantis::Damage {

/// How explosions and damage zones push what they hit. A push acts for one physics step.
struct BlastForce {
    enum class ExplosiveForceProfile { None, Radial, Directional };

    float Radius = 0;
    ExplosiveForceProfile ForceProfile = ExplosiveForceProfile::None;
    float Force = 0;
    float ForceUpwardsModifier = 0;
    Vector3 ForceDirection = Direction::Forward;  ///< Local.
    bool ForceFalloffEnabled = false;
    Curve ForceFalloffCurve;  ///< Over the distance, as a share of the radius.
    bool DirectionalForceFalloffEnabled = false;
    Curve DirectionalForceFalloffCurve;  ///< From 0 straight ahead to 1 straight behind.
    bool ScaleForceByVelocity = false;
    Curve ScaleForceByVelocityCurve;  ///< Over the body's speed.
    LayerMask ForceScalingMask;
    float ForceScaling = 1;  ///< For the bodies on those layers.

    template <class T>
    static void DescribeForce(TypeBuilder<T>& type) {
        type.Field("Radius", &BlastForce::Radius)
            .Field("ForceProfile", &BlastForce::ForceProfile)
            .Field("Force", &BlastForce::Force)
            .Field("ForceUpwardsModifier", &BlastForce::ForceUpwardsModifier)
            .Field("ForceDirection", &BlastForce::ForceDirection)
            .Field("ForceFalloffEnabled", &BlastForce::ForceFalloffEnabled)
            .Field("ForceFalloffCurve", &BlastForce::ForceFalloffCurve)
            .Field("DirectionalForceFalloffEnabled", &BlastForce::DirectionalForceFalloffEnabled)
            .Field("DirectionalForceFalloffCurve", &BlastForce::DirectionalForceFalloffCurve)
            .Field("ScaleForceByVelocity", &BlastForce::ScaleForceByVelocity)
            .Field("ScaleForceByVelocityCurve", &BlastForce::ScaleForceByVelocityCurve)
            .Field("ForceScalingMask", &BlastForce::ForceScalingMask)
            .Field("ForceScaling", &BlastForce::ForceScaling);
    }

    /// With that share of `Force`. `source` gives the directions.
    void Push(Ref<Rigidbody> body, const SceneObject& source, Vector3 center, float share = 1) const;
};

}
