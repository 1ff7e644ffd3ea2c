/*
 * Splits a map colour into pollution by element, letting either earth or water count at a point,
 * but not both.
 */
#include "world/environment/EnvironmentState.h"

#include "world/liquids/LiquidManager.h"

namespace Corvantis::Environment {

void EnvironmentState::Set(Color color, float elevation) {
    // Stored first because `IsSolid` reads it. Terrain exactly at the liquid level counts as
    // liquid.
    Elevation = elevation;
    PollutionEarth = IsSolid() ? color.r : 0;
    PollutionAir = color.g;
    PollutionWater = IsSolid() ? 0 : color.b;
    // One of the two is 0 here; air is left out.
    Pollution = std::max(PollutionEarth, PollutionWater);
}

bool EnvironmentState::IsSolid() const {
    return Elevation > Liquids::LiquidManager::LiquidLevel;
}

float EnvironmentState::PollutionForElement(Creatures::Element element) const {
    switch (element) {
        case Creatures::Element::Air: return PollutionAir;
        case Creatures::Element::Earth: return PollutionEarth;
        case Creatures::Element::Water: return PollutionWater;
        default: return Pollution;
    }
}

}
