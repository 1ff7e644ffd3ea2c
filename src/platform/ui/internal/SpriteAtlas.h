#pragma once

#include <deque>
#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/text/ShelfPacker.h"

namespace Corvantis {

class Font;

/// Copies the interface's sprites, and the distance fields of the glyphs of its text, into shared pages as they are
/// first shown, so that they share draw calls and a pixel needs one look-up, whichever it shows.
class SpriteAtlas {
public:
    struct Entry {
        Texture* Page = nullptr;  ///< Null for a sprite too large to share one, and for a glyph without an image.
        Rect Uv;
    };

    const Entry& Find(Sprite& sprite);
    /// The glyph's distance field is the alpha of white.
    const Entry& Find(Font& font, uint32_t glyph);

private:
    struct Page {
        Page();

        Texture Picture;
        ShelfPacker Packer;
    };

    Entry Add(const PixelBuffer& pixels);

    std::deque<Page> _pages{1};
    std::unordered_map<Ref<Sprite>, Entry> _entries;
    std::unordered_map<Ref<Font>, std::unordered_map<uint32_t, Entry>> _glyphs;
};

}
