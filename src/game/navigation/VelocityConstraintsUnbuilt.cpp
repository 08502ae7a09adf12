/*
 * Gives weak definitions of VelocityConstraints members, each of which hands its own name to
 * NotBuiltYet. Where a strong definition of the same member is linked in, the linker takes that
 * one instead, so both can stand in one program without a clash.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/navigation/VelocityConstraints.h"

namespace Vantreel {

[[gnu::weak]] VelocityConstraints::VelocityConstraints() {
    NotBuiltYet("VelocityConstraints::VelocityConstraints");
}

[[gnu::weak]] void VelocityConstraints::Reset(Vector2) {
    NotBuiltYet("VelocityConstraints::Reset");
}

[[gnu::weak]] void VelocityConstraints::AddWall(const Wall&, float) {
    NotBuiltYet("VelocityConstraints::AddWall");
}

[[gnu::weak]] void VelocityConstraints::AddNeighbour(const Neighbour&, float) {
    NotBuiltYet("VelocityConstraints::AddNeighbour");
}

[[gnu::weak]] auto VelocityConstraints::Solve(Vector2, float) -> Vector2 {
    NotBuiltYet("VelocityConstraints::Solve");
    return {};
}

[[gnu::weak]] auto VelocityConstraints::LeastViolation(std::size_t, float, Vector2) -> Vector2 {
    NotBuiltYet("VelocityConstraints::LeastViolation");
    return {};
}

} // namespace Vantreel
