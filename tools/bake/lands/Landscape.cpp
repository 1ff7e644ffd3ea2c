/*
 * Samples a source's shapes into a grid of heights, then answers questions about single points.
 * The constructor outlines the shapes and bakes the heights once, while lava, cover and pollution
 * are worked out from the strokes on each call. Heights, paint and pollution blend the strokes in
 * the source's order, so reordering the shapes changes the land.
 */
#include "bake/lands/Landscape.h"

#include "platform/math/Noise.h"
#include "world/liquids/LiquidManager.h"

namespace Corvantis::Bake {

namespace {

float Ramp(float from, float to, float value) {
    return glm::smoothstep(from, to, value);
}

// Blends of these one-layer weights still add up to 1.
Vector4 Only(Cover cover) {
    Vector4 weights(0);
    weights[static_cast<int>(cover)] = 1;
    return weights;
}

float Combine(HeightMode mode, float ground, float height) {
    switch (mode) {
        case HeightMode::Raise: return std::max(ground, height);
        case HeightMode::Lower: return std::min(ground, height);
        case HeightMode::Add: return ground + height;
        default: return height;
    }
}

}

Landscape::Landscape(const LandSource& source) : _source(source) {
    if (Size() < 16 || Size() > 512 || Size() % 8 != 0)
        throw std::runtime_error("the size must be 16 to 512, in eights");
    // Each stroke refers to a shape in the source, which must therefore outlive the landscape. The
    // strokes must be ready before the heights are sampled below.
    for (const LandShape& shape : source.Shapes) _strokes.push_back({shape, Outline(shape.Points, shape.Fill)});

    std::vector<float> heights;
    for (int32_t row = 0; row <= Size(); ++row) {
        for (int32_t column = 0; column <= Size(); ++column)
            heights.push_back(ShapedHeightAt(Vector2(column, row) - HalfSize()));
    }
    _heights = Heightfield(Vector2(Size()), Size() + 1, std::move(heights));
}

// The seed shifts the sample along x, and only its low eight bits count: seeds 1 and 257 give the
// same land. The second, finer layer swaps the axes.
float Landscape::Noise(Vector2 point, float featureSize) const {
    const Vector2 at = point / featureSize + Vector2(100.3f + 17 * (_source.Seed & 0xFF), 200.7f);
    return 2.4f * (PerlinNoise(at.x, at.y) - 0.5f) + 1.1f * (PerlinNoise(at.y * 2.1f, at.x * 2.1f) - 0.5f);
}

// Measures how far the point is outside the shape, where the inside of a filled one is negative.
// With a radius of 3, an edge of 2 and no wobble, a point 4 from an unfilled line is 1 outside and
// gets a strength of 0.5. The least edge of 0.01 keeps the ramp from having no width.
Landscape::Touch Landscape::TouchOf(const Stroke& stroke, Vector2 point) const {
    const LandShape& shape = stroke.Shape;
    const Outline::Nearest nearest = stroke.Line.NearestTo(point);
    float outside = shape.Fill && stroke.Line.Encloses(point) ? -nearest.Distance : nearest.Distance;
    outside -= shape.Radius.At(nearest.Index);
    if (shape.Wobble != 0) outside += shape.Wobble * Noise(point, 9);
    return {1 - Ramp(0, std::max(shape.Edge, 0.01f), outside), nearest.Index};
}

// On ground at 2, a Raise to 10 with a strength of 0.5 gives 6. Only the final height is clamped,
// so shapes can pass the limits on the way.
float Landscape::ShapedHeightAt(Vector2 point) const {
    float ground = _source.SeaFloor;
    for (const Stroke& stroke : _strokes) {
        const LandShape& shape = stroke.Shape;
        if (!shape.Height) continue;
        const Touch touch = TouchOf(stroke, point);
        const float height = shape.Height->At(touch.Index) + shape.Hills * Noise(point, 13);
        ground = Lerp(ground, Combine(shape.Mode, ground, height), touch.Strength);
    }
    return Clamp(ground, Lowest, Highest);
}

float Landscape::DepthAt(Vector2 point) const {
    return Liquids::LiquidManager::LiquidLevel - HeightAt(point);
}

bool Landscape::IsLavaAt(Vector2 point) const {
    return std::ranges::any_of(
        _strokes, [&](const Stroke& stroke) { return stroke.Shape.Lava && TouchOf(stroke, point).Strength > 0; });
}

Vector4 Landscape::CoverAt(Vector2 point) const {
    const float aboveBeach = HeightAt(point) - _source.BeachHeight + 0.15f * Noise(point, 5);
    Vector4 weights = Lerp(Only(Cover::Sand), Only(Cover::Grass), Ramp(-0.2f, 0.2f, aboveBeach));

    const Vector2 east(0.5f, 0), north(0, 0.5f);
    // The samples are one unit apart, so the rise is the gradient itself: 1 along one axis is 45
    // degrees.
    const Vector2 rise(HeightAt(point + east) - HeightAt(point - east),
                       HeightAt(point + north) - HeightAt(point - north));
    const float slope = std::atan(Length(rise)) * RadiansToDegrees;
    weights = Lerp(weights, Only(Cover::Rock), Ramp(_source.RockSlope - 8, _source.RockSlope + 8, slope));

    // Paint comes last, so at full strength it hides rock, grass and sand alike.
    for (const Stroke& stroke : _strokes) {
        if (stroke.Shape.Paint) weights = Lerp(weights, Only(*stroke.Shape.Paint), TouchOf(stroke, point).Strength);
    }
    return weights;
}

float Landscape::PollutionAt(Vector2 point) const {
    float pollution = 0;
    for (const Stroke& stroke : _strokes) {
        if (stroke.Shape.Pollution)
            pollution = Lerp(pollution, *stroke.Shape.Pollution, TouchOf(stroke, point).Strength);
    }
    // The sea beyond the map repeats its border.
    return pollution * Ramp(1, 4, HalfSize() - std::max(std::abs(point.x), std::abs(point.y)));
}

}
