/*
 * Weak definitions of Mechanic's methods that only report their names to NotBuiltYet; strong ones,
 * such as those in Mechanic.cpp, override them when linked.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/Mechanic.h"

namespace Vantreel {

REFLECT(Mechanic, type) {}

[[gnu::weak]] void Mechanic::Kill() {
    NotBuiltYet("Mechanic::Kill");
}

[[gnu::weak]] void Mechanic::HideVFX() {
    NotBuiltYet("Mechanic::HideVFX");
}

[[gnu::weak]] void Mechanic::WhenUpdated() {
    NotBuiltYet("Mechanic::WhenUpdated");
}

[[gnu::weak]] void Mechanic::ShowVFX() {
    NotBuiltYet("Mechanic::ShowVFX");
}

} // namespace Vantreel
