/*
 * Loads a piece of ground from its description and answers questions about its slope and its
 * layers. OnLoaded checks the sizes and the number of layers, then fills Heights from one picture
 * and Alphamap from another. The queries read those two and take points as shares of the ground or
 * as texel indices. Both weight queries end in WeightsOf, so a single texel and a blended sample
 * follow the same rule.
 */
#include "platform/terrain/TerrainData.h"

#include <stb_image.h>

#include "platform/core/Format.h"
#include "platform/core/Service.h"

namespace Corvantis {

namespace {

constexpr int LargestHeightMap = 2049;

Heightfield LoadHeights(const AssetFile& file, Vector3 size) {
    const std::string png = file.Read();
    const auto* bytes = reinterpret_cast<const stbi_uc*>(png.data());
    const auto length = static_cast<int>(png.size());

    int width = 0, height = 0;
    // The size is checked before the pixels are decoded, so a picture that is too large is refused
    // without making room for it.
    if (!stbi_info_from_memory(bytes, length, &width, &height, nullptr)) file.Fail("not a picture");
    if (width != height || width < 2 || width > LargestHeightMap) {
        file.Fail(Format("a height map must be a square of 2 to {0} pixels", LargestHeightMap));
    }
    // One channel of 16 bits is asked for whatever the file holds. stb_image widens 8-bit values
    // so that 255 becomes 65535, and one divisor does for both depths.
    const std::unique_ptr<stbi_us, void (*)(void*)> pixels(
        stbi_load_16_from_memory(bytes, length, &width, &height, nullptr, 1), &stbi_image_free);
    if (!pixels) file.Fail("the picture is damaged");

    std::vector<float> heights;
    heights.reserve(width * height);
    // A picture is stored from the top down. Its bottom row goes first here, so it supplies the
    // first samples of the height field.
    for (int row = height - 1; row >= 0; --row) {
        for (const stbi_us pixel : std::span(pixels.get() + row * width, width))
            heights.push_back(pixel / 65535.0f * size.y);
    }
    return {{size.x, size.z}, width, std::move(heights)};
}

// The first layer gets what the others leave: with four layers, a texel of (0.5, 0.25, 0) gives
// (0.25, 0.5, 0.25, 0). Where the others add up to more than 1, it gets nothing and they are
// scaled down: (1, 1, 0) gives (0, 0.5, 0.5, 0). Channels without a layer are cleared before the
// sum, so their share falls to the first.
Vector4 WeightsOf(Color texel, int32_t layerCount) {
    Vector4 weights(0, texel.r, texel.g, texel.b);
    for (int32_t unused = layerCount; unused < TerrainData::MaxLayers; ++unused) weights[unused] = 0;
    const float total = weights.y + weights.z + weights.w;
    weights.x = std::max(1 - total, 0.0f);
    return weights / std::max(total, 1.0f);
}

}

void TerrainLayer::Describe(TypeBuilder<TerrainLayer>& type) {
    type.Field("Color", &TerrainLayer::Color).Field("Texture", &TerrainLayer::Texture);
}

void TerrainData::Describe(TypeBuilder<TerrainData>& type) {
    type.Field("Size", &TerrainData::Size)
        .Field("HeightMap", &TerrainData::_heightMap)
        .Field("WeightMap", &TerrainData::_weightMap)
        .Field("Layers", &TerrainData::Layers)
        .Field("TileSize", &TerrainData::TileSize);
}

float TerrainData::SteepnessAt(float x, float y) const {
    return Angle(Heights.NormalAt({x * Size.x, 0, y * Size.z}), Direction::Up);
}

float TerrainData::WeightAt(int32_t column, int32_t row, int32_t layer) const {
    if (column < 0 || column >= AlphamapWidth() || row < 0 || row >= AlphamapHeight() || layer < 0 ||
        layer >= AlphamapLayers()) {
        throw std::out_of_range(Format("{0} has no weight of layer {1} at {2}, {3}", ToString(), layer, column, row));
    }
    return WeightsOf(Alphamap.At(column, row).ToColor(), AlphamapLayers())[layer];
}

Vector4 TerrainData::WeightsAt(Vector2 point) const {
    return WeightsOf(Alphamap.SampleBilinear(point), AlphamapLayers());
}

void TerrainData::OnLoaded(const DataNode& source) {
    // The comparisons are negated as a whole so that a NaN fails them too. The height has no lower
    // limit but must be finite.
    if (!(Size.x > 0 && Size.z > 0 && TileSize > 0) || !IsFinite(Size)) source.Fail("the sizes must be above 0");
    if (AlphamapLayers() > MaxLayers) source["Layers"].Fail(Format("there can be {0} at most", MaxLayers));

    const ContentFiles& files = Service<ContentFiles>();
    // Without a height map the ground is flat: two by two samples at height 0, stretched over the
    // whole size.
    Heights = _heightMap.empty() ? Heightfield({Size.x, Size.z}, 2, {0, 0, 0, 0})
                                 : LoadHeights({files, _heightMap, ".png"}, Size);
    if (_weightMap.empty()) return;
    const AssetFile file(files, _weightMap, ".png");
    const std::string png = file.Read();
    try {
        Alphamap = PixelBuffer::DecodePng(png);
    } catch (const std::runtime_error& error) {
        file.Fail(error.what());
    }
}

}
