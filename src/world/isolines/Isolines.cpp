/*
 * Registers the contour settings by name, for the generator and for the asset, and brings in the
 * full Path type that the header only declares ahead.
 */
#include "world/isolines/Isolines.h"

#include "world/paths/Path.h"

namespace Corvantis::Isolines {

// Locked comes in through the base, so only the members that Isolines itself declares are listed.
void Isolines::Describe(TypeBuilder<Isolines>& type) {
    type.Base<Generator>()
        .Field("Field", &Isolines::Field)
        .Field("Threshold", &Isolines::Threshold)
        .Field("Size", &Isolines::Size)
        .Field("ResizeToLevel", &Isolines::ResizeToLevel)
        .Field("ResizeMargin", &Isolines::ResizeMargin)
        .Field("CellSize", &Isolines::CellSize)
        .Field("Direction", &Isolines::Direction)
        .Field("MinPointsInIsoline", &Isolines::MinPointsInIsoline)
        .Field("MinDistanceBetweenPoints", &Isolines::MinDistanceBetweenPoints)
        .Field("IsolinePathPrefab", &Isolines::IsolinePathPrefab)
        .Field("UseFilters", &Isolines::UseFilters)
        .Field("Filters", &Isolines::Filters);
}

// These five have twins of the same name and default in Isolines; the field, the area, the cell
// size and the filters have none here.
void IsolineSettings::Describe(TypeBuilder<IsolineSettings>& type) {
    type.Field("Threshold", &IsolineSettings::Threshold)
        .Field("Direction", &IsolineSettings::Direction)
        .Field("MinPointsInIsoline", &IsolineSettings::MinPointsInIsoline)
        .Field("MinDistanceBetweenPoints", &IsolineSettings::MinDistanceBetweenPoints)
        .Field("IsolinePathPrefab", &IsolineSettings::IsolinePathPrefab);
}

}
