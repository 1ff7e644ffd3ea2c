#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vector.h"

namespace Corvantis {

/// Finds room for rectangles in a larger one, side by side in rows of like height.
class ShelfPacker {
public:
    explicit ShelfPacker(Vector2Int size) : _size(size) {}

    /// The bottom left corner; none when there is no room left.
    std::optional<Vector2Int> Place(Vector2Int size);

private:
    struct Shelf {
        Vector2Int Next;
        int32_t Height = 0;
    };

    Vector2Int _size;
    int32_t _top = 0;
    std::vector<Shelf> _shelves;
};

}
