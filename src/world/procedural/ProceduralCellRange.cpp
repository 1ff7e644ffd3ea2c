/*
 * Turns a box or a circle in world coordinates into whole-number cell addresses and walks them.
 * Each edge is divided by the cell size and rounded to the nearest address, because a cell is
 * centred on its address times the size.
 */
#include "world/procedural/ProceduralCellRange.h"

namespace Corvantis::Procedural {

ProceduralCellRange ProceduralCellRange::FromBounds(const Bounds& bounds, Vector2 cellSize) {
    ProceduralCellRange range;
    range.SetFromBounds(bounds, cellSize);
    return range;
}

ProceduralCellRange ProceduralCellRange::FromCircle(Vector3 center, float radius, Vector2 cellSize) {
    ProceduralCellRange range;
    range.SetFromCircle(center, radius, cellSize);
    return range;
}

// With cells 16 wide, a box from x -12 to 12 gives -0.75 and 0.75, hence columns -1 to 1.
void ProceduralCellRange::SetFromBounds(const Bounds& bounds, Vector2 cellSize) {
    const Vector3 min = bounds.Min(), max = bounds.Max();
    ColMin = RoundToInt(min.x / cellSize.x);
    ColMax = RoundToInt(max.x / cellSize.x);
    RowMin = RoundToInt(min.z / cellSize.y);
    RowMax = RoundToInt(max.z / cellSize.y);
}

// Takes the square around the circle, so a corner cell can lie wholly outside the radius.
void ProceduralCellRange::SetFromCircle(Vector3 center, float radius, Vector2 cellSize) {
    ColMin = RoundToInt((center.x - radius) / cellSize.x);
    ColMax = RoundToInt((center.x + radius) / cellSize.x);
    RowMin = RoundToInt((center.z - radius) / cellSize.y);
    RowMax = RoundToInt((center.z + radius) / cellSize.y);
}

void ProceduralCellRange::ForEach(FunctionRef<void(ProceduralCellAddress)> visit) const {
    // Wide counters, so that a range that ends at the largest address still ends.
    for (int64_t row = RowMin; row <= RowMax; ++row) {
        for (int64_t col = ColMin; col <= ColMax; ++col) {
            visit({static_cast<int32_t>(col), static_cast<int32_t>(row)});
        }
    }
}

}
