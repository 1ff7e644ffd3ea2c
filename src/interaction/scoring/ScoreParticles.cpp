/*
 * Emits score orbs, steers them to the selected creature and pays out score and health on arrival.
 * `Emit` turns a score into a particle size, and `Absorb` turns the size back into score and
 * healing, so no other record of an orb is kept. Each `Update` copies the particles out, steers or
 * marks them, writes them back and then pays for the marked ones. `EmitScoreParticle` requests an
 * orb from a place in the scene.
 */
#include "interaction/scoring/ScoreParticles.h"

#include "characters/quorvel/Quorvel.h"
#include "characters/quorvel/QuorvelManager.h"
#include "framework/math/MathUtil.h"
#include "framework/pools/ObjectPool.h"
#include "gameflow/gameplay/GameplayManager.h"
#include "interaction/damage/Damageable.h"

namespace Corvantis::Scoring {

namespace {

float Remap(float value, Vector2 from, Vector2 to) {
    return Lerp(to.x, to.y, Math::MathUtil::Fraction(value, from));
}

}

void ScoreParticles::Describe(TypeBuilder<ScoreParticles>& type) {
    type.Field("ParticleSystem", &ScoreParticles::ParticleSystem)
        .Field("AllowEmission", &ScoreParticles::AllowEmission)
        .Field("TimeElapsedBeforeAllowingEmission", &ScoreParticles::TimeElapsedBeforeAllowingEmission)
        .Field("MaxEmitDistance", &ScoreParticles::MaxEmitDistance)
        .Field("InitialPositionOffset", &ScoreParticles::InitialPositionOffset)
        .Field("InitialVelocity", &ScoreParticles::InitialVelocity)
        .Field("AccelerationForDistance", &ScoreParticles::AccelerationForDistance)
        .Field("AccelerationForLifetime", &ScoreParticles::AccelerationForLifetime)
        .Field("MaxAcceleration", &ScoreParticles::MaxAcceleration)
        .Field("MaxSpeed", &ScoreParticles::MaxSpeed)
        .Field("AbsorptionDistance", &ScoreParticles::AbsorptionDistance)
        .Field("AbsorptionEffect", &ScoreParticles::AbsorptionEffect)
        .Field("AbsorptionEffectCooldown", &ScoreParticles::AbsorptionEffectCooldown)
        .Field("ScoreRange", &ScoreParticles::ScoreRange)
        .Field("SizeRange", &ScoreParticles::SizeRange)
        .Field("HealingRange", &ScoreParticles::HealingRange)
        .Field("OnEmitParticle", &ScoreParticles::OnEmitParticle);
}

void ScoreParticles::Emit(Vector3 point, int32_t score) {
    const auto round = Gameplay::GameplayManager::CurrentRound();
    if (!AllowEmission || !round || !round->IsPlaying() || round->TimeElapsed() < TimeElapsedBeforeAllowingEmission)
        return;
    const auto creature = Creatures::QuorvelManager::Current();
    // Measured from the point as given, before the offset is added. An orb refused here is not
    // made up for, so its score is lost.
    if (!creature || Distance(point, creature->Origin->Position()) > MaxEmitDistance) return;

    ParticleSystem->Emit(1,
                         {point + InitialPositionOffset, InitialVelocity, GetSizeForScore(static_cast<float>(score))});
    // Listeners get the point without the offset, after the orb has been emitted.
    OnEmitParticle.Raise(point);
}

float ScoreParticles::GetSizeForScore(float score) const {
    // With the default ranges, a score of 50 lies 30/180 of the way along and gives a size of
    // about 0.54.
    return Remap(score, ScoreRange, SizeRange);
}

int32_t ScoreParticles::GetScoreForSize(float size) const {
    // The inverse of `GetSizeForScore`, rounded to tens: 50 comes back as 50, but 57 becomes 5.7,
    // then 6, then 60. Changing a range while orbs are in flight changes what they are worth.
    return RoundToInt(Remap(size, SizeRange, ScoreRange) * 0.1f) * 10;
}

int32_t ScoreParticles::GetHealingForSize(float size) const {
    // The default size for a score of 50 heals 1 + 4 × 30/180, about 1.67, which rounds to 2.
    return RoundToInt(Remap(size, SizeRange, HealingRange));
}

void ScoreParticles::Start() {
    if (!ParticleSystem) ParticleSystem = GetComponentInChildren<Corvantis::ParticleSystem>();
    // Turns off the system's own emission, since its particles would be paid out as orbs too.
    ParticleSystem->Emission.Enabled = false;
    // A negative maximum would turn into a huge unsigned size and make `reserve` throw.
    _particles.reserve(std::max(ParticleSystem->MaxParticles, 0));
}

void ScoreParticles::Update() {
    const auto creature = Creatures::QuorvelManager::Current();
    // Without a creature the orbs are neither steered nor absorbed, and keep the velocity they
    // last had.
    if (!creature) return;

    // Works on a copy whose storage is reused from frame to frame; nothing changes in the system
    // until the copy is written back.
    _particles.assign(ParticleSystem->Particles().begin(), ParticleSystem->Particles().end());
    const Vector3 target = creature->Origin->Position();
    for (Particle& orb : _particles) {
        if (Distance(target, orb.Position) <= AbsorptionDistance) {
            // Serves as the mark for both sides: the system drops the orb, and the loop below pays
            // for it.
            orb.RemainingLifetime = 0;
        } else {
            Steer(orb, target - orb.Position);
        }
    }
    // The orbs leave the system before they pay: so each pays once, even in a pause, and paying may emit new ones.
    ParticleSystem->SetParticles(_particles);
    // An emission set off by a payment goes to the system and not into this list, so the iteration
    // stays valid.
    for (const Particle& orb : _particles) {
        if (orb.RemainingLifetime <= 0) Absorb(orb, *creature);
    }
}

void ScoreParticles::Steer(Particle& orb, Vector3 toTarget) const {
    // The second curve is read at the share of the longest start lifetime: 2 s left of 5 s reads
    // it at 0.4. That maximum must be above zero.
    const float acceleration =
        AccelerationForDistance.Evaluate(Length(toTarget)) * MaxAcceleration *
        AccelerationForLifetime.Evaluate(orb.RemainingLifetime / ParticleSystem->StartLifetime.Max);
    // The limit applies to the sum, so an orb at speed 9 that gains 3 in its own direction ends at
    // 10 by default.
    orb.Velocity = ClampLength(orb.Velocity + Normalized(toTarget) * acceleration, MaxSpeed);
}

void ScoreParticles::Absorb(const Particle& orb, Creatures::Quorvel& creature) {
    // The cooldown limits the effect alone. Two orbs absorbed in one frame show one effect, but
    // both pay.
    if (Time::Now() >= _nextAbsorptionEffectTime) {
        Pools::ObjectPool::GetEffectAt(AbsorptionEffect, creature.Host(), creature.Host(), true);
        _nextAbsorptionEffectTime = Time::Now() + AbsorptionEffectCooldown;
    }
    // Uses the size at emission, as the current size may change over a particle's life. Without a
    // player the score is dropped, but the creature is still healed.
    if (const auto player = Gameplay::GameplayRound::Player()) player->AddScore(GetScoreForSize(orb.StartSize));
    creature.Damageable->Heal(static_cast<float>(GetHealingForSize(orb.StartSize)));
}

void EmitScoreParticle::Describe(TypeBuilder<EmitScoreParticle>& type) {
    type.Field("Transform", &EmitScoreParticle::Transform)
        .Field("Offset", &EmitScoreParticle::Offset)
        .Field("EmitOnEnable", &EmitScoreParticle::EmitOnEnable)
        .Field("Score", &EmitScoreParticle::Score)
        .Operation("Emit", &EmitScoreParticle::Emit);
}

void EmitScoreParticle::Emit() {
    const Vector3 position = (Transform ? *Transform : Host()).Position();
    const auto orbs = ScoreParticles::Instance();
    // The origin test comes before the offset is added, so that an offset cannot hide an object
    // that is not yet placed.
    if (orbs && position != Vector3()) orbs->Emit(position + Offset, Score);
}

void EmitScoreParticle::OnEnable() {
    if (EmitOnEnable) Emit();
}

}
