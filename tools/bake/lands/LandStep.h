#pragma once

#include "bake/Job.h"

namespace Corvantis::Bake {

/// Makes a template of the terrain, the liquids, the bounds and all that stands on the ground. The maps and meshes that
/// it names, and the level's first map of pollution, are by-products.
std::string BakeLand(Job& job);

}
