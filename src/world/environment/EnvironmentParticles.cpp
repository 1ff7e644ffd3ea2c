/*
 * Copies the live particles out at intervals, alters each by the pollution at its position and
 * writes the set back. Size and colour are replaced by what the curves give, so repeated looks do
 * not build up, whereas the lifetime penalties are subtracted anew every time. Without a manager
 * or a particle system Update does nothing.
 */
#include "world/environment/EnvironmentParticles.h"

#include "characters/cameras/CameraController.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Environment {

using Cameras::CameraController;

void EnvironmentParticles::Describe(TypeBuilder<EnvironmentParticles>& type) {
    type.Field("ParticleSystem", &EnvironmentParticles::ParticleSystem)
        .Field("UpdateInterval", &EnvironmentParticles::UpdateInterval)
        .Field("PollutionAffectsSize", &EnvironmentParticles::PollutionAffectsSize)
        .Field("PollutionSizeCurve", &EnvironmentParticles::PollutionSizeCurve)
        .Field("PollutionAffectsColor", &EnvironmentParticles::PollutionAffectsColor)
        .Field("PollutionColor", &EnvironmentParticles::PollutionColor)
        .Field("PollutionAffectsLifetime", &EnvironmentParticles::PollutionAffectsLifetime)
        .Field("PollutionLifetimePenalty", &EnvironmentParticles::PollutionLifetimePenalty)
        .Field("PollutionLifetimePenaltyCurve", &EnvironmentParticles::PollutionLifetimePenaltyCurve)
        .Field("DistanceAffectsLifetime", &EnvironmentParticles::DistanceAffectsLifetime)
        .Field("DistanceLifetimePenalty", &EnvironmentParticles::DistanceLifetimePenalty)
        .Field("DistanceLifetimePenaltyCurve", &EnvironmentParticles::DistanceLifetimePenaltyCurve);
}

void EnvironmentParticles::Start() {
    if (!ParticleSystem) ParticleSystem = GetComponentInChildren<Corvantis::ParticleSystem>();
    // A negative limit is taken as 0, since the conversion to an unsigned size would make it
    // enormous.
    if (ParticleSystem) _particles.assign(std::max(ParticleSystem->MaxParticles, 0), Particle{});
    _manager = EnvironmentManager::Instance();
}

void EnvironmentParticles::Update() {
    if (!_manager || !ParticleSystem || Time::Now() < _nextUpdateTime) return;

    const std::span<const Particle> live = ParticleSystem->Particles();
    // Only a system whose limit was raised since can have more; none of them may be lost.
    if (live.size() > _particles.size()) _particles.resize(live.size());
    const size_t count = live.size();
    std::copy(live.begin(), live.end(), _particles.begin());
    // Fetched once for the whole pass and handed down, and it may be null.
    const Ref<CameraController> controller = CameraController::Instance();
    for (size_t index = 0; index < count; ++index) UpdateParticle(_particles[index], controller);
    // The buffer is usually longer than the live set, and its tail holds leftovers of earlier
    // passes that must not be written back.
    ParticleSystem->SetParticles(std::span(_particles).first(count));

    _nextUpdateTime = Time::Now() + UpdateInterval;
}

void EnvironmentParticles::UpdateParticle(Particle& particle, const Ref<CameraController>& view) {
    // The map and the camera's focus are in world space, so the position of a locally simulated
    // particle is transformed first. The result serves for the lookups and is not stored in the
    // particle.
    const Vector3 position = ParticleSystem->Space == ParticleSpace::Local
                                 ? ParticleSystem->Host().TransformPoint(particle.Position)
                                 : particle.Position;
    _state = _manager->GetStateAt(position);
    if (PollutionAffectsLifetime) {
        // With a penalty of 1, a curve value of 0.5 and a look every second, a particle loses 1.5
        // seconds of life per second, its own ageing included, so 3 seconds last about 2. Halving
        // the interval doubles the penalty's share.
        particle.RemainingLifetime -=
            PollutionLifetimePenalty * PollutionLifetimePenaltyCurve.Evaluate(_state.Pollution);
    }
    if (DistanceAffectsLifetime) {
        // Without a camera controller the curve is still evaluated, at 0, so a curve that starts
        // above 0 takes its toll all the same. This penalty adds to the one for pollution.
        const float distance = view ? view->DistanceFromFocus(position) : 0;
        particle.RemainingLifetime -= DistanceLifetimePenalty * DistanceLifetimePenaltyCurve.Evaluate(distance);
    }
    // An absolute size and not a multiplier, so the size that the particle was emitted with is
    // lost.
    if (PollutionAffectsSize) particle.StartSize = PollutionSizeCurve.Evaluate(_state.Pollution);
    if (PollutionAffectsColor) particle.StartColor = Color32::From(PollutionColor.Evaluate(_state.Pollution));
}

}
