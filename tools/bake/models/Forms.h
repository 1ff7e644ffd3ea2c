#pragma once

#include <span>

#include "bake/models/Surface.h"

/// The bare forms that models are made of, still without normals or colours.
namespace Corvantis::Bake::Forms {

/// An ellipsoid of staggered rings: 5 sides and 3 rings give an icosahedron.
Surface Blob(Vector3 radii, int sides, int rings);

Surface Box(Vector3 size, float bevel);

/// Spins (radius, height) points about y. The outside is to the right of the way that they run.
Surface Lathe(std::span<const Vector2> profile, int sides);

/// Follows (x, y, z, radius) points. Both ends are closed.
Surface Tube(std::span<const Vector4> path, int sides);

/// A two-sided strip along (x, y, z, half width) points, whose edges drop by `fold` of the half width.
Surface Leaf(std::span<const Vector4> path, float fold);

/// Gives an outline in x and y a thickness along z.
Surface Extrusion(std::span<const Vector2> outline, float depth, float bevel);

/// Cuts each stretch into `pieces` along a spline through the points.
template <class Point>
std::vector<Point> Curved(const std::vector<Point>& points, int pieces, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

}
