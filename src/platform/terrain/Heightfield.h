#pragma once

#include <vector>

#include "platform/math/Triangle.h"

namespace Corvantis {

/// Ground as a square grid of heights, with its first corner at the origin. Every cell is two flat triangles that
/// meet on the diagonal from its first corner to its last. Drawing, collisions and height queries all use these
/// triangles, and so agree.
class Heightfield {
public:
    /// One flat cell of 1 by 1.
    Heightfield();
    /// `heights` holds `resolution` rows (along z) of `resolution` values (along x), which is at least 2.
    Heightfield(Vector2 size, int32_t resolution, std::vector<float> heights);

    int32_t Resolution() const { return _resolution; }
    /// From the lowest to the highest point.
    const Corvantis::Bounds& Bounds() const { return _bounds; }

    Vector3 Vertex(int32_t column, int32_t row) const {
        return {column * _cellSize.x, _heights[row * _resolution + column], row * _cellSize.y};
    }
    /// Smoothed over the neighbouring cells, for lighting.
    Vector3 VertexNormal(int32_t column, int32_t row) const;

    /// Whether the point is above or below the grid. Beyond it, the next two answer for the nearest point of the rim.
    bool Covers(Vector3 point) const;
    float HeightAt(Vector3 point) const;
    Vector3 NormalAt(Vector3 point) const;

    /// Visits the triangles that may reach into the box.
    template <class Visit>
    void ForEachTriangle(Vector3 min, Vector3 max, Visit visit) const {
        if (!_bounds.Intersects(Corvantis::Bounds::FromMinMax(min, max))) return;
        const Vector2Int first = CellAt(min), last = CellAt(max);
        for (int32_t row = first.y; row <= last.y; ++row) {
            for (int32_t column = first.x; column <= last.x; ++column) {
                const Vector3 a = Vertex(column, row), b = Vertex(column, row + 1);
                const Vector3 c = Vertex(column + 1, row + 1), d = Vertex(column + 1, row);
                if (std::max({a.y, b.y, c.y, d.y}) < min.y || std::min({a.y, b.y, c.y, d.y}) > max.y) continue;
                visit(Triangle{a, b, c});
                visit(Triangle{a, c, d});
            }
        }
    }

private:
    Vector2Int CellAt(Vector3 point) const;
    Triangle TriangleAt(Vector3 point) const;

    int32_t _resolution;
    Vector2 _cellSize;
    std::vector<float> _heights;
    Corvantis::Bounds _bounds;
};

}
