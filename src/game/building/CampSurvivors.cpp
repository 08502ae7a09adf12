/*
 * Fills a camp with survivors by opening child areas and giving their spawn markers a name and
 * look. `SetSurvivors` does this once: `OpenAreas` switches on areas in child order until there
 * are enough markers, then the surplus places are hidden. The object stays inactive until then,
 * and when the action phase begins `WhenUpdated` closes the areas after the first.
 */
#include "game/building/CampSurvivors.h"

#include "engine/scene/Application.h"
#include "game/actors/npc/NPCMarker.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/island/SurvivorConfig.h"

namespace Vantreel {

REFLECT(CampSurvivors, type) {
    type.FIELD(PreviewCount).FIELD(PreviewEnabled);
}

void CampSurvivors::WhenCreated() {
    if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
        level->CampSurvivors = this;
    }
    const bool previewing = Application::IsEditor() && PreviewEnabled;
    // `SetSurvivors` may already have run, in which case hiding the object here would undo it.
    if (!previewing && !_AreSurviorsSet) {
        GetSceneObject().SetActive(false);
    }
}

void CampSurvivors::WhenUpdated() {
    // The flag makes this a single pass, on the first update that sees the action state.
    if (_WasActionModeActive || GameMain::ActiveStateId() != GameMain::EState::Action) {
        return;
    }
    _WasActionModeActive = true;
    // The first area is the camp's own; the others only show in the build phase.
    for (int index = 1; index < GetTransform().ChildCount(); ++index) {
        SceneObject& area = GetTransform().GetChild(index).GetSceneObject();
        if (area.ActiveSelf()) {
            area.SetActive(false);
        }
    }
}

void CampSurvivors::SetSurvivors(int survivorCount) {
    if (std::exchange(_AreSurviorsSet, true)) {
        return;
    }
    const std::size_t places = static_cast<std::size_t>(std::clamp(survivorCount, 0, MaxSurvivorCount));
    std::vector<Ref<NPCMarker>> markers = OpenAreas(places);
    // The areas may hold fewer markers than survivors; the rest then get no place.
    const std::size_t chosen = std::min(places, markers.size());
    for (std::size_t index = 0; index < markers.size(); ++index) {
        // Switches the marker's parent, so each marker needs a parent of its own: with a shared
        // one, the last marker would decide for all.
        markers[index]->GetTransform().Parent()->GetSceneObject().SetActive(index < chosen);
    }
    for (std::size_t index = 0; index < chosen; ++index) {
        const SurvivorConfig::SurvivorData survivor = SurvivorConfig::GetSurvivor(static_cast<int>(index));
        markers[index]->SurvivorName = survivor.Name;
        markers[index]->OverridePrefabVariation = survivor.VariationIdx;
    }
    if (!GetSceneObject().ActiveSelf()) {
        // Comes last, so that an object still inactive wakes with its markers already named.
        GetSceneObject().SetActive(true);
    }
}

// Opens whole areas, so it can return more than `places`. With areas of 4, 6 and 8 markers and 8
// places, the first two open and give 10, and the third closes. Zero places close them all.
std::vector<Ref<NPCMarker>> CampSurvivors::OpenAreas(std::size_t places) {
    std::vector<Ref<NPCMarker>> markers;
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        Transform& area = GetTransform().GetChild(index);
        const bool needed = markers.size() < places;
        area.GetSceneObject().SetActive(needed);
        if (needed) {
            std::ranges::move(GetSpawnMarkers(&area), std::back_inserter(markers));
        }
    }
    return markers;
}

void CampSurvivors::Verify() const {
    if (PreviewEnabled) {
        Dbg::Error(this, "This level has survivor Preview Enabled. Please disable it on the {0} object.", Name());
    }
}

std::vector<Ref<NPCMarker>> CampSurvivors::GetSpawnMarkers(Ref<Transform> area) {
    std::vector<Ref<NPCMarker>> spawnMarkers;
    if (!area) {
        return spawnMarkers;
    }
    // Inactive children count too, since a marker may sit below a place that is switched off. The
    // order found here decides which survivor gets which marker.
    for (const Ref<NPCMarker> marker : area->GetComponentsInChildren<NPCMarker>(EInactive::Include)) {
        if (marker->Type == ENPCMarkerType::SpawnSingleAction) {
            spawnMarkers.push_back(marker);
        }
    }
    return spawnMarkers;
}

} // namespace Vantreel
