#pragma once

#include <span>

#include "platform/math/Vector.h"

namespace Corvantis {

enum class KeyBlend {
    Smooth,  ///< Cubic, and never beyond the keys: two keys in a loop swing like a pendulum.
    Linear,
};

/// The value at a time of 0..1, from at least one key of (time, x, y, z) in order of time. In a loop the last key
/// leads on to the first; otherwise they hold before and after.
Vector3 SampleKeys(std::span<const Vector4> keys, float time, bool loop, KeyBlend blend);

}
