#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace Corvantis::Bake {

struct Corner {
    Vector3 Position;
    Vector2 Uv;  ///< Around the form, and along it from its start to its end.
    Vector3 Normal;
    Color Tint = Color::White;
};

/// Clockwise seen from outside, in the game's left-handed axes.
struct Triangle {
    std::array<Corner, 3> Corners;
    std::string Material;

    /// As long as twice the area.
    Vector3 Facing() const;
    Vector3 Centre() const;
};

/// Loose triangles. Corners in the same place count as joined.
using Surface = std::vector<Triangle>;

void Append(Surface& surface, const Surface& more);

/// Keeps the outside out, also through a reflection.
void Transform(Surface& surface, const Matrix4& matrix);

/// Rounds off every edge whose faces differ by less than `crease` degrees.
void ComputeNormals(Surface& surface, float crease);

/// Each coordinate is in -1..1, and the same for the same place and seed.
Vector3 NoiseAt(Vector3 position, uint32_t seed);

/// The lowest and the highest reach of the surface along a direction.
Vector2 Extent(const Surface& surface, Vector3 direction);

}
