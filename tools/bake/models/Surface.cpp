/*
 * Does the geometry on loose triangles: joining, transforming, smoothing, measuring and noise. No
 * connections are stored, so smoothing and noise both find shared corners by rounding positions to
 * a grid. Smoothing takes two passes, one to gather the faces at each place and one to sum those
 * that agree.
 */
#include "bake/models/Surface.h"

#include <map>

namespace Corvantis::Bake {

namespace {

using Place = std::array<int32_t, 3>;

// Rounds to the nearest 1/2048 of a unit, so 1 and 1.0001 both land in cell 2048 and tiny float
// differences do not split a corner.
Place PlaceOf(Vector3 position) {
    constexpr float CellsPerUnit = 2048;
    position *= CellsPerUnit;
    return {RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z)};
}

}

Vector3 Triangle::Facing() const {
    return Cross(Corners[1].Position - Corners[0].Position, Corners[2].Position - Corners[0].Position);
}

Vector3 Triangle::Centre() const {
    return (Corners[0].Position + Corners[1].Position + Corners[2].Position) / 3.0f;
}

void Append(Surface& surface, const Surface& more) {
    surface.insert(surface.end(), more.begin(), more.end());
}

void Transform(Surface& surface, const Matrix4& matrix) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool reflects = glm::determinant(matrix) < 0;
    for (Triangle& triangle : surface) {
        for (Corner& corner : triangle.Corners) {
            corner.Position = matrix * Vector4(corner.Position, 1);
            corner.Normal = Normalized(normalMatrix * corner.Normal);
        }
        // A reflection reverses the winding, and swapping two corners restores it.
        if (reflects) std::swap(triangle.Corners[1], triangle.Corners[2]);
    }
}

void ComputeNormals(Surface& surface, float crease) {
    // Faces are weighted by their angle at the corner, so the way a quad is split makes no difference.
    std::map<Place, std::vector<std::pair<Vector3, float>>> facesAt;
    for (const Triangle& triangle : surface) {
        for (size_t i = 0; i < 3; ++i) {
            const auto& corners = triangle.Corners;
            const Vector3 here = corners[i].Position;
            const float angle = Angle(Normalized(corners[(i + 1) % 3].Position - here),
                                      Normalized(corners[(i + 2) % 3].Position - here));
            facesAt[PlaceOf(here)].emplace_back(glm::normalize(triangle.Facing()), std::max(angle, 1.0f));
        }
    }

    // A crease of 60 gives about 0.5, so faces at right angles, with a dot product of 0, keep a
    // hard edge. The small allowance lets a face agree with itself and with coplanar ones despite
    // rounding, even at crease 0.
    const float leastAgreement = std::cos(crease * DegreesToRadians) - 1e-4f;
    for (Triangle& triangle : surface) {
        const Vector3 own = glm::normalize(triangle.Facing());
        for (Corner& corner : triangle.Corners) {
            Vector3 sum;
            for (const auto& [normal, weight] : facesAt[PlaceOf(corner.Position)]) {
                if (Dot(normal, own) >= leastAgreement) sum += normal * weight;
            }
            corner.Normal = Normalized(sum);
        }
    }
}

// The three cells are stirred into the seed first, then three values are drawn. The top 24 bits
// divided by 2^23, less 1, give -1 up to just below 1.
Vector3 NoiseAt(Vector3 position, uint32_t seed) {
    const auto next = [&seed](int32_t ingredient) {
        seed = (seed ^ static_cast<uint32_t>(ingredient)) * 0x9E3779B1u + 0x7F4A7C15u;
        seed ^= seed >> 15;
        return static_cast<float>(seed >> 8) / (1 << 23) - 1;
    };
    for (int32_t cell : PlaceOf(position)) next(cell);
    return {next(1), next(2), next(3)};
}

// An empty surface gives (Infinity, -Infinity).
Vector2 Extent(const Surface& surface, Vector3 direction) {
    Vector2 extent(Infinity, -Infinity);
    for (const Triangle& triangle : surface) {
        for (const Corner& corner : triangle.Corners) {
            const float reach = Dot(corner.Position, direction);
            extent = {std::min(extent.x, reach), std::max(extent.y, reach)};
        }
    }
    return extent;
}

}
