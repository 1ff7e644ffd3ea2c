#pragma once

#include "platform/math/Curve.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class ParticleSystem;
}

namespace Corvantis::Particles {

/// Scales the emission of the particle system beside it by a rate that code sets, and thins it on a slow device. The
/// frame rate is read each time that it is enabled.
class ParticleEmissionRate : public Component {
public:
    bool ScaleWithFramerate = true;
    bool UseFramerateRange = true;
    Vector2 FramerateRange{55, 60};  ///< From no emission to all of it.
    bool UseFramerateScaleCurve = false;
    Curve FramerateScaleCurve;  ///< Over the place in the range, or without one over the frame rate itself.
    bool ApplyToRateOverTime = true;
    bool ApplyToRateOverDistance = false;
    bool ApplyToBursts = true;
    bool ApplyToChildren = false;  ///< Passes the rate on to those on the direct children.

    static void Describe(TypeBuilder<ParticleEmissionRate>& type);

    float Rate() const { return _rate; }
    void SetRate(float rate);
    void UpdateRate();
    void UpdateLocalRate() { SetLocalRate(_rate * _fpsRateScale); }

private:
    void Awake() override;
    void OnEnable() override;
    float MeasureFramerateScale() const;
    void SetLocalRate(float rate);

    Ref<ParticleSystem> _particleSystem;
    float _initialRateOverTimeMultiplier = 1;
    float _initialRateOverDistanceMultiplier = 1;
    std::vector<ParticleBurst> _bursts;  ///< As authored.
    float _rate = 1;
    float _fpsRateScale = 1;
    float _localRate = -1;  ///< As last applied.
    std::optional<std::vector<Ref<ParticleEmissionRate>>> _children;
};

}
