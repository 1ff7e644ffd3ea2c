/*
 * Colours as floats for arithmetic and as bytes for compact storage, with conversions between them
 * and text output through fmt. Arithmetic leaves results unclamped; Color32::From brings them back
 * into range.
 */
#pragma once

#include "platform/math/Vector.h"

namespace Corvantis {

/// Channels run from 0 to 1, in the display's own (gamma) space, with straight alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Only declared here, because Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }

    // The operators treat alpha like any other channel: White + White has an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float scale) const { return {r * scale, g * scale, b * scale, a * scale}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0},
    Color::Grey{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1},
    Color::Yellow{1, 1, 0}, Color::Cyan{0, 1, 1}, Color::Magenta{1, 0, 1};

// Clamps t, so 1.5 gives exactly the end colour's blend; LerpUnclamped goes beyond it.
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// A byte for each channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    /// Clamps each channel and rounds it, halves to even.
    static Color32 From(Color color);
    // Divides by 255, not 256, so that 255 becomes exactly 1.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

}

template <>
struct fmt::formatter<Corvantis::Color> : fmt::formatter<fmt::string_view> {
    // Grey prints as RGBA(0.500, 0.500, 0.500, 1.000).
    auto format(const Corvantis::Color& c, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
    }
};
