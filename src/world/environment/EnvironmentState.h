#pragma once

#include "characters/quorvel/Element.h"
#include "platform/math/Color.h"

namespace Corvantis::Environment {

/// The world at one point. Pollution runs from 0, clean, to 1.
struct EnvironmentState {
    float Elevation = 0;       ///< Of the terrain.
    float Pollution = 0;       ///< Of the earth or of the water, whichever is there.
    float PollutionEarth = 0;  ///< 0 under a liquid.
    float PollutionAir = 0;
    float PollutionWater = 0;  ///< 0 on dry land.

    /// From a colour of the map, whose red, green and blue are earth, air and water.
    void Set(Color color, float elevation);

    bool IsSolid() const;
    bool IsLiquid() const { return !IsSolid(); }
    float PollutionForElement(Creatures::Element element) const;
};

}
