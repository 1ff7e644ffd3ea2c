#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector.h"

namespace Corvantis::Bake {

inline Vector3 OnGround(Vector2 point, float height = 0) {
    return {point.x, height, point.y};
}

/// A smooth line across the ground through one point or more, as short straight pieces.
class Outline {
public:
    struct Nearest {
        float Distance = Infinity;
        float Index = 0;  ///< 0 at the first of the given points, 1 at the second, and so on.
    };

    /// Throws without any points.
    Outline(std::span<const Vector2> points, bool closed);

    Nearest NearestTo(Vector2 point) const;
    bool Encloses(Vector2 point) const;
    /// Points from its start on, each in a straight line that far from the one before.
    std::vector<Vector2> Paced(float step) const;

private:
    static constexpr int PiecesPerSpan = 6;

    std::vector<Vector2> _corners;  ///< At least two. A closed line ends where it begins.
};

}
