/*
 * Answers height and normal queries by finding the cell under a point, and then the one of its two
 * triangles that holds it. HeightAt and TriangleAt each choose the side of the diagonal, and have
 * to agree with each other and with ForEachTriangle.
 */
#include "platform/terrain/Heightfield.h"

namespace Corvantis {

Heightfield::Heightfield() : Heightfield({1, 1}, 2, {0, 0, 0, 0}) {}

// There is one cell fewer than vertices: a size of 10 at resolution 5 gives cells of 2.5. A
// resolution of 1 would divide by zero.
Heightfield::Heightfield(Vector2 size, int32_t resolution, std::vector<float> heights)
    : _resolution(resolution), _cellSize(size / static_cast<float>(resolution - 1)), _heights(std::move(heights)) {
    const auto [lowest, highest] = std::ranges::minmax(_heights);
    _bounds = Bounds::FromMinMax({0, lowest, 0}, {size.x, highest, size.y});
}

Vector3 Heightfield::VertexNormal(int32_t column, int32_t row) const {
    // At the rim, the missing neighbour is replaced by the vertex itself, which leaves a one-sided
    // slope.
    const int32_t last = _resolution - 1;
    const Vector3 alongX = Vertex(std::min(column + 1, last), row) - Vertex(std::max(column - 1, 0), row);
    const Vector3 alongZ = Vertex(column, std::min(row + 1, last)) - Vertex(column, std::max(row - 1, 0));
    return Normalized(Cross(alongZ, alongX));
}

bool Heightfield::Covers(Vector3 point) const {
    return point.x >= 0 && point.z >= 0 && point.x <= _bounds.Max().x && point.z <= _bounds.Max().z;
}

float Heightfield::HeightAt(Vector3 point) const {
    const Vector2Int cell = CellAt(point);
    const float x = Clamp01(point.x / _cellSize.x - cell.x);
    const float z = Clamp01(point.z / _cellSize.y - cell.y);
    const float first = Vertex(cell.x, cell.y).y;
    const float side = (z > x ? Vertex(cell.x, cell.y + 1) : Vertex(cell.x + 1, cell.y)).y;
    const float last = Vertex(cell.x + 1, cell.y + 1).y;
    // With x 0.25, z 0.75 and heights first 0, side 2, last 3, this gives 0 + 2 * 0.75 + 1 * 0.25
    // = 1.75. On the diagonal `side` cancels out, so both triangles agree.
    return first + (side - first) * std::max(x, z) + (last - side) * std::min(x, z);
}

Vector3 Heightfield::NormalAt(Vector3 point) const {
    // Moved into the bounds first, as TriangleAt does not clamp the position within the cell.
    return TriangleAt(_bounds.ClosestPoint(point)).Normal();
}

Vector2Int Heightfield::CellAt(Vector3 point) const {
    // The far rim belongs to the last cell: at resolution 5, a point on it yields 4 and becomes 3.
    return {Clamp(FloorToInt(point.x / _cellSize.x), 0, _resolution - 2),
            Clamp(FloorToInt(point.z / _cellSize.y), 0, _resolution - 2)};
}

Triangle Heightfield::TriangleAt(Vector3 point) const {
    const Vector2Int cell = CellAt(point);
    const Vector3 first = Vertex(cell.x, cell.y), last = Vertex(cell.x + 1, cell.y + 1);
    if (point.z / _cellSize.y - cell.y > point.x / _cellSize.x - cell.x)
        return {first, Vertex(cell.x, cell.y + 1), last};
    return {first, last, Vertex(cell.x + 1, cell.y)};
}

}
