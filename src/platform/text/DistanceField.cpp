#include "platform/text/DistanceField.h"

namespace Corvantis {
namespace {

bool IsOutOfRange(float value, float from, float to) {
    return value < std::min(from, to) - DistanceField::Range || value > std::max(from, to) + DistanceField::Range;
}

/// The squared distances to an edge of one row of pixels, each kept where it is the nearest so far. Pixels across
/// which the edge is out of range are left alone.
void Approach(const OutlineEdge& edge, float height, std::span<const float> across, std::span<float> nearest) {
    const auto first = std::ranges::lower_bound(across, std::min(edge.From.x, edge.To.x) - DistanceField::Range);
    const auto last = std::upper_bound(first, across.end(), std::max(edge.From.x, edge.To.x) + DistanceField::Range);
    const Vector2 along = edge.To - edge.From;
    const float lengthSquared = std::max(LengthSquared(along), 1e-12f);
    for (auto x = first; x != last; ++x) {
        const Vector2 offset = Vector2(*x, height) - edge.From;
        const float t = Clamp01(Dot(offset, along) / lengthSquared);
        float& distance = nearest[x - across.begin()];
        distance = std::min(distance, LengthSquared(offset - along * t));
    }
}

/// Counts the edge for the pixels of a row to its left, if it crosses the row.
void Wind(const OutlineEdge& edge, float height, std::span<const float> across, std::span<int32_t> winding) {
    if ((edge.From.y <= height) == (edge.To.y <= height)) return;
    const Vector2 along = edge.To - edge.From;
    const bool rises = along.y > 0;
    const float offsetY = height - edge.From.y;
    for (size_t x = 0; x < across.size(); ++x) {
        if ((along.x * offsetY > along.y * (across[x] - edge.From.x)) == rises) winding[x] += rises ? 1 : -1;
    }
}

}

DistanceField DistanceField::From(std::span<const OutlineEdge> outline) {
    if (outline.empty()) return {};
    Vector2 min(Infinity), max(-Infinity);
    for (const OutlineEdge& edge : outline) {
        min = glm::min(min, edge.From);
        max = glm::max(max, edge.From);
    }

    DistanceField field;
    const Vector2 extent = (max - min + 2 * Range) * PixelsPerEm;
    field.Size = {CeilToInt(extent.x), CeilToInt(extent.y)};
    field.Area = {min - Range, Vector2(field.Size) / PixelsPerEm};
    field.Pixels.reserve(field.Size.x * field.Size.y);

    // Each edge reaches only the pixels near it, so it visits those alone, row by row; the centres of the columns
    // rise from left to right.
    std::vector<float> across(field.Size.x);
    for (int32_t x = 0; x < field.Size.x; ++x) {
        across[x] = field.Area.Min.x + (static_cast<float>(x) + 0.5f) / PixelsPerEm;
    }
    std::vector<float> nearest(field.Size.x);
    std::vector<int32_t> winding(field.Size.x);
    for (int32_t y = 0; y < field.Size.y; ++y) {
        const float height = field.Area.Min.y + (static_cast<float>(y) + 0.5f) / PixelsPerEm;
        std::ranges::fill(nearest, Infinity);
        std::ranges::fill(winding, 0);
        for (const OutlineEdge& edge : outline) {
            if (IsOutOfRange(height, edge.From.y, edge.To.y)) continue;
            Approach(edge, height, across, nearest);
            Wind(edge, height, across, winding);
        }
        // Positive inside the outline; exact only within the field's range.
        for (int32_t x = 0; x < field.Size.x; ++x) {
            const float distance = winding[x] != 0 ? std::sqrt(nearest[x]) : -std::sqrt(nearest[x]);
            field.Pixels.push_back(static_cast<uint8_t>(RoundToInt(InverseLerp(-Range, Range, distance) * 255)));
        }
    }
    return field;
}

}
