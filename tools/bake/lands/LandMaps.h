#pragma once

#include "bake/lands/Landscape.h"

// Each gives a PNG file that shows the whole land from above.

namespace Corvantis::Bake {

/// Sixteen bits of grey, from the lowest height to the highest.
std::string DrawHeights(const Landscape& land);
std::string DrawWeights(const Landscape& land);
/// Earth, air and water in red, green and blue.
std::string DrawPollution(const Landscape& land);
/// For the liquids' shaders. Red is the depth, from -0.25 to 0.75; green the distance from land, up to 16.
std::string DrawShore(const Landscape& land);

}
