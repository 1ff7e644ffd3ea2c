#include "platform/ui/internal/SpriteAtlas.h"

#include "platform/text/Font.h"

namespace Corvantis {
namespace {

/// The interface of a level, its sprites and the glyphs of its texts, fits on one.
constexpr Vector2Int PageSize{2048, 1280};
constexpr int32_t LargestSide = 512;
/// The edge pixels are repeated this far out, so that no neighbour shows through down to a quarter of the size.
constexpr int32_t Margin = 4;

}

SpriteAtlas::Page::Page() : Packer(PageSize) {
    Picture.Pixels.Reset(PageSize);
}

const SpriteAtlas::Entry& SpriteAtlas::Find(Sprite& sprite) {
    const auto found = _entries.find(sprite);
    return found != _entries.end() ? found->second : _entries[sprite] = Add(sprite.Pixels);
}

const SpriteAtlas::Entry& SpriteAtlas::Find(Font& font, uint32_t glyph) {
    std::unordered_map<uint32_t, Entry>& entries = _glyphs[font];
    if (const auto found = entries.find(glyph); found != entries.end()) return found->second;

    font.ImageOf(glyph);
    // Every glyph that the font has drawn comes along: most are drawn while a scene loads, for the texts that it may
    // show, and a page goes to the driver once for all that join it in a frame.
    const PixelBuffer& fields = font.Atlas();
    const auto texels = [&](Vector2 share) {
        return Vector2Int(RoundToInt(share.x * fields.Size().x), RoundToInt(share.y * fields.Size().y));
    };
    for (const auto& [id, image] : font.Images()) {
        if (entries.contains(id)) continue;
        const Vector2Int corner = texels(image.Uv.Min), size = texels(image.Uv.Size);
        PixelBuffer field(size);
        for (int32_t y = 0; y < size.y; ++y) {
            for (int32_t x = 0; x < size.x; ++x)
                field.At(x, y) = {255, 255, 255, fields.At(corner.x + x, corner.y + y).r};
        }
        entries[id] = Add(field);
    }
    return entries.at(glyph);
}

SpriteAtlas::Entry SpriteAtlas::Add(const PixelBuffer& pixels) {
    const Vector2Int size = pixels.Size();
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide) return {};

    const Vector2Int room = size + 2 * Margin;
    const auto free = _pages.back().Packer.Place(room);
    const Vector2Int corner = free ? *free : _pages.emplace_back().Packer.Place(room).value();

    Texture& page = _pages.back().Picture;
    for (int32_t y = 0; y < room.y; ++y) {
        const Color32* source = pixels.Data().data() + Clamp(y - Margin, 0, size.y - 1) * size.x;
        Color32* row = &page.Pixels.At(corner.x, corner.y + y);
        std::fill_n(row, Margin, source[0]);
        std::copy_n(source, size.x, row + Margin);
        std::fill_n(row + Margin + size.x, Margin, source[size.x - 1]);
    }
    page.ApplyRows(corner.y, room.y);
    return {&page, {Vector2(corner + Margin) / Vector2(PageSize), Vector2(size) / Vector2(PageSize)}};
}

}
