/*
 * Weak fallbacks that call NotBuiltYet and return empty values; the linker prefers an ordinary
 * definition of the same function.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/BoundUtils.h"

namespace Vantreel {

[[gnu::weak]] auto BoundUtils::GetBounds(std::span<const Ref<MeshRenderer>>) -> Bounds {
    NotBuiltYet("BoundUtils::GetBounds");
    return {};
}

[[gnu::weak]] auto BoundUtils::GetBoundsPoints(const MeshRenderer&) -> std::array<Vector3, 8> {
    NotBuiltYet("BoundUtils::GetBoundsPoints");
    return {};
}

} // namespace Vantreel
