/*
 * Varies single objects from a seed: their scale and turn, the flips of a sprite, and scattered
 * particles. Each Generate hands the seed to the base class before its first draw from Random and
 * then draws in a fixed order, so adding or moving a draw changes what an existing seed yields.
 * The particle generator goes on drawing from the same Random in later frames, when Update emits
 * by rate. Targets left unset are looked up at generation and then kept.
 */
#include "world/procedural/ProceduralGenerators.h"

#include "world/ground/GroundUtil.h"
#include "world/procedural/ProceduralGrid.h"

namespace Corvantis::Procedural {

void ProceduralTransform::Describe(TypeBuilder<ProceduralTransform>& type) {
    type.Base<Procedural>()
        .Field("Transform", &ProceduralTransform::Transform)
        .Field("ApplyScale", &ProceduralTransform::ApplyScale)
        .Field("ScaleRange", &ProceduralTransform::ScaleRange)
        .Field("FlipXProbability", &ProceduralTransform::FlipXProbability)
        .Field("ApplyRotation", &ProceduralTransform::ApplyRotation)
        .Field("OrientToGround", &ProceduralTransform::OrientToGround)
        .Field("RotationXRange", &ProceduralTransform::RotationXRange)
        .Field("RotationYRange", &ProceduralTransform::RotationYRange)
        .Field("UseRotationDistribution", &ProceduralTransform::UseRotationDistribution)
        .Field("RotationYDistribution", &ProceduralTransform::RotationYDistribution);
}

void ProceduralTransform::Generate(int32_t seed, bool place) {
    Procedural::Generate(seed, place);
    if (!Transform) Transform = Host();
    SceneObject& target = *Transform;
    // Kept from the first run only. Read again later, it would already contain the previous turn,
    // and turns would pile up.
    if (!_baseRotation) _baseRotation = target.LocalRotation();

    if (ApplyScale) {
        const float scale = Random->Range(ScaleRange);
        // The flip takes a draw only if its probability is above 0, so switching it on also shifts
        // the yaw and pitch of the same seed. A scale of 1.2 that flips becomes (-1.2, 1.2, 1.2).
        const bool flip = FlipXProbability > 0 && Random->NextFloat() <= FlipXProbability;
        target.SetLocalScale({flip ? -scale : scale, scale, scale});
    }
    if (!ApplyRotation) return;
    // Yaw is drawn before pitch; swapping the two would turn every seeded object differently.
    const float yaw = UseRotationDistribution ? Random->Sample(RotationYDistribution, RotationYRange, 20)
                                              : Random->Range(RotationYRange);
    const float pitch = Random->Range(RotationXRange);
    // The parts of the quaternion are added as they are, which leaves an unturned object at exactly (pitch, yaw, 0).
    const Quaternion base = *_baseRotation;
    Quaternion turned = FromEuler(pitch + base.x, yaw + base.y, base.z);
    if (OrientToGround) {
        // The slope is read where the object stands now, so it must be in its final place before
        // it generates.
        const Vector3 normal = Ground::GroundUtil::GetNormalAt(target.Position(), 0.05f, {}, TriggerMode::Include);
        turned = LookRotation(normal) * FromEuler(-90, 0, 0) * turned;
    }
    target.SetLocalRotation(turned);
}

void ProceduralSprite::Describe(TypeBuilder<ProceduralSprite>& type) {
    type.Base<Procedural>()
        .Field("Renderer", &ProceduralSprite::Renderer)
        .Field("FlipXProbability", &ProceduralSprite::FlipXProbability)
        .Field("FlipYProbability", &ProceduralSprite::FlipYProbability);
}

// A probability of 0 takes no draw, so enabling the x flip changes which number decides the y
// flip. A renderer is needed once either probability is above 0.
void ProceduralSprite::Generate(int32_t seed, bool place) {
    Procedural::Generate(seed, place);
    if (!Renderer) Renderer = GetComponent<SpriteRenderer>();
    if (FlipXProbability > 0) Renderer->FlipX = Random->NextFloat() <= FlipXProbability;
    if (FlipYProbability > 0) Renderer->FlipY = Random->NextFloat() <= FlipYProbability;
}

void ProceduralParticleSystem::Describe(TypeBuilder<ProceduralParticleSystem>& type) {
    type.Base<Procedural>()
        .Field("ParticleSystem", &ProceduralParticleSystem::ParticleSystem)
        .Field("Seed", &ProceduralParticleSystem::Seed)
        .Field("UseQuantity", &ProceduralParticleSystem::UseQuantity)
        .Field("QuantityRange", &ProceduralParticleSystem::QuantityRange)
        .Field("UseQuantityDistribution", &ProceduralParticleSystem::UseQuantityDistribution)
        .Field("QuantityDistribution", &ProceduralParticleSystem::QuantityDistribution)
        .Field("UseEmissionRate", &ProceduralParticleSystem::UseEmissionRate)
        .Field("Bounds", &ProceduralParticleSystem::Bounds)
        .Field("HeightRange", &ProceduralParticleSystem::HeightRange)
        .Field("Filters", &ProceduralParticleSystem::Filters)
        .Field("OnEmitParticle", &ProceduralParticleSystem::OnEmitParticle)
        .Operation("TryEmit", &ProceduralParticleSystem::TryEmit)
        .Operation("EmitUsingRate", &ProceduralParticleSystem::EmitUsingRate);
}

void ProceduralParticleSystem::Generate(int32_t seed, bool place) {
    if (!ParticleSystem) ParticleSystem = GetComponentInChildren<Corvantis::ParticleSystem>(Search::IncludeInactive);
    // Systems that receive the same seed differ through their own Seed: 12 with 5 gives 9, which
    // is then hashed into the seed for the base class.
    const int32_t mixed = seed ^ Seed;
    _hash.SetSeed(mixed);
    Procedural::Generate(static_cast<int32_t>(_hash.GetHash(mixed)), place);
    // Drawn even when unused, so that the stream does not depend on the switch.
    const float quantity = UseQuantityDistribution ? Random->Sample(QuantityDistribution, QuantityRange, 20)
                                                   : Random->Range(QuantityRange);
    if (UseQuantity) {
        // Counts attempts, not particles: 3.9 gives three tries, and a rejected one is not
        // repeated. A quantity below 1 emits nothing.
        for (int32_t count = TruncateToInt(quantity); count > 0; --count) TryEmitSingle();
    }
    // Starts the rate's clock here, so that the time before this generation yields no particles.
    _lastEmitTime = Time::Now();
}

void ProceduralParticleSystem::Degenerate() {
    Procedural::Degenerate();
    if (ParticleSystem) ParticleSystem->Clear();
}

int32_t ProceduralParticleSystem::TryEmit(int32_t count) {
    int32_t emitted = 0;
    for (int32_t attempt = 0; attempt < count; ++attempt) emitted += TryEmitSingle() ? 1 : 0;
    return emitted;
}

// Draws x, z and y in the world on every attempt, even one that is then rejected. The system gets
// the point in its own space if it simulates locally, while the listeners of OnEmitParticle get
// the world position.
bool ProceduralParticleSystem::TryEmitSingle() {
    const Vector3 origin = Host().Position();
    Vector3 position;
    position.x = origin.x + Random->Range(Bounds.Min.x, Bounds.Max().x);
    position.z = origin.z + Random->Range(Bounds.Min.y, Bounds.Max().y);
    position.y = origin.y + Random->Range(HeightRange.x, HeightRange.y);
    if (!CanEmitAt(position)) return false;
    _emitParams.Position = ParticleSystem->Space == ParticleSpace::Local
                               ? ParticleSystem->Host().InverseTransformPoint(position)
                               : position;
    ParticleSystem->Emit(1, _emitParams);
    OnEmitParticle.Raise(position);
    return true;
}

bool ProceduralParticleSystem::CanEmitAt(Vector3 position) {
    if (!Grid()->IsValidPosition(position)) return false;
    if (!_filtersInitialized) {
        // Collected at the first check that passes the grid's bounds and not again, so filters
        // added to the object afterwards are not seen.
        if (Filters.empty()) Filters = Host().GetComponents<Corvantis::Filters::PositionFilter>();
        _filtersInitialized = true;
    }
    if (Filters.empty()) return true;
    const float probability = Corvantis::Filters::CombinedProbability(Filters, position);
    if (probability <= 0) return false;
    // Only a probability strictly between 0 and 1 costs a draw.
    return probability >= 1 || probability >= Random->NextFloat();
}

void ProceduralParticleSystem::EmitUsingRate() {
    const RandomFloat& rate = ParticleSystem->Emission.RateOverTime;
    const float perSecond = Random->Range(rate.Lowest(), rate.Max);
    const float now = Time::Now();
    const int32_t due = FloorToInt(perSecond * (now - _lastEmitTime));
    // Returns without moving the clock, so that short frames add up. At 10 per second, a frame of
    // 0.016 s is due 0.16 particles, which floors to 0; after seven such frames 1.12 are due and
    // one is tried.
    if (due <= 0) return;
    // Moves on even if every attempt is then rejected, so refused particles are not made up for
    // later.
    _lastEmitTime = now;
    TryEmit(due);
}

void ProceduralParticleSystem::Update() {
    // Waits for Generate, which finds the particle system and sets the clock that the rate needs.
    if (UseEmissionRate && Generated()) EmitUsingRate();
}

}
