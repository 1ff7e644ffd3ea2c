#pragma once

#include "world/procedural/ProceduralGridData.h"

namespace Corvantis::Procedural {

/// Addresses from a box or a circle in world coordinates. Every bound is included.
struct ProceduralCellRange {
    int32_t ColMin = 0, ColMax = 0, RowMin = 0, RowMax = 0;

    static ProceduralCellRange FromBounds(const Bounds& bounds, Vector2 cellSize);
    static ProceduralCellRange FromCircle(Vector3 center, float radius, Vector2 cellSize);
    void SetFromBounds(const Bounds& bounds, Vector2 cellSize);
    void SetFromCircle(Vector3 center, float radius, Vector2 cellSize);

    bool Contains(ProceduralCellAddress address) const {
        return ColMin <= address.col && address.col <= ColMax && RowMin <= address.row && address.row <= RowMax;
    }
    /// Visits the addresses row by row, each row from its lowest column.
    void ForEach(FunctionRef<void(ProceduralCellAddress)> visit) const;
};

}
