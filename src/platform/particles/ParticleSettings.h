#pragma once

#include "platform/content/Describe.h"

namespace Corvantis {

/// A constant, or a range to draw from. In content: a number, or [min, max].
struct RandomFloat {
    float Max = 0;             ///< The constant, if that is what it is.
    std::optional<float> Min;  ///< Unset for a constant.

    float Lowest() const { return Min.value_or(Max); }
    /// From the global random sequence, which a constant leaves alone.
    float Draw() const;
    RandomFloat operator*(float factor) const;
};

void ReadValue(RandomFloat& value, const DataNode& node, const ReadContext& context);

struct ParticleBurst {
    float Time = 0;  ///< Seconds into each run of the system's duration.
    RandomFloat Count{10};
    int32_t Cycles = 1;
    float Interval = 0.1f;  ///< Seconds between cycles.
    float Probability = 1;  ///< Of each cycle.

    static void Describe(TypeBuilder<ParticleBurst>& type);
};

/// When a playing system emits by itself.
struct ParticleEmission {
    bool Enabled = true;
    RandomFloat RateOverTime;      ///< Particles a second.
    RandomFloat RateOverDistance;  ///< Particles for each unit that the object moves.
    float RateOverTimeMultiplier = 1;
    float RateOverDistanceMultiplier = 1;
    std::vector<ParticleBurst> Bursts;

    static void Describe(TypeBuilder<ParticleEmission>& type);
};

/// A cone and a box send particles along z, a hemisphere towards y, a sphere every way, and a circle, which lies in the
/// x-z plane, outwards.
enum class ParticleShapeKind { Cone, Sphere, Hemisphere, Circle, Box };

/// Where particles start and which way they go, in their system's own space.
struct ParticleShape {
    ParticleShapeKind Kind = ParticleShapeKind::Sphere;
    float Radius = 0;
    float Thickness = 1;  ///< The share of the radius, from the outside in, that emits.
    float Angle = 25;     ///< Degrees from a cone's axis to its side.
    Vector3 Size{1};      ///< Of a box.
    Quaternion Rotation;

    static void Describe(TypeBuilder<ParticleShape>& type);

    Ray Draw() const;
};

/// An endless plane that particles bounce off.
struct ParticleCollision {
    Ref<SceneObject> Plane;  ///< It runs through this object, and particles stay on the side of its y.
    float Bounce = 0.3f;     ///< The share of their speed into the plane that they leave with.
    float Friction = 0;      ///< The share of their speed along the plane that a hit takes.
    float LifetimeLoss = 0;  ///< The share of their whole lifetime that a hit takes.

    static void Describe(TypeBuilder<ParticleCollision>& type);
};

}
