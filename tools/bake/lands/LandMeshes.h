#pragma once

#include "bake/lands/Landscape.h"
#include "bake/models/Surface.h"

// All in world space.

namespace Corvantis::Bake {

/// Out to the horizon, with holes where there is only land or lava.
Surface BuildSea(const Landscape& land);
/// Empty for a land without any.
Surface BuildLava(const Landscape& land);
/// A strip just above the ground or the water. Its u is the distance along it, and its v runs across from 0 to 1.
Surface BuildTrail(const Landscape& land, const Outline& line);

/// The point on the ground, or on the liquid that covers it.
Vector3 SurfaceAt(const Landscape& land, Vector2 point);

}
