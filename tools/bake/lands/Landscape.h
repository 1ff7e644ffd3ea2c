#pragma once

#include "bake/lands/LandSource.h"
#include "bake/lands/Outline.h"
#include "platform/terrain/Heightfield.h"

namespace Corvantis::Bake {

/// The ground that a source's shapes add up to. It is centred on the origin, and has a vertex at every whole unit.
class Landscape {
public:
    /// The heights that a terrain can have.
    static constexpr float Lowest = -4, Highest = 28;

    /// Borrows the source. Throws for one that makes no sense.
    explicit Landscape(const LandSource& source);

    int32_t Size() const { return _source.Size; }
    float HalfSize() const { return _source.Size / 2.0f; }

    float HeightAt(Vector2 point) const { return _heights.HeightAt(OnGround(point + HalfSize())); }
    /// How far the ground is below the surface of the liquids; negative on land.
    float DepthAt(Vector2 point) const;
    bool IsLavaAt(Vector2 point) const;
    /// The weights of the four layers.
    Vector4 CoverAt(Vector2 point) const;
    float PollutionAt(Vector2 point) const;

private:
    struct Stroke {
        const LandShape& Shape;
        Outline Line;
    };

    /// What a shape does at a point.
    struct Touch {
        float Strength;  ///< 1 within it, falling to 0 across its edge.
        float Index;
    };

    Touch TouchOf(const Stroke& stroke, Vector2 point) const;
    float ShapedHeightAt(Vector2 point) const;
    /// About -1..1, with features that are that many units across.
    float Noise(Vector2 point, float featureSize) const;

    const LandSource& _source;
    std::vector<Stroke> _strokes;
    Heightfield _heights;
};

}
