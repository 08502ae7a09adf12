/*
 * Weak definitions of the survivors' methods, each of which reports its own name through
 * `NotBuiltYet`; the linker prefers an ordinary definition of the same method wherever it finds
 * one.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/CampSurvivors.h"

namespace Vantreel {

REFLECT(CampSurvivors, type) {}

[[gnu::weak]] void CampSurvivors::SetSurvivors(int) {
    NotBuiltYet("CampSurvivors::SetSurvivors");
}

[[gnu::weak]] auto CampSurvivors::GetSpawnMarkers(Ref<Transform>) -> std::vector<Ref<NPCMarker>> {
    NotBuiltYet("CampSurvivors::GetSpawnMarkers");
    // An empty list, so a loop over the markers does nothing.
    return {};
}

[[gnu::weak]] void CampSurvivors::WhenCreated() {
    NotBuiltYet("CampSurvivors::WhenCreated");
}

[[gnu::weak]] void CampSurvivors::WhenUpdated() {
    NotBuiltYet("CampSurvivors::WhenUpdated");
}

[[gnu::weak]] auto CampSurvivors::OpenAreas(std::size_t) -> std::vector<Ref<NPCMarker>> {
    NotBuiltYet("CampSurvivors::OpenAreas");
    return {};
}

} // namespace Vantreel
