/*
 * Multiplies a particle system's authored emission by the rate that was set and a scale taken from
 * the frame rate. Awake records the authored multipliers, OnEnable measures the scale, and both
 * OnEnable and SetRate go through UpdateRate, which applies the product here and then hands the
 * rate to the children if asked.
 */
#include "interaction/particles/ParticleEmissionRate.h"

#include "framework/extensions/ObjectExtensions.h"
#include "framework/math/MathUtil.h"
#include "framework/timing/Framerate.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvantis::Particles {

void ParticleEmissionRate::Describe(TypeBuilder<ParticleEmissionRate>& type) {
    type.Field("ScaleWithFramerate", &ParticleEmissionRate::ScaleWithFramerate)
        .Field("UseFramerateRange", &ParticleEmissionRate::UseFramerateRange)
        .Field("FramerateRange", &ParticleEmissionRate::FramerateRange)
        .Field("UseFramerateScaleCurve", &ParticleEmissionRate::UseFramerateScaleCurve)
        .Field("FramerateScaleCurve", &ParticleEmissionRate::FramerateScaleCurve)
        .Field("ApplyToRateOverTime", &ParticleEmissionRate::ApplyToRateOverTime)
        .Field("ApplyToRateOverDistance", &ParticleEmissionRate::ApplyToRateOverDistance)
        .Field("ApplyToBursts", &ParticleEmissionRate::ApplyToBursts)
        .Field("ApplyToChildren", &ParticleEmissionRate::ApplyToChildren)
        .Property("Rate", &ParticleEmissionRate::Rate)
        .Operation("SetRate", &ParticleEmissionRate::SetRate);
}

// A rate set before Awake is kept, and OnEnable applies it.
void ParticleEmissionRate::SetRate(float rate) {
    _rate = rate;
    UpdateRate();
}

void ParticleEmissionRate::UpdateRate() {
    UpdateLocalRate();
    if (!ApplyToChildren) return;
    // Looked up on first use and then kept, so children added later are not reached. The check
    // below skips those that are gone.
    if (!_children) TransformExtensions::GetComponentsInDirectChildren(Host(), _children.emplace());
    for (const Ref<ParticleEmissionRate> child : *_children) {
        // Passes the rate without the frame rate scale, since each child applies its own. This
        // replaces any rate the child had.
        if (child) child->SetRate(_rate);
    }
}

void ParticleEmissionRate::Awake() {
    _particleSystem = GetComponent<ParticleSystem>();
    if (!_particleSystem) return;
    _initialRateOverTimeMultiplier = _particleSystem->Emission.RateOverTimeMultiplier;
    _initialRateOverDistanceMultiplier = _particleSystem->Emission.RateOverDistanceMultiplier;
}

void ParticleEmissionRate::OnEnable() {
    if (ScaleWithFramerate) _fpsRateScale = MeasureFramerateScale();
    UpdateRate();
}

float ParticleEmissionRate::MeasureFramerateScale() const {
    const float framerate = Framerate::FramerateManager::Instance()->Framerate();
    // In a range of 55 to 60, a frame rate of 58 gives 0.6.
    const float share = Math::MathUtil::Fraction(framerate, FramerateRange);
    if (UseFramerateScaleCurve) return FramerateScaleCurve.Evaluate(UseFramerateRange ? share : framerate);
    return UseFramerateRange ? share : 1;
}

void ParticleEmissionRate::SetLocalRate(float rate) {
    // Before it has woken it has no system, and must not take the rate for applied.
    if (!_particleSystem || Approximately(rate, _localRate)) return;
    // Starts at -1, so a first rate of 0 or 1 is not mistaken for one already applied.
    _localRate = rate;

    ParticleEmission& emission = _particleSystem->Emission;
    // Scaled from the authored value, so rates do not compound: 10 at a rate of 0.5 gives 5, and a
    // later rate of 1 gives 10 again.
    if (ApplyToRateOverTime) emission.RateOverTimeMultiplier = _initialRateOverTimeMultiplier * rate;
    if (ApplyToRateOverDistance) emission.RateOverDistanceMultiplier = _initialRateOverDistanceMultiplier * rate;
    if (!ApplyToBursts) return;
    // Copied before the first scaling, then again only if the number of bursts changes. Counts
    // edited in place are overwritten from the copy.
    if (_bursts.size() != emission.Bursts.size()) _bursts = emission.Bursts;
    for (size_t index = 0; index < _bursts.size(); ++index) emission.Bursts[index].Count = _bursts[index].Count * rate;
}

}
