/*
 * Converts colours between RGB, HSV and packed integers, eases one colour towards another, and
 * compares two. The hue is worked out in degrees but stored as a fraction of a turn, and the HSV
 * conversions carry alpha through unchanged. Conversions between Color and packed integers go by
 * way of Color32, with its 8 bits per channel.
 */
#include "framework/math/Colors.h"

#include "framework/math/MathUtil.h"
#include "platform/core/Time.h"

namespace Corvantis {

Colors::HsvColor Colors::HsvColor::FromColor(Color color) {
    const auto [r, g, b, alpha] = color;
    const float max = std::max({r, g, b});
    // Black has neither hue nor saturation, and would make the division by `max` below one by
    // zero.
    if (max <= 0) return {0, 0, 0, alpha};

    const float delta = max - std::min({r, g, b});
    // The largest channel picks the part of the wheel, and the difference of the other two shifts
    // the hue by up to 60 degrees either way. For (0, 1, 0.5) it is 60 * 0.5 / 1 + 120 = 150.
    // Adding 360 keeps reds that lean to blue from going negative, and greys get 0.
    const float degrees = delta <= 0 ? 0
                          : max == g ? 60 * (b - r) / delta + 120
                          : max == b ? 60 * (r - g) / delta + 240
                                     : 60 * (g - b) / delta + (b > g ? 360 : 0);
    return {degrees / 360, delta / max, max, alpha};
}

Color Colors::HsvColor::ToColor() const {
    const float hue = 360 * h, chroma = v * s, least = v - chroma;
    // Rises from `least` at 0 degrees to `v` at 60. A hue of 150 with s and v at 1 gives ramp(30)
    // = 0.5 for blue, and so (0, 1, 0.5).
    const auto ramp = [&](float degrees) { return least + chroma * degrees / 60; };
    const Vector3 rgb = s == 0       ? Vector3(v)
                        : hue < 60   ? Vector3(v, ramp(hue), least)
                        : hue < 120  ? Vector3(ramp(120 - hue), v, least)
                        : hue < 180  ? Vector3(least, v, ramp(hue - 120))
                        : hue < 240  ? Vector3(least, ramp(240 - hue), v)
                        : hue < 300  ? Vector3(ramp(hue - 240), least, v)
                        : hue <= 360 ? Vector3(v, least, ramp(360 - hue))
                                     : Vector3(0);
    return {Clamp01(rgb.x), Clamp01(rgb.y), Clamp01(rgb.z), a};
}

Colors::HsvColor& Colors::HsvColor::ScaleComponents(Vector3 scale) {
    h *= scale.x;
    s *= scale.y;
    v *= scale.z;
    return *this;
}

Color ColorUtil::SmoothDamp(Color color, Color target, Color& velocity, float smoothTime) {
    for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        // The velocity carries over from frame to frame, so the caller must hand in the same
        // variable each time.
        color.*channel = Corvantis::SmoothDamp(color.*channel, target.*channel, velocity.*channel, smoothTime, Infinity,
                                               Time::Delta());
    }
    return color;
}

Color32 ColorExtensions::ToColor32(uint32_t packed) {
    // The cast keeps the lowest 8 bits after the shift: of 0xFF336699, channel(16) is 0x33 and
    // channel(24) is 0xFF.
    const auto channel = [&](int shift) { return static_cast<uint8_t>(packed >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

Color ColorExtensions::ToColor(uint32_t packed) {
    return ToColor32(packed).ToColor();
}

uint32_t ColorExtensions::ToUint(Color32 color) {
    // Widened first because a uint8_t would be promoted to a signed int, which an alpha of 128 or
    // more overflows when shifted by 24.
    return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
}

uint32_t ColorExtensions::ToUint(Color color) {
    return ToUint(Color32::From(color));
}

bool ColorExtensions::ApproximateEquals(Color color, Color other, float tolerance) {
    return VectorExtensions::IsNearZero((color - other).ToVector(), tolerance);
}

}
