/*
 * Draws the random values that particles start with and names the settings' fields for the type
 * system. ParticleShape::Draw builds a start point and a direction around fixed axes and turns
 * both by Rotation at the end, and NewParticle in ParticleSystem.cpp scales the direction by a
 * drawn speed.
 */
#include "platform/particles/ParticleSettings.h"

#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace Corvantis {

float RandomFloat::Draw() const {
    return Min ? Random::Range(*Min, Max) : Max;
}

RandomFloat RandomFloat::operator*(float factor) const {
    // A constant stays a constant, so drawing from the product still takes nothing from the random
    // sequence.
    return {Max * factor, Min ? std::optional(*Min * factor) : std::nullopt};
}

void ReadValue(RandomFloat& value, const DataNode& node, const ReadContext& context) {
    Vector2 range;
    ReadValue(range, node, context);
    // [2, 5] gives a Min of 2 and a Max of 5, while anything but a list leaves Min unset.
    value = {range.y, node.IsList() ? std::optional(range.x) : std::nullopt};
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("Time", &ParticleBurst::Time)
        .Field("Count", &ParticleBurst::Count)
        .Field("Cycles", &ParticleBurst::Cycles)
        .Field("Interval", &ParticleBurst::Interval)
        .Field("Probability", &ParticleBurst::Probability);
}

void ParticleEmission::Describe(TypeBuilder<ParticleEmission>& type) {
    type.Field("Enabled", &ParticleEmission::Enabled)
        .Field("RateOverTime", &ParticleEmission::RateOverTime)
        .Field("RateOverDistance", &ParticleEmission::RateOverDistance)
        .Field("RateOverTimeMultiplier", &ParticleEmission::RateOverTimeMultiplier)
        .Field("RateOverDistanceMultiplier", &ParticleEmission::RateOverDistanceMultiplier)
        .Field("Bursts", &ParticleEmission::Bursts);
}

void ParticleShape::Describe(TypeBuilder<ParticleShape>& type) {
    type.Field("Kind", &ParticleShape::Kind)
        .Field("Radius", &ParticleShape::Radius)
        .Field("Thickness", &ParticleShape::Thickness)
        .Field("Angle", &ParticleShape::Angle)
        .Field("Size", &ParticleShape::Size)
        .Field("Rotation", &ParticleShape::Rotation);
}

Ray ParticleShape::Draw() const {
    // The root spreads the points evenly over an area or through a volume.
    const auto shareOfRadius = [this](float dimensions) {
        // With a Thickness of 0.5 in two dimensions the draw is from 0.25 to 1, and its root gives
        // shares from 0.5 to 1. A Thickness of 0 puts every point on the rim.
        return std::pow(Random::Range(std::pow(1 - Clamp01(Thickness), dimensions), 1.0f), 1 / dimensions);
    };
    // Right is perpendicular to both axes passed below, so the result is a unit vector square to
    // the axis.
    const auto around = [](Vector3 axis) { return AngleAxis(Random::Range(0.0f, 360.0f), axis) * Direction::Right; };

    Ray ray;
    switch (Kind) {
        case ParticleShapeKind::Cone: {
            const Vector3 outwards = around(Direction::Forward);
            // One share sets both distance and tilt, so paths fan out from the middle: at half the
            // radius, an Angle of 25 tilts by 12.5 degrees.
            const float share = shareOfRadius(2), tilt = share * Angle * DegreesToRadians;
            ray = {outwards * (share * Radius), Direction::Forward * std::cos(tilt) + outwards * std::sin(tilt)};
            break;
        }
        case ParticleShapeKind::Sphere:
        case ParticleShapeKind::Hemisphere:
            ray.Direction = Random::OnUnitSphere();
            // Folding the lower half up keeps the directions evenly spread.
            if (Kind == ParticleShapeKind::Hemisphere) ray.Direction.y = std::abs(ray.Direction.y);
            ray.Origin = ray.Direction * (shareOfRadius(3) * Radius);
            break;
        case ParticleShapeKind::Circle:
            ray.Direction = around(Direction::Up);
            ray.Origin = ray.Direction * (shareOfRadius(2) * Radius);
            break;
        case ParticleShapeKind::Box:
            // Centred on the origin: a Size of 4 gives -2 to 2. The direction stays as a new Ray
            // has it.
            ray.Origin = (Vector3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * Size;
            break;
    }
    return {Rotation * ray.Origin, Rotation * ray.Direction};
}

void ParticleCollision::Describe(TypeBuilder<ParticleCollision>& type) {
    type.Field("Plane", &ParticleCollision::Plane)
        .Field("Bounce", &ParticleCollision::Bounce)
        .Field("Friction", &ParticleCollision::Friction)
        .Field("LifetimeLoss", &ParticleCollision::LifetimeLoss);
}

}
