#pragma once

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "framework/Vantreel.h"

/// The game's ways of drawing from a generator. Floats come in steps of a thousandth, and seeded play depends on that.
namespace Vantreel::ZSystemRandomExtension {

/// `maxValue` is excluded.
int Range(Random& random, int minValue, int maxValue);
/// One of 1001 evenly spaced values, both ends included.
float Range(Random& random, float minValue, float maxValue);
/// From 0 to 1, both included.
float NextFloat(Random& random);
bool NextBool(Random& random);
/// In fact a point of the cube from -1.001 to 1.
Vector3 InsideUnitSphere(Random& random);
Vector3 OnUnitSphere(Random& random);

} // namespace Vantreel::ZSystemRandomExtension
