/*
 * Samples the curve into a table on the first read and answers later reads from that table, so a
 * changed curve has no effect until Reset empties it.
 */
#include "framework/math/ScriptableCurve.h"

namespace Corvantis::Curves {

void ScriptableCurve::Describe(TypeBuilder<ScriptableCurve>& type) {
    type.Field("Curve", &ScriptableCurve::Curve).Field("LookupTableSize", &ScriptableCurve::LookupTableSize);
}

float ScriptableCurve::Evaluate(float t) {
    if (_lookup.empty()) PopulateLookupTable();
    const int size = static_cast<int>(_lookup.size());
    // With 100 entries, a t of 0.379 reads entry 37. A t of 1 would read entry 100, so it is
    // clamped to 99.
    return _lookup.at(Clamp(TruncateToInt(static_cast<float>(size) * t), 0, size - 1));
}

void ScriptableCurve::PopulateLookupTable() {
    for (int index = 0; index < LookupTableSize; ++index) {
        _lookup.push_back(Curve.Evaluate(static_cast<float>(index) / static_cast<float>(LookupTableSize)));
    }
}

}
