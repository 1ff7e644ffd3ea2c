#pragma once

#include "bake/Job.h"

namespace Corvantis::Bake {

/// Runs the game's own placers over every cell of a grid that stands on a level's land, and writes what they placed as
/// the grid's saved placements.
std::string BakePlacements(Job& job);

}
