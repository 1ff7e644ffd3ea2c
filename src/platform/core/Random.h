#pragma once

#include "platform/math/Quaternion.h"

/// The one random sequence that all unseeded variety is drawn from.
///
/// C++ leaves the order of a call's arguments open, so draw each value in a statement of its own (or within braces).
namespace Corvantis::Random {

void SetSeed(int32_t seed);
/// The seed last given.
int32_t Seed();

/// In 0..1, both included.
float Value();
/// Both ends are included.
float Range(float min, float max);
/// Between x and y.
float Range(Vector2 range);
/// `max` is excluded; `min` when they are equal.
int32_t Range(int32_t min, int32_t max);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

}
