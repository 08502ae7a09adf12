/*
 * Finds the closest points of two segments as fractions from 0 at `From` to 1 at `To`. It solves
 * for the endless lines first, and pins the second fraction to an end when it falls outside.
 */
#include "engine/math/Segment.h"

namespace Engine {

std::pair<float, float> ClosestParameters(const Segment& first, const Segment& second) {
    const Vector3 d1 = first.To - first.From;
    const Vector3 d2 = second.To - second.From;
    const Vector3 offset = first.From - second.From;
    const float sqrLength1 = d1.SqrMagnitude();
    const float sqrLength2 = d2.SqrMagnitude();
    const float along1 = Vector3::Dot(d1, offset);
    const float along2 = Vector3::Dot(d2, offset);
    // Zero-length segments are handled before anything divides by their squared length.
    if (sqrLength1 <= Math::Epsilon) {
        return {0.0f, sqrLength2 <= Math::Epsilon ? 0.0f : Math::Clamp01(along2 / sqrLength2)};
    }
    const float nearestToStart2 = Math::Clamp01(-along1 / sqrLength1);
    if (sqrLength2 <= Math::Epsilon) {
        return {nearestToStart2, 0.0f};
    }
    const float alignment = Vector3::Dot(d1, d2);
    const float denominator = sqrLength1 * sqrLength2 - alignment * alignment;
    const float t1 =
        denominator != 0.0f ? Math::Clamp01((alignment * along2 - along1 * sqrLength2) / denominator) : 0.0f;
    const float t2 = (alignment * t1 + along2) / sqrLength2;
    if (t2 < 0.0f) {
        return {nearestToStart2, 0.0f};
    }
    if (t2 > 1.0f) {
        // Pinning the second point moves the best first one, so it is solved again for t2 = 1.
        return {Math::Clamp01((alignment - along1) / sqrLength1), 1.0f};
    }
    return {t1, t2};
}

} // namespace Engine
