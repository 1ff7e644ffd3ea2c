#pragma once

namespace Corvantis {

/// Smooth noise in 0..1 with about one feature a unit; 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);

}
