#pragma once

#include "platform/render/Texture.h"
#include "platform/terrain/Heightfield.h"

namespace Corvantis {

/// A kind of ground, such as sand.
struct TerrainLayer {
    Corvantis::Color Color = Color::White;
    /// A grey pattern that tiles. Mid-grey leaves the colour as it is, and lighter spots win where layers meet.
    Ref<Corvantis::Texture> Texture;

    static void Describe(TypeBuilder<TerrainLayer>& type);
};

/// The shape of a piece of ground and what covers it, with its first corner at the origin. The files are described in
/// docs/terrain.md. Changes made once a terrain uses it are not seen.
class TerrainData : public Asset {
public:
    static constexpr int32_t MaxLayers = 4;

    Vector3 Size{1};  ///< The width, the height that white stands for, and the length.
    std::vector<TerrainLayer> Layers;
    float TileSize = 8;  ///< Units after which the layers' textures repeat.
    Heightfield Heights;
    PixelBuffer Alphamap{
        {1, 1}};  ///< Red, green and blue weigh the second to the fourth layer. The first has the rest.

    static void Describe(TypeBuilder<TerrainData>& type);

    const Bounds& LocalBounds() const { return Heights.Bounds(); }
    /// In degrees, at a point given as shares of the width and the length.
    float SteepnessAt(float x, float y) const;

    int32_t AlphamapWidth() const { return Alphamap.Size().x; }
    int32_t AlphamapHeight() const { return Alphamap.Size().y; }
    int32_t AlphamapLayers() const { return static_cast<int32_t>(Layers.size()); }
    /// A layer's weight in a texel; they add up to 1. Throws std::out_of_range for an index that is out of range.
    float WeightAt(int32_t column, int32_t row, int32_t layer) const;
    /// All of them, blended between texels, at a point given as shares.
    Vector4 WeightsAt(Vector2 point) const;

private:
    void OnLoaded(const DataNode& source) override;

    std::string _heightMap, _weightMap;
};

}
