#pragma once

#include "bake/lands/Landscape.h"
#include "bake/models/Surface.h"
#include "world/paths/PathGenerators.h"

// All in world space.

namespace Corvantis::Bake {

/// Out to the horizon, with holes where there is only land or lava, in pieces of 32 units each way over the land, so
/// that a view draws only those near what it sees.
std::vector<Surface> BuildSea(const Landscape& land);
/// Empty for a land without any.
Surface BuildLava(const Landscape& land);
/// The strip of the game's path mesher along a path of the game's own resolution, on the ground or the water.
Surface BuildTrail(const Landscape& land, std::span<const Vector3> path, const Paths::PathStripSettings& settings);

/// The point on the ground, or on the liquid that covers it.
Vector3 SurfaceAt(const Landscape& land, Vector2 point);

}
