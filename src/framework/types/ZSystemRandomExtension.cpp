/*
 * Turns integer draws into floats, booleans and vectors. A float takes one draw and a vector
 * three, so adding or reordering calls shifts what a seeded generator gives afterwards.
 */
#include "framework/types/ZSystemRandomExtension.h"

namespace Vantreel::ZSystemRandomExtension {
namespace {

// One more than a thousand, because `Next` excludes its upper bound: 0 to 1000 steps give 0 to 1.
constexpr int StepCount = 1001;
constexpr float StepSize = 0.001f;

float NextCoordinate(Random& random) {
    return static_cast<float>(random.Next(-StepCount, StepCount)) * StepSize;
}

} // namespace

int Range(Random& random, int minValue, int maxValue) {
    return random.Next(minValue, maxValue);
}

float Range(Random& random, float minValue, float maxValue) {
    return (maxValue - minValue) * NextFloat(random) + minValue;
}

float NextFloat(Random& random) {
    return static_cast<float>(random.Next(0, StepCount)) * StepSize;
}

bool NextBool(Random& random) {
    return random.Next(0, 2) == 0;
}

Vector3 InsideUnitSphere(Random& random) {
    const float x = NextCoordinate(random);
    const float y = NextCoordinate(random);
    const float z = NextCoordinate(random);
    return {x, y, z};
}

Vector3 OnUnitSphere(Random& random) {
    // Directions lean towards the cube's corners, since the point comes from a cube.
    return InsideUnitSphere(random).Normalized();
}

} // namespace Vantreel::ZSystemRandomExtension
