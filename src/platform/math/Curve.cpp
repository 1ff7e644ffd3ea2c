/*
 * Evaluates keyed curves and gradients. Both find the surrounding keys through Sample and differ
 * only in the blend they pass; they handle an empty list first, since Sample needs at least one
 * key.
 */
#include "platform/math/Curve.h"

namespace Corvantis {
namespace {

/// Blends the two keys around the time, or gives the value of the nearer end.
template <class Key, class Blend>
auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
    // Finds the first key later than the time, so the two blended keys never share a time. Where
    // keys do, the last of them wins from that time on.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (after == keys.begin()) return keys.front().Value;
    if (after == keys.end()) return keys.back().Value;
    const Key& before = after[-1];
    return blend(before, *after, InverseLerp(before.Time, after->Time, time));
}

}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    return Sample(Keys, time, [](const Key& from, const Key& to, float t) {
        const float span = to.Time - from.Time;
        const float rest = 1 - t;
        // A cubic Hermite blend; the slopes are per unit of time, hence the span. Linear(0, 0, 2,
        // 4) at 0.5 has t = 0.25 and gives 0.625 + 0.375 = 1.
        return LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t)) +
               span * t * rest * (from.OutSlope * rest - to.InSlope * t);
    });
}

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return Color::White;
    return Sample(Keys, time, [](const Key& from, const Key& to, float t) { return Lerp(from.Value, to.Value, t); });
}

}
