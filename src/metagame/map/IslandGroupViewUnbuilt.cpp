/*
 * Registers the island group view's fields and gives its methods fixed behaviour. Only
 * InitWithGroup and the CloudAnimator constructor store what they are given; the others ignore
 * their arguments.
 */
#include "metagame/map/IslandGroupView.h"

namespace Vantreel {

REFLECT(IslandGroupView, type) {
    type.FIELD(Direction).FIELD(RelativeUIAnchor).FIELD(CloudCutout).FIELD(_Distance).FIELD(_DirectionWeight);
}

IslandGroupView::CloudAnimator::CloudAnimator(Ref<Transform> tr, Vector3 start, Vector3 end)
    : _AnimatedObject(tr), _Startpos(start), _Endpos(end) {}

void IslandGroupView::CloudAnimator::MoveCloud(float, Color) {
    NotBuiltYet("IslandGroupView::CloudAnimator::MoveCloud");
}
// Keeps the group's address, not a copy, so the group must outlive its use through _Group.
void IslandGroupView::InitWithGroup(const IslandGroup& group) {
    _Group = &group;
    NotBuiltYet("IslandGroupView::InitWithGroup");
}
void IslandGroupView::UpdateUI() {
    NotBuiltYet("IslandGroupView::UpdateUI");
}
// Ends without yielding, so a routine waiting on it is not held up by an animation.
Routine IslandGroupView::UnlockIsland(bool, bool) {
    NotBuiltYet("IslandGroupView::UnlockIsland");
    co_return;
}
Routine IslandGroupView::MoveClouds() {
    NotBuiltYet("IslandGroupView::MoveClouds");
    co_return;
}
void IslandGroupView::CreateUnlockRequirementWidget() {}
void IslandGroupView::BuildAnimators() {}

} // namespace Vantreel
