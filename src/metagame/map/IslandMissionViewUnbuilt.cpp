/*
 * Registers the mission view's fields and answers its calls. Only Horde looks at the view's state;
 * the other methods report their name through NotBuiltYet or do nothing.
 */
#include "metagame/map/IslandMissionView.h"

#include "metagame/island/IslandHorde.h"

namespace Vantreel {

REFLECT(IslandMissionView, type) {
    type.FIELD(InvisibleSelectionButtonPrefab).FIELD(RewardAnimation).FIELD(BillboardOffset);
}

// The cast yields null both when there is no island object and when the object is not a horde, so
// callers must test the result. A non-null result shares ownership of the object.
Shared<IslandHorde> IslandMissionView::Horde() const {
    return std::dynamic_pointer_cast<IslandHorde>(_IslandObject);
}
// Gives a fixed placeholder text, not an empty string.
std::string IslandMissionView::MissionName() const {
    NotBuiltYet("IslandMissionView::MissionName");
    return "<unknown>";
}
void IslandMissionView::Selected() {
    NotBuiltYet("IslandMissionView::Selected");
}
void IslandMissionView::Deselected() {
    NotBuiltYet("IslandMissionView::Deselected");
}
void IslandMissionView::AttackHorde() {
    NotBuiltYet("IslandMissionView::AttackHorde");
}
void IslandMissionView::InstantlyWinAgainstHorde() {
    NotBuiltYet("IslandMissionView::InstantlyWinAgainstHorde");
}
void IslandMissionView::AnimateReward(Ref<Transform>, Vector3) {
    NotBuiltYet("IslandMissionView::AnimateReward");
}
bool IslandMissionView::Tutorial_ShowTapIndicator() {
    NotBuiltYet("IslandMissionView::Tutorial_ShowTapIndicator");
    return false;
}
void IslandMissionView::WhenCreated() {}
void IslandMissionView::WhenEnabled() {}
void IslandMissionView::WhenDisabled() {}
void IslandMissionView::OnButtonClicked() {}
void IslandMissionView::ShowButton(bool) {}

} // namespace Vantreel
