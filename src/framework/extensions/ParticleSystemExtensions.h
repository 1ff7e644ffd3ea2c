#pragma once

#include "platform/particles/ParticleSystem.h"

namespace Corvantis::ParticleSystemExtensions {

inline void SetEmissionEnabled(ParticleSystem& system, bool enabled) {
    system.Emission.Enabled = enabled;
}

/// The constant, or the top of the range.
inline float GetEmissionRateOverTime(const ParticleSystem& system) {
    return system.Emission.RateOverTime.Max;
}

/// A range stays a range, and keeps its bottom.
inline void SetEmissionRateOverTime(ParticleSystem& system, float emissionRate) {
    system.Emission.RateOverTime.Max = emissionRate;
}

/// One colour for all, even where two were blended.
inline void SetStartColor(ParticleSystem& system, Color color) {
    system.StartColor = color;
    system.OtherStartColor.reset();
}

}
