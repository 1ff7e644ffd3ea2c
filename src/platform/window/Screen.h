#pragma once

#include "platform/math/Vector.h"

/// The surface that the game is shown on, in pixels from the bottom left.
namespace Corvantis::Screen {

inline constexpr Vector2Int DefaultSize{1280, 720};

/// At least 1 each way.
Vector2Int Size();
inline int32_t Width() {
    return Size().x;
}
inline int32_t Height() {
    return Size().y;
}

/// For whatever owns the surface: the window, or a test.
void SetSize(Vector2Int size);

}
