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

/// How authoring tools trace a field's contours into paths. The game carries the settings and traces nothing.
class Isolines : public Generators::Generator, public ForAuthoring {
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
};

class IsolineSettings : public Asset, public ForAuthoring {
public:
    float Threshold = 0;
    IsolineDirection Direction = IsolineDirection::Unspecified;
    int32_t MinPointsInIsoline = 3;
    float MinDistanceBetweenPoints = 1;
    Ref<Paths::Path> IsolinePathPrefab;

    static void Describe(TypeBuilder<IsolineSettings>& type);
};

}
