#pragma once

#include "framework/behaviours/EventRelays.h"
#include "framework/singleton/Singleton.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvantis::Creatures {
class Quorvel;
}

namespace Corvantis::Pools {
class PooledEffect;
}

namespace Corvantis::Scoring {

/// The level's score orbs: particles that fly to the selected creature, and give score and health when they arrive. An
/// orb's worth travels in its size.
class ScoreParticles : public Singleton::Singleton<ScoreParticles> {
public:
    Ref<Corvantis::ParticleSystem> ParticleSystem;  ///< In world space. Unset: the first on or below this object.
    bool AllowEmission = true;
    float TimeElapsedBeforeAllowingEmission = 0;  ///< Seconds of the round.
    float MaxEmitDistance = 30;                   ///< From the creature.
    Vector3 InitialPositionOffset;
    Vector3 InitialVelocity;
    Curve AccelerationForDistance;
    Curve AccelerationForLifetime;  ///< Over the share of the lifetime that is left.
    float MaxAcceleration = 1;      ///< The change of speed in a frame, however long that is.
    float MaxSpeed = 10;
    float AbsorptionDistance = 0.25f;
    Ref<Pools::PooledEffect> AbsorptionEffect;
    float AbsorptionEffectCooldown = 0.1f;  ///< Seconds of game time.
    Vector2 ScoreRange{20, 200};
    Vector2 SizeRange{0.25f, 2};
    Vector2 HealingRange{1, 5};
    Events::Vector3Event OnEmitParticle;

    static void Describe(TypeBuilder<ScoreParticles>& type);

    /// Only while the round is being played.
    void Emit(Vector3 point, int32_t score);

    float GetSizeForScore(float score) const;
    /// In steps of 10.
    int32_t GetScoreForSize(float size) const;
    int32_t GetHealingForSize(float size) const;

private:
    void Start() override;
    void Update() override;
    void Steer(Particle& orb, Vector3 toTarget) const;
    void Absorb(const Particle& orb, Creatures::Quorvel& creature);

    std::vector<Particle> _particles;
    float _nextAbsorptionEffectTime = 0;
};

/// Asks for one orb.
class EmitScoreParticle : public Component {
public:
    Ref<SceneObject> Transform;  ///< Unset: this object. Exactly at the world's origin it counts as not yet placed.
    Vector3 Offset;
    bool EmitOnEnable = true;
    int32_t Score = 50;

    static void Describe(TypeBuilder<EmitScoreParticle>& type);

    void Emit();

private:
    void OnEnable() override;
};

}
