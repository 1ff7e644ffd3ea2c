#pragma once

#include "platform/math/Geometry.h"

namespace Corvantis::RectExtensions {

/// Whether the segment crosses an edge, and where. The edges are tried in the order right, left, top, bottom.
bool IntersectsWithLine(const Rect& rectangle, Vector2 lineStartPoint, Vector2 lineEndPoint, Vector2& result);

}
