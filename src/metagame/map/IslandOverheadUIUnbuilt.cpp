/*
 * Registers the reflected fields of four island map types and gives their methods bodies. The
 * horde and side-mission overlays each wrap a reflected state property in an ActivityState when
 * they are created, and UpdateMissionTypeUI later switches the side-mission one. The other update
 * methods only pass their own name to NotBuiltYet, and the raid fire's lifecycle callbacks do
 * nothing.
 */
#include "engine/ui/TextLabel.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/map/IslandCampOverheadUI.h"
#include "metagame/map/IslandHordeOverheadUI.h"
#include "metagame/map/IslandRaidFire.h"
#include "metagame/map/IslandSideMissionOverheadUI.h"

namespace Vantreel {

REFLECT(IslandHordeOverheadUI, type) {
    type.FIELD(UiState).FIELD(Actions).FIELD(RaidingUI).FIELD(TargetingUI).FIELD(WalkingUI).FIELD(MutatingUI);
    type.FIELD(EventHordeUI).FIELD(TimeText).FIELD(LevelText).FIELD(Level).FIELD(BossLives);
}
REFLECT(IslandSideMissionOverheadUI, type) {
    type.FIELD(TimeText).FIELD(TimeTextBlock).FIELD(State);
}
REFLECT(IslandCampOverheadUI, type) {
    type.FIELD(Survivors).FIELD(RaidProtectionUI).FIELD(RaidProtectionTimeText);
}
REFLECT(IslandRaidFire, type) {
    type.FIELD(IslandId).FIELD(PlayerID);
}

void IslandHordeOverheadUI::WhenCreated() {
    _UiState = ActivityState(UiState);
}
void IslandHordeOverheadUI::UpdateUI(const IslandHorde&, bool, bool, bool) {
    NotBuiltYet("IslandHordeOverheadUI::UpdateUI");
}
void IslandSideMissionOverheadUI::WhenCreated() {
    _WidgetState = ActivityState(State);
}
void IslandSideMissionOverheadUI::UpdateTimeUI(TimeSpan) {
    NotBuiltYet("IslandSideMissionOverheadUI::UpdateTimeUI");
}
// The game mode is itself the widget state, so no mapping is needed here. WhenCreated has to run
// first, because it binds _WidgetState to State.
void IslandSideMissionOverheadUI::UpdateMissionTypeUI(MissionGameMode mode) {
    _WidgetState.SetState(mode);
}
void IslandCampOverheadUI::UpdateUI(int, int, DateTime) {
    NotBuiltYet("IslandCampOverheadUI::UpdateUI");
}
void IslandRaidFire::WhenStarted() {}
void IslandRaidFire::WhenEnabled() {}
void IslandRaidFire::WhenUpdated() {}

} // namespace Vantreel
