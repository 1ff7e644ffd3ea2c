/*
 * Places rectangles from left to right on shelves stacked upwards, and opens a new shelf when none
 * suits; a place once given is not reused.
 */
#include "platform/text/ShelfPacker.h"

namespace Corvantis {

std::optional<Vector2Int> ShelfPacker::Place(Vector2Int size) {
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& s) {
        // A shelf 30 high takes heights from 20 to 30. Lower ones would waste too much of it.
        return size.y <= s.Height && 3 * size.y >= 2 * s.Height && s.Next.x + size.x <= _size.x;
    });
    if (shelf == _shelves.end()) {
        if (size.x > _size.x || _top + size.y > _size.y) return {};
        shelf = _shelves.insert(shelf, {{0, _top}, size.y});
        _top += size.y;
    }
    const Vector2Int corner = shelf->Next;
    shelf->Next.x += size.x;
    return corner;
}

}
