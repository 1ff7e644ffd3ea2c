#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Corvantis {

/// What lies beyond the edges of a picture.
enum class TextureWrap { Clamp, Repeat };

/// A picture in main memory. Its rows run from the bottom up, as screen pixels and texture coordinates do.
class PixelBuffer {
public:
    static constexpr int32_t LargestSide = 8192;

    PixelBuffer() = default;
    explicit PixelBuffer(Vector2Int size, Color32 fill = {0, 0, 0, 0}) { Reset(size, fill); }

    /// Throws std::runtime_error for a damaged file.
    static PixelBuffer DecodePng(std::string_view bytes);
    std::string EncodePng() const;

    Vector2Int Size() const { return _size; }
    /// Allocates only to grow.
    void Reset(Vector2Int size, Color32 fill = {0, 0, 0, 0});

    std::span<Color32> Data() { return _pixels; }
    std::span<const Color32> Data() const { return _pixels; }
    Color32& At(int32_t x, int32_t y) { return _pixels[y * _size.x + x]; }
    Color32 At(int32_t x, int32_t y) const { return _pixels[y * _size.x + x]; }

    /// Blends the four nearest pixel centres; the picture spans 0..1. An empty picture is clear.
    Color SampleBilinear(Vector2 uv, TextureWrap wrap = TextureWrap::Clamp) const;
    /// Fills this picture with the other, scaled to fit.
    void StretchFrom(const PixelBuffer& source);
    /// Gives fully transparent pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void SpreadIntoTransparency();

private:
    Vector2Int _size;
    std::vector<Color32> _pixels;
};

}
