#include "platform/text/DistanceField.h"

namespace Corvantis {
namespace {

bool IsOutOfRange(float value, float from, float to) {
    return value < std::min(from, to) - DistanceField::Range || value > std::max(from, to) + DistanceField::Range;
}

/// Positive inside the outline; exact only within the field's range.
float SignedDistance(std::span<const OutlineEdge> outline, Vector2 point) {
    float nearest = Infinity;
    int winding = 0;
    for (const OutlineEdge& edge : outline) {
        const Vector2 along = edge.To - edge.From;
        const Vector2 offset = point - edge.From;
        if (!IsOutOfRange(point.x, edge.From.x, edge.To.x)) {
            const float t = Clamp01(Dot(offset, along) / std::max(LengthSquared(along), 1e-12f));
            nearest = std::min(nearest, LengthSquared(offset - along * t));
        }

        const bool rises = along.y > 0;
        const bool spansPoint = (edge.From.y <= point.y) != (edge.To.y <= point.y);
        if (spansPoint && (along.x * offset.y > along.y * offset.x) == rises) winding += rises ? 1 : -1;
    }
    return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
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
    std::vector<OutlineEdge> nearRow;
    for (int32_t y = 0; y < field.Size.y; ++y) {
        const float height = field.Area.Min.y + (static_cast<float>(y) + 0.5f) / PixelsPerEm;
        nearRow.clear();
        for (const OutlineEdge& edge : outline) {
            if (!IsOutOfRange(height, edge.From.y, edge.To.y)) nearRow.push_back(edge);
        }
        for (int32_t x = 0; x < field.Size.x; ++x) {
            const float distance =
                SignedDistance(nearRow, {field.Area.Min.x + (static_cast<float>(x) + 0.5f) / PixelsPerEm, height});
            field.Pixels.push_back(static_cast<uint8_t>(RoundToInt(InverseLerp(-Range, Range, distance) * 255)));
        }
    }
    return field;
}

}
