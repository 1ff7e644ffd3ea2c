/*
 * Holds pictures as rows of 32-bit colours from the bottom up, and converts to and from PNG, whose
 * rows run from the top down, by flipping on the way. Sampling, stretching and the filling of
 * transparent pixels all work on that one array. `StretchFrom` relies on `SampleBilinear`, which
 * in turn relies on `Wrapped` to keep its neighbours inside the picture.
 */
#include "platform/render/PixelBuffer.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "platform/core/Format.h"

namespace Corvantis {
namespace {

constexpr int Channels = sizeof(Color32);

// In C++ the remainder of a negative number is negative, hence the second step: for index -1 and
// size 4, -1 + 4 is 3, the last pixel.
int32_t Wrapped(int32_t index, int32_t size, TextureWrap wrap) {
    return wrap == TextureWrap::Clamp ? Clamp(index, 0, size - 1) : (index % size + size) % size;
}

}

PixelBuffer PixelBuffer::DecodePng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    // The header is looked at first, so that an oversized image is refused before its pixels are
    // decoded. A header that cannot be read falls through to the decoder's own failure below.
    if (stbi_info_from_memory(data, length, &width, &height, nullptr) && std::max(width, height) > LargestSide) {
        throw std::runtime_error(Format("the image is more than {0} pixels across", LargestSide));
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, length, &width, &height, nullptr, Channels), stbi_image_free);
    if (!decoded) throw std::runtime_error("the image is damaged");

    PixelBuffer picture({width, height});
    for (int32_t y = 0; y < height; ++y) {
        std::memcpy(&picture.At(0, y), decoded.get() + (height - 1 - y) * width * Channels, width * Channels);
    }
    return picture;
}

std::string PixelBuffer::EncodePng() const {
    std::string bytes;
    if (_pixels.empty()) return bytes;
    const auto append = [](void* output, void* data, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(data), size);
    };
    // The writer starts at the last row in memory, and the negative stride leads it back to the
    // first, which flips the picture without a copy.
    const Color32* topRow = &_pixels[(_size.y - 1) * _size.x];
    stbi_write_png_to_func(append, &bytes, _size.x, _size.y, Channels, topRow, -_size.x * Channels);
    return bytes;
}

void PixelBuffer::Reset(Vector2Int size, Color32 fill) {
    // A negative side becomes 0, as it would otherwise turn into a huge count of pixels.
    _size = glm::max(size, 0);
    _pixels.assign(_size.x * _size.y, fill);
}

Color PixelBuffer::SampleBilinear(Vector2 uv, TextureWrap wrap) const {
    if (_pixels.empty() || !IsFinite(uv)) return Color::Clear;
    const Vector2 inside = wrap == TextureWrap::Clamp ? glm::clamp(uv, 0.0f, 1.0f) : glm::fract(uv);
    // Pixel centres lie at halves. At width 4, u = 0.5 gives 1.5, an even blend of pixels 1 and 2;
    // u = 0 gives -0.5, whose left pixel is -1 until `Wrapped` brings it inside.
    const Vector2 point = inside * Vector2(_size) - 0.5f;
    const Vector2Int corner{FloorToInt(point.x), FloorToInt(point.y)};
    const Vector2 weight = point - Vector2(corner);
    const auto pixel = [&](int32_t right, int32_t up) {
        return At(Wrapped(corner.x + right, _size.x, wrap), Wrapped(corner.y + up, _size.y, wrap)).ToColor();
    };
    return Lerp(Lerp(pixel(0, 0), pixel(1, 0), weight.x), Lerp(pixel(0, 1), pixel(1, 1), weight.x), weight.y);
}

void PixelBuffer::SpreadIntoTransparency() {
    // Smaller mipmaps blend in pixels from further away, and those get the mean colour.
    Color sum = Color::Clear;
    // Each colour counts by its alpha, and `sum.a` gathers the total weight, by which the mean is
    // then divided.
    for (const Color32 pixel : _pixels) sum = sum + pixel.ToColor().WithAlpha(1) * pixel.ToColor().a;
    if (sum.a == 0) return;
    const Color32 mean = Color32::From(sum * (1 / sum.a));

    for (int32_t y = 0; y < _size.y; ++y) {
        for (int32_t x = 0; x < _size.x; ++x) {
            if (At(x, y).a > 0) continue;
            Color32 color = mean;
            for (const Vector2Int& step : {Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1), Vector2Int(0, -1)}) {
                const Vector2Int neighbour = glm::clamp(Vector2Int(x, y) + step, Vector2Int(), _size - 1);
                if (At(neighbour.x, neighbour.y).a > 0) color = At(neighbour.x, neighbour.y);
            }
            // Alpha stays 0, so a pixel filled here is not taken for a visible neighbour by the
            // next one.
            At(x, y) = {color.r, color.g, color.b, 0};
        }
    }
}

void PixelBuffer::StretchFrom(const PixelBuffer& source) {
    if (source._size == _size) {
        _pixels = source._pixels;
        return;
    }
    for (int32_t y = 0; y < _size.y; ++y) {
        for (int32_t x = 0; x < _size.x; ++x) {
            // Halving a width of 4, x = 0 samples at 0.5 / 2 = 0.25, which falls midway between
            // source pixels 0 and 1.
            At(x, y) = Color32::From(source.SampleBilinear((Vector2(x, y) + 0.5f) / Vector2(_size)));
        }
    }
}

}
