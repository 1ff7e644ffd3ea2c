#pragma once

#include "platform/content/Asset.h"
#include "world/filters/PositionFilter.h"
#include "world/generators/Generator.h"
#include "world/isolines/Fields.h"

namespace Corvantis::Paths {
class Path;
}

namespace Corvantis::Isolines {

/// Which way round a traced line runs. The turning ones apply to closed lines, seen from above.
enum class IsolineDirection { Unspecified, Reversed, Clockwise, Anticlockwise };

/// Samples of a field at the corners of square cells across x and z, row by row along x.
struct FieldGrid {
    Vector2 Origin;    ///< The x and z of the first sample.
    float Height = 0;  ///< The y that the samples were taken at.
    float CellSize = 1;
    int32_t Columns = 0;
    int32_t Rows = 0;
    std::vector<float> Values;

    /// Throws for a corner that the grid lacks.
    float At(int32_t column, int32_t row) const;
};

/// Over a rectangle from `origin` of at least `size`. Throws for a cell size that is not above 0 or a size that is
/// not a number, and for more than a million samples.
FieldGrid SampleField(Field& field, Vector2 origin, Vector2 size, float cellSize, float height = 0);

struct Isoline {
    std::vector<Vector3> Points;  ///< At the grid's height. A closed line does not repeat its first point.
    bool Closed = false;
};

/// How a traced line is kept.
struct IsolineOptions {
    IsolineDirection Direction = IsolineDirection::Unspecified;
    int32_t MinPointsInIsoline = 3;      ///< Fewer, after thinning, and the line is dropped.
    float MinDistanceBetweenPoints = 1;  ///< A point closer than this to the one kept before it is dropped.
};

/// The lines where the samples cross `threshold`, between corners at or above it and those below. Samples that are
/// not numbers count as below. A saddle is split by the mean of its cell's corners.
std::vector<Isoline> TraceIsolines(const FieldGrid& grid, float threshold, const IsolineOptions& options = {});

/// Traces a field's contours into paths; authoring tools run it.
class Isolines : public Generators::Generator {
public:
    Ref<FieldBehaviour> Field;
    float Threshold = 0;
    Vector2 Size{128, 128};  ///< Centred on the object.
    bool ResizeToLevel = false;
    float ResizeMargin = 32;
    float CellSize = 16;
    IsolineDirection Direction = IsolineDirection::Unspecified;
    int32_t MinPointsInIsoline = 3;
    float MinDistanceBetweenPoints = 1;
    Ref<Paths::Path> IsolinePathPrefab;
    bool UseFilters = false;
    Filters::FilterList Filters;

    static void Describe(TypeBuilder<Isolines>& type);

    /// The contours of `Field` over its area, in world space. Throws without a field.
    std::vector<Isoline> Trace() const;
};

class IsolineSettings : public Asset {
public:
    float Threshold = 0;
    IsolineDirection Direction = IsolineDirection::Unspecified;
    int32_t MinPointsInIsoline = 3;
    float MinDistanceBetweenPoints = 1;
    Ref<Paths::Path> IsolinePathPrefab;

    static void Describe(TypeBuilder<IsolineSettings>& type);
};

}
