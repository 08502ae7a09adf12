/*
 * Placeholder bodies for `CampHealthCounter` that only report their name to `NotBuiltYet`; being
 * weak, they give way at link time to ordinary definitions of the same functions.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/CampHealthCounter.h"

namespace Vantreel {

REFLECT(CampHealthCounter, type) {}

[[gnu::weak]] void CampHealthCounter::SetHealth(int) {
    NotBuiltYet("CampHealthCounter::SetHealth");
}

[[gnu::weak]] void CampHealthCounter::PreloadAssets() const {
    NotBuiltYet("CampHealthCounter::PreloadAssets");
}

[[gnu::weak]] void CampHealthCounter::WhenCreated() {
    NotBuiltYet("CampHealthCounter::WhenCreated");
}

[[gnu::weak]] void CampHealthCounter::OnLostCampHealth(int) {
    NotBuiltYet("CampHealthCounter::OnLostCampHealth");
}

} // namespace Vantreel
