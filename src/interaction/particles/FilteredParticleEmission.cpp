/*
 * Takes over emission from a particle system so that each point can be checked first. Start
 * switches the system's own emission off, and Update turns its rates into a number of particles
 * due by time and by distance. TryEmit limits that number to the room left, and TryEmitSingle
 * draws a point, asks CanEmitAt and emits there.
 */
#include "interaction/particles/FilteredParticleEmission.h"

#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvantis::Particles {

void FilteredParticleEmission::Describe(TypeBuilder<FilteredParticleEmission>& type) {
    type.Field("ParticleSystem", &FilteredParticleEmission::ParticleSystem)
        .Field("Bounds", &FilteredParticleEmission::Bounds)
        .Field("HeightRange", &FilteredParticleEmission::HeightRange)
        .Field("Filters", &FilteredParticleEmission::Filters)
        .Field("OnEmitParticle", &FilteredParticleEmission::OnEmitParticle)
        .Operation("TryEmit", &FilteredParticleEmission::TryEmit);
}

int32_t FilteredParticleEmission::TryEmit(int32_t count) {
    // With 98 of 100 particles alive, a count of 5 gives 2 attempts. A full system gives none.
    const int32_t attempts = std::min(count, ParticleSystem->MaxParticles - ParticleSystem->ParticleCount());
    int32_t emitted = 0;
    for (int32_t attempt = 0; attempt < attempts; ++attempt) emitted += TryEmitSingle();
    return emitted;
}

int32_t FilteredParticleEmission::TryEmitSingle() {
    // Bounds is flat, so its y spans the world's z. The object's rotation plays no part.
    const Vector3 offset{Random::Range(Bounds.Min.x, Bounds.Max().x), Random::Range(HeightRange),
                         Random::Range(Bounds.Min.y, Bounds.Max().y)};
    const Vector3 position = Host().Position() + offset;
    if (!CanEmitAt(position)) return 0;
    ParticleSystem->Emit(1, {.Position = position});
    OnEmitParticle.Raise(position);
    return 1;
}

bool FilteredParticleEmission::CanEmitAt(Vector3 position) {
    return Corvantis::Filters::Passes(Filters, position);
}

void FilteredParticleEmission::Awake() {
    if (!ParticleSystem) ParticleSystem = GetComponent<Corvantis::ParticleSystem>();
    if (Filters.empty()) Filters = Host().GetComponents<Corvantis::Filters::PositionFilter>();
}

void FilteredParticleEmission::Start() {
    _lastEmitTime = Time::Now();
    _lastEmitLocation = Host().Position();
    // Only the switch is turned off; Update still reads the rates.
    ParticleSystem->Emission.Enabled = false;
}

void FilteredParticleEmission::Update() {
    const ParticleEmission& emission = ParticleSystem->Emission;
    // The time moves on only when something is due, so short frames add up: at a rate of 10,
    // nothing is due until 0.1 seconds have passed.
    if (const int32_t due = FloorToInt(emission.RateOverTime.Max * (Time::Now() - _lastEmitTime)); due > 0) {
        _lastEmitTime = Time::Now();
        TryEmit(due);
    }
    const Vector3 position = Host().Position();
    // Measured in a straight line from the last place, so moving to and fro near it does not add
    // up.
    if (const int32_t due = FloorToInt(emission.RateOverDistance.Max * Distance(position, _lastEmitLocation));
        due > 0) {
        _lastEmitLocation = position;
        TryEmit(due);
    }
}

}
