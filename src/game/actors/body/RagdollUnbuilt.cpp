/*
 * Weak definitions of two Ragdoll methods that only report their names through NotBuiltYet.
 */
#include "game/actors/body/Ragdoll.h"

namespace Vantreel {

REFLECT(Ragdoll, type) {}

[[gnu::weak]] void Ragdoll::SetRagdollEnabled(bool) {
    NotBuiltYet("Ragdoll::SetRagdollEnabled");
}

[[gnu::weak]] void Ragdoll::AddForce(Vector3, float) {
    NotBuiltYet("Ragdoll::AddForce");
}

} // namespace Vantreel
