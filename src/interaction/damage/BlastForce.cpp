/*
 * Works out one push by multiplying the base force by each scale that is switched on, then applies
 * it along a direction or outwards from the centre.
 */
#include "interaction/damage/BlastForce.h"

#include "framework/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis::Damage {

void BlastForce::Push(Ref<Rigidbody> body, const SceneObject& source, Vector3 center, float share) const {
    if (!body || ForceProfile == ExplosiveForceProfile::None) return;

    const Vector3 away = body->Position() - center;
    float force = Force * share;
    if (ForceScalingMask.Contains(body->Host().Layer())) force *= ForceScaling;
    if (ForceFalloffEnabled) force *= ForceFalloffCurve.Evaluate(Math::MathUtil::Fraction(Length(away), 0, Radius));
    // The angle is in degrees, so a body straight to the side, at 90, reads the curve at 0.5.
    if (DirectionalForceFalloffEnabled)
        force *= DirectionalForceFalloffCurve.Evaluate(Angle(source.Forward(), away) / 180);
    if (ScaleForceByVelocity) force *= ScaleForceByVelocityCurve.Evaluate(Length(body->Velocity()));

    if (ForceProfile == ExplosiveForceProfile::Directional) {
        // The direction turns with the source, and the centre matters here only through the
        // falloffs.
        body->AddForce(source.TransformDirection(ForceDirection) * force);
    } else {
        body->AddExplosionForce(force, center, Radius, ForceUpwardsModifier);
    }
}

}
