#pragma once

#include <span>
#include <vector>

#include "platform/math/Geometry.h"

namespace Corvantis {

struct OutlineEdge {
    Vector2 From, To;
};

/// A glyph as distances from its outline, which stay sharp at any size and give a border for free.
struct DistanceField {
    static constexpr float PixelsPerEm = 48;
    /// The distance in ems at which the values end: 0 that far outside, 255 that far inside.
    static constexpr float Range = 1.0f / 6;

    Rect Area;  ///< In ems, from the glyph's origin.
    Vector2Int Size;
    std::vector<uint8_t> Pixels;  ///< Bottom row first.

    /// The edges are in ems and form closed contours. None give an empty field.
    static DistanceField From(std::span<const OutlineEdge> outline);
};

}
