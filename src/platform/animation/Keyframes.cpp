/*
 * Samples a curve by finding the two keys around a time and going straight between them. Smooth
 * blending adds a cubic term that vanishes at both keys and bends the line to the slope wanted at
 * each.
 */
#include "platform/animation/Keyframes.h"

namespace Corvantis {

namespace {

Vector3 ValueOf(Vector4 key) {
    return {key.y, key.z, key.w};
}

Vector3 SlopeBetween(Vector4 from, Vector4 to) {
    return to.x > from.x ? ValueOf(to - from) / (to.x - from.x) : Vector3();
}

/// The harmonic mean of the slopes on both sides, and level where the direction changes.
Vector3 SlopeAt(Vector4 before, Vector4 key, Vector4 after) {
    const Vector3 in = SlopeBetween(before, key), out = SlopeBetween(key, after);
    Vector3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. The test also keeps the divisor from being
        // 0.
        if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return slope;
}

}

Vector3 SampleKeys(std::span<const Vector4> keys, float time, bool loop, KeyBlend blend) {
    const auto count = static_cast<int32_t>(keys.size());
    const auto keyAt = [&](int32_t index) {
        if (!loop) return keys[Clamp(index, 0, count - 1)];
        // Adding two laps keeps the division from rounding a negative index towards 0. With three
        // keys, index -1 gives lap -1: the last key, one lap earlier.
        const int32_t lap = (index + 2 * count) / count - 2;
        return keys[index - lap * count] + Vector4(lap, 0, 0, 0);
    };
    const auto next = static_cast<int32_t>(std::ranges::upper_bound(keys, time, {}, [](Vector4 key) { return key.x; }) -
                                           keys.begin());
    const Vector4 from = keyAt(next - 1), to = keyAt(next);
    const float t = InverseLerp(from.x, to.x, time);
    const Vector3 straight = Lerp(ValueOf(from), ValueOf(to), t);
    if (blend == KeyBlend::Linear) return straight;

    const Vector3 slope = SlopeBetween(from, to);
    const Vector3 leaving = SlopeAt(keyAt(next - 2), from, to) - slope;
    const Vector3 arriving = SlopeAt(from, to, keyAt(next + 1)) - slope;
    return straight + (leaving * (1 - t) - arriving * t) * (t * (1 - t) * (to.x - from.x));
}

}
