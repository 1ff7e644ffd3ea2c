/*
 * Computes gradient noise without a stored table: a hash gives each whole-numbered corner of a
 * grid one of eight unit gradients, and a point blends the contributions of the four corners
 * around it.
 */
#include "platform/math/Noise.h"

#include "platform/math/Vector.h"

namespace Corvantis {
namespace {

Vector2 GradientAt(uint32_t column, uint32_t row) {
    constexpr float diagonal = 0.70710678f;
    static constexpr Vector2 gradients[] = {{1, 0},  {diagonal, diagonal},   {0, 1},  {-diagonal, diagonal},
                                            {-1, 0}, {-diagonal, -diagonal}, {0, -1}, {diagonal, -diagonal}};
    uint32_t hash = column * 0x9E3779B1u + row * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    return gradients[hash >> 29];
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}

float PerlinNoise(float x, float y) {
    if (!IsFinite(Vector2(x, y))) return 0.5f;
    // Unsigned, so that the step to the corner right of or above the largest integer wraps instead
    // of overflowing.
    const auto column = static_cast<uint32_t>(FloorToInt(x)), row = static_cast<uint32_t>(FloorToInt(y));
    const Vector2 inCell = glm::fract(Vector2(x, y));
    const auto corner = [&](uint32_t right, uint32_t up) {
        return Dot(GradientAt(column + right, row + up), inCell - Vector2(right, up));
    };
    const float across = Fade(inCell.x);
    const float noise =
        Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across), Fade(inCell.y));
    // Amid a cell the blend reaches at most 0.7071, which this factor turns into 0.5.
    return Clamp01(0.5f + noise * 0.70710678f);
}

}
