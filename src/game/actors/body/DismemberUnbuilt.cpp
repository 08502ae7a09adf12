/*
 * Gives Dismember's methods weak definitions that only report their own names through NotBuiltYet.
 * The linker takes an ordinary definition of the same method over a weak one, so these serve where
 * no other is linked.
 */
#include "game/actors/body/Dismember.h"

namespace Vantreel {

REFLECT(Dismember, type) {}

[[gnu::weak]] auto Dismember::HasArmL() const -> bool {
    NotBuiltYet("Dismember::HasArmL");
    // Value-initialised, so false: a caller that gets past the report sees the arm as absent.
    return {};
}

[[gnu::weak]] auto Dismember::HasArmR() const -> bool {
    NotBuiltYet("Dismember::HasArmR");
    return {};
}

[[gnu::weak]] void Dismember::CutHead() {
    NotBuiltYet("Dismember::CutHead");
}

[[gnu::weak]] void Dismember::CutArmL() {
    NotBuiltYet("Dismember::CutArmL");
}

[[gnu::weak]] void Dismember::CutArmR() {
    NotBuiltYet("Dismember::CutArmR");
}

[[gnu::weak]] void Dismember::CutLegL() {
    NotBuiltYet("Dismember::CutLegL");
}

[[gnu::weak]] void Dismember::CutLegR() {
    NotBuiltYet("Dismember::CutLegR");
}

[[gnu::weak]] void Dismember::CutUpperBody() {
    NotBuiltYet("Dismember::CutUpperBody");
}

[[gnu::weak]] void Dismember::CutEntireBody() {
    NotBuiltYet("Dismember::CutEntireBody");
}

[[gnu::weak]] void Dismember::AddForce(Vector3, float) {
    NotBuiltYet("Dismember::AddForce");
}

// Both overloads report the same name, so the report doesn't tell them apart.
[[gnu::weak]] void Dismember::AddForce(float) {
    NotBuiltYet("Dismember::AddForce");
}

} // namespace Vantreel
