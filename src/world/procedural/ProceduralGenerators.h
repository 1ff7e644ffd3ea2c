#pragma once

#include "framework/behaviours/EventRelays.h"
#include "framework/random/HashFunction.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "world/filters/PositionFilter.h"
#include "world/procedural/Procedural.h"

namespace Corvantis::Procedural {

/// Varies one object's scale and turn. It never undoes them: they stay until the next generation.
class ProceduralTransform : public Procedural {
public:
    Ref<SceneObject> Transform;  ///< Unset: this object.
    bool ApplyScale = false;
    Vector2 ScaleRange{1, 1};
    float FlipXProbability = 0;  ///< Of mirroring along x.
    bool ApplyRotation = false;
    bool OrientToGround = false;     ///< Tilts it with the slope, after turning it.
    Vector2 RotationXRange{0, 0};    ///< Degrees of pitch.
    Vector2 RotationYRange{0, 360};  ///< Degrees of yaw.
    bool UseRotationDistribution = false;
    Curve RotationYDistribution;

    static void Describe(TypeBuilder<ProceduralTransform>& type);

    void Generate(int32_t seed, bool place) override;

private:
    /// As it was before its first generation, so that a copy that comes back from the pool turns the same way again.
    std::optional<Quaternion> _baseRotation;
};

/// Flips a sprite. A flag whose probability is 0 is left alone.
class ProceduralSprite : public Procedural {
public:
    Ref<SpriteRenderer> Renderer;  ///< Unset: the one on this object.
    float FlipXProbability = 0;
    float FlipYProbability = 0;

    static void Describe(TypeBuilder<ProceduralSprite>& type);

    void Generate(int32_t seed, bool place) override;
};

/// Scatters particles over a rectangle around itself: a burst when it generates, and then at the system's own rate.
class ProceduralParticleSystem : public Procedural {
public:
    Ref<Corvantis::ParticleSystem> ParticleSystem;  ///< Unset: the first on this object or below it.
    int32_t Seed = 0;                               ///< Mixed into the seed that it receives.
    bool UseQuantity = false;
    Vector2 QuantityRange;  ///< The burst, cut to a whole number.
    bool UseQuantityDistribution = false;
    Curve QuantityDistribution;
    bool UseEmissionRate = false;
    Rect Bounds;  ///< In x and z, from its position.
    Vector2 HeightRange;
    Corvantis::Filters::FilterList Filters;  ///< Empty: those on this object.
    Events::Vector3Event OnEmitParticle;

    static void Describe(TypeBuilder<ProceduralParticleSystem>& type);

    void Generate(int32_t seed, bool place) override;
    void Degenerate() override;
    /// Returns how many were emitted.
    int32_t TryEmit(int32_t count);
    bool TryEmitSingle();
    virtual bool CanEmitAt(Vector3 position);
    void EmitUsingRate();

private:
    void Update() override;

    Math::Random::XXHash _hash{0};
    bool _filtersInitialized = false;
    EmitParams _emitParams;
    float _lastEmitTime = 0;
};

}
