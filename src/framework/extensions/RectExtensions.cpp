/*
 * Finds where a segment meets the outline of a rectangle by trying its edges in turn and stopping
 * at the first hit, which need not be the one nearest to the start point.
 */
#include "framework/extensions/RectExtensions.h"

namespace Corvantis::RectExtensions {

bool IntersectsWithLine(const Rect& rectangle, Vector2 lineStartPoint, Vector2 lineEndPoint, Vector2& result) {
    for (const int across : {0, 1}) {
        const int along = 1 - across;
        glm::dvec2 low(lineStartPoint), high(lineEndPoint);
        if (high[across] < low[across]) std::swap(low, high);

        for (const float edge : {rectangle.Max()[across], rectangle.Min[across]}) {
            // Passes over an edge that the segment does not reach, and a segment parallel to the
            // edge, for which the division below would be by zero.
            if (edge < low[across] || edge > high[across] || low[across] == high[across]) continue;
            // From (0, 0) to (4, 2) with an edge at x = 2 this gives 0 + 2 * 2 / 4 = 1.
            const double crossing =
                low[along] + (edge - low[across]) * (high[along] - low[along]) / (high[across] - low[across]);
            if (crossing >= rectangle.Min[along] && crossing <= rectangle.Max()[along]) {
                result[across] = edge;
                result[along] = static_cast<float>(crossing);
                return true;
            }
        }
    }
    return false;
}

}
