/*
 * Reshapes the linear progress of a change into an eased one. Eased settles the ends and the
 * linear kind itself, and derives the rest from the one in-curve per family that EasedIn holds.
 */
#include "platform/tween/Ease.h"

#include "platform/math/Scalar.h"

namespace Corvantis {
namespace {

float Bounce(float t) {
    const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EasedIn(Ease in, float t) {
    switch (in) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
        // Bounce is an out-curve, so it is mirrored to serve as the in-curve.
        default: return 1 - Bounce(1 - t);
    }
}

}

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);

    // The kinds come in threes, and the other two are mirror images of the first.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    // The first of the three: OutCubic is 8, so its variant is 1 and this gives 7, InCubic.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EasedIn(in, t);
    if (variant == 1) return 1 - EasedIn(in, 1 - t);
    return t < 0.5f ? EasedIn(in, 2 * t) / 2 : 1 - EasedIn(in, 2 - 2 * t) / 2;
}

}
