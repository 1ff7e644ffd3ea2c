#pragma once

#include "platform/particles/ParticleSystem.h"
#include "world/environment/EnvironmentState.h"

namespace Corvantis::Cameras {
class CameraController;
}

namespace Corvantis::Environment {

class EnvironmentManager;

/// Changes the live particles of a system by the pollution where each of them is: smog that thins out over clean
/// ground, say. It looks once every `UpdateInterval`, so the penalties are taken that often, not each frame.
class EnvironmentParticles : public Component {
public:
    Ref<Corvantis::ParticleSystem> ParticleSystem;  ///< Unset: the first on this object or below it.
    float UpdateInterval = 1;                       ///< Seconds of game time.
    bool PollutionAffectsSize = false;
    Curve PollutionSizeCurve;  ///< The start size, by the pollution.
    bool PollutionAffectsColor = false;
    Gradient PollutionColor;  ///< The start colour.
    bool PollutionAffectsLifetime = false;
    float PollutionLifetimePenalty = 1;  ///< Seconds taken off at each look, times the curve.
    Curve PollutionLifetimePenaltyCurve;
    bool DistanceAffectsLifetime = false;
    float DistanceLifetimePenalty = 1;
    Curve DistanceLifetimePenaltyCurve;  ///< By the distance from the camera's focus, 0 without a camera controller.

    static void Describe(TypeBuilder<EnvironmentParticles>& type);

private:
    void Start() override;
    void Update() override;

    void UpdateParticle(Particle& particle, const Ref<Cameras::CameraController>& view);

    std::vector<Particle> _particles;  ///< As many as the system may have, so that nothing is allocated later.
    float _nextUpdateTime = 0;
    Ref<EnvironmentManager> _manager;
    EnvironmentState _state;
};

}
