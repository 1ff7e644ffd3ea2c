#pragma once

#include <deque>
#include <unordered_map>

#include "platform/render/Texture.h"
#include "platform/text/ShelfPacker.h"

namespace Corvantis {

/// Copies the interface's sprites into shared pages as they are first shown, so that they can share a draw call.
class SpriteAtlas {
public:
    struct Entry {
        Texture* Page = nullptr;  ///< Null for a sprite too large to share one.
        Rect Uv;
    };

    const Entry& Find(Sprite& sprite);

private:
    struct Page {
        Page();

        Texture Picture;
        ShelfPacker Packer;
    };

    Entry Add(const PixelBuffer& pixels);

    std::deque<Page> _pages{1};
    std::unordered_map<Ref<Sprite>, Entry> _entries;
};

}
