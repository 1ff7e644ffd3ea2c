#pragma once

#include "platform/content/Asset.h"

namespace Corvantis::Curves {

/// A curve that is shared as an asset and read from a table.
class ScriptableCurve : public Asset {
public:
    Corvantis::Curve Curve;
    int LookupTableSize = 100;  ///< At least 1.

    static void Describe(TypeBuilder<ScriptableCurve>& type);

    /// The entry at or below `t` (0..1), without interpolation.
    float Evaluate(float t);
    /// Call it after changing the curve.
    void Reset() { _lookup.clear(); }

private:
    void PopulateLookupTable();

    std::vector<float> _lookup;
};

}
