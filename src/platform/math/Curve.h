#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace Corvantis {

/// An authored function of one number: cubic between its keys, level beyond them, and 0 without any.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;
    };

    std::vector<Key> Keys;  ///< In order of time.

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
};

/// Colours blended linearly between their keys; white without any.
struct Gradient {
    struct Key {
        float Time = 0;
        Color Value;
    };

    std::vector<Key> Keys;  ///< In order of time.

    Color Evaluate(float time) const;
};

}
