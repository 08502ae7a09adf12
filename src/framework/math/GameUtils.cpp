/*
 * Lays circles out in concentric rings around the origin, and can pick a random part of that
 * layout. The subset function builds the whole layout first and then draws from it without putting
 * anything back.
 */
#include "framework/math/GameUtils.h"

#include "engine/math/Random.h"

namespace Vantreel {

std::vector<Vector3> GameUtils::GetExclusiveCircles(int circleCount, float circleRadius) {
    constexpr float FullTurn = 2.0f * Math::Pi;
    constexpr float TinyCircumference = 0.0001f;
    const float diameter = 2.0f * circleRadius;

    // Each ring lies one diameter further out than the last and holds as many circles as fit its
    // circumference: 1, then 6 (6.28 rounded down), then 12. Ten circles thus fill the rings as 1,
    // 6 and 3. A count of zero or less gives an empty list.
    std::vector<Vector3> centres;
    for (float ring = 0.0f; std::ssize(centres) < circleCount; ring += diameter) {
        const float circumference = FullTurn * ring;
        // The centre ring has no circumference, so the division would give it no slot and leave
        // the origin empty.
        const int slots = circumference <= TinyCircumference ? 1 : Math::FloorToInt(circumference / diameter);
        for (int slot = 0; slot < slots && std::ssize(centres) < circleCount; ++slot) {
            const float angle = static_cast<float>(slot) * FullTurn / static_cast<float>(slots);
            centres.emplace_back(ring * std::cos(angle), 0.0f, ring * std::sin(angle));
        }
    }
    return centres;
}

std::vector<Vector3> GameUtils::GetExclusiveCirclesRandomSubset(int circleCount, float circleRadius, int subsetCount,
                                                                std::int32_t seed) {
    if (subsetCount > circleCount) {
        throw ArgumentError(Format("A subset of {0} circles cannot be drawn from {1}.", subsetCount, circleCount));
    }
    Random random(seed);
    std::vector<Vector3> remaining = GetExclusiveCircles(circleCount, circleRadius);
    std::vector<Vector3> subset;
    while (std::ssize(subset) < subsetCount) {
        // The last one is never drawn in its place: it moves into the gap, and can be drawn from there.
        Vector3& drawn = remaining.at(random.Next(static_cast<int>(remaining.size()) - 1));
        // The centre is copied out before the last one overwrites its place. `drawn` refers into
        // `remaining`, so it must not be used after the removal.
        subset.push_back(drawn);
        drawn = remaining.back();
        remaining.pop_back();
    }
    return subset;
}

} // namespace Vantreel
