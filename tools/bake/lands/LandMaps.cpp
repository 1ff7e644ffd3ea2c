/*
 * Draws a landscape as PNG pictures: its heights, ground cover, pollution and shore. The last
 * three share Draw, which asks a callback for the colour at the centre of each pixel. The heights
 * are sampled at whole units instead and need 16 bits, so they are encoded by a way of their own.
 * For the shore, the distance of each pixel from land is worked out beforehand over the whole
 * grid.
 */
#include "bake/lands/LandMaps.h"

#include <stb_image_write.h>

#include "platform/core/FunctionRef.h"
#include "platform/render/PixelBuffer.h"

namespace Corvantis::Bake {

namespace {

constexpr int32_t FinePixelsPerUnit = 2;
constexpr float FarthestFromLand = 16;

// The land is centred on the origin: with a half size of 64 and 2 pixels per unit, pixel 0 has its
// centre at 0.5 / 2 - 64 = -63.75.
Vector2 CentreOf(const Landscape& land, Vector2Int pixel, int32_t pixelsPerUnit) {
    return (Vector2(pixel) + 0.5f) / static_cast<float>(pixelsPerUnit) - land.HalfSize();
}

std::string Draw(const Landscape& land, int32_t pixelsPerUnit, FunctionRef<Color(Vector2, Vector2Int)> colorAt) {
    PixelBuffer picture{Vector2Int(land.Size() * pixelsPerUnit)};
    for (int32_t y = 0; y < picture.Size().y; ++y) {
        for (int32_t x = 0; x < picture.Size().x; ++x)
            picture.At(x, y) = Color32::From(colorAt(CentreOf(land, {x, y}, pixelsPerUnit), {x, y}));
    }
    return picture.EncodePng();
}

// The checksum that ends each PNG chunk, worked out bit by bit without a table.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = UINT32_MAX;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

/// The encoder knows only 8 bits. Two such channels are stored just as one of 16 is, so only the header differs.
std::string EncodeGrey16(std::span<const uint8_t> bigEndianRows, int32_t side) {
    // A PNG starts with 8 bytes of signature and 4 of length, so the type of its header chunk is
    // at 12, its data at 16 and its checksum at 29.
    constexpr size_t HeaderStart = 12, BitDepth = 24, ColorType = 25, HeaderEnd = 29;
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, side, side, 2, bigEndianRows.data(), side * 2))
        throw std::runtime_error("cannot encode the heights");
    // Turns two channels of 8 bits, grey and alpha, into a single grey one of 16.
    png[BitDepth] = 16;
    png[ColorType] = 0;
    // The checksum covers the chunk's type and data, so it must be renewed after the change,
    // highest byte first.
    const uint32_t crc = Crc32(std::string_view(png).substr(HeaderStart, HeaderEnd - HeaderStart));
    for (size_t i = 0; i < 4; ++i) png[HeaderEnd + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

/// In pixels, row by row. One sweep up and one down hand the distance on from pixel to pixel.
std::vector<float> DistancesFromLand(const Landscape& land, int32_t side) {
    // These pixels come earlier in a forward sweep, so their distances are already known; negated,
    // they come earlier in the backward one. The longer offsets such as (-2, -1), at a cost of
    // 2.236, follow slanting directions better than the eight direct neighbours alone.
    constexpr Vector2Int Behind[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-2, -1}, {2, -1}, {-1, -2}, {1, -2}};
    std::vector<float> distances(side * side);
    // Land starts at 0. Without any land the distances stay infinite, which DrawShore caps.
    for (int32_t i = 0; i < side * side; ++i)
        distances[i] = land.DepthAt(CentreOf(land, {i % side, i / side}, FinePixelsPerUnit)) < 0 ? 0 : Infinity;

    for (const int32_t way : {1, -1}) {
        for (int32_t step = 0; step < side * side; ++step) {
            const int32_t i = way > 0 ? step : side * side - 1 - step;
            for (const Vector2Int& offset : Behind) {
                const Vector2Int from = Vector2Int(i % side, i / side) + offset * way;
                if (from.x < 0 || from.y < 0 || from.x >= side || from.y >= side) continue;
                distances[i] = std::min(distances[i], distances[from.y * side + from.x] + Length(Vector2(offset)));
            }
        }
    }
    return distances;
}

}

std::string DrawHeights(const Landscape& land) {
    std::vector<uint8_t> rows;
    // One sample for each vertex, both edges included, so a size of 128 gives 129 each way. The
    // row with the highest z is written first.
    for (int32_t row = land.Size(); row >= 0; --row) {
        for (int32_t column = 0; column <= land.Size(); ++column) {
            const float height = land.HeightAt(Vector2(column, row) - land.HalfSize());
            // Lowest gives 0 and Highest 65535. A fifth of the way up gives 13107, stored as the
            // bytes 51 and 51.
            const int32_t grey = RoundToInt(InverseLerp(Landscape::Lowest, Landscape::Highest, height) * UINT16_MAX);
            rows.insert(rows.end(), {static_cast<uint8_t>(grey >> 8), static_cast<uint8_t>(grey)});
        }
    }
    return EncodeGrey16(rows, land.Size() + 1);
}

std::string DrawWeights(const Landscape& land) {
    return Draw(land, 1, [&](Vector2 point, Vector2Int) {
        const Vector4 weights = land.CoverAt(point);
        // The first of the four weights, x, is not stored.
        return Color{weights.y, weights.z, weights.w};
    });
}

std::string DrawPollution(const Landscape& land) {
    return Draw(land, FinePixelsPerUnit, [&](Vector2 point, Vector2Int) {
        const float pollution = land.PollutionAt(point);
        return Color{pollution, pollution, land.IsLavaAt(point) ? 0 : pollution};
    });
}

std::string DrawShore(const Landscape& land) {
    const int32_t side = land.Size() * FinePixelsPerUnit;
    const std::vector<float> distances = DistancesFromLand(land, side);
    return Draw(land, FinePixelsPerUnit, [&](Vector2 point, Vector2Int pixel) {
        // The sea beyond the map repeats its border, which must therefore be open sea.
        const float toBorder = land.HalfSize() - std::max(std::abs(point.x), std::abs(point.y));
        // Pixels become units, then a share of the limit: 16 pixels are 8 units and give 0.5.
        const float fromLand = distances[pixel.y * side + pixel.x] / FinePixelsPerUnit / FarthestFromLand;
        // Green moves to 1 near the border: 9 units away the distance counts in full, at 5 by
        // half, at 1 not at all. The cap keeps an infinite distance out of the blend.
        return Color{land.DepthAt(point) + 0.25f, Lerp(1, std::min(fromLand, 1.0f), (toBorder - 1) / 8), 0};
    });
}

}
