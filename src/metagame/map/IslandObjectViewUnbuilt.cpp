/*
 * Answers for the view of one island object. IsVisible, ObjectID and LocationID work from
 * _IslandObject and accept a view without one. The remaining methods return constants or nothing
 * and leave the view's state as it is, most of them after reporting their name through
 * NotBuiltYet.
 */
#include "metagame/map/IslandObjectView.h"

namespace Vantreel {

REFLECT(IslandObjectView, type) {
    type.FIELD(ModelTransform).FIELD(_ColliderTr);
}

// Static and so not tied to one view; GS_IslandMenu calls it when the phase is destroyed.
void IslandObjectView::ClearMaterials() {
    NotBuiltYet("IslandObjectView::ClearMaterials");
}
// Does not touch _IslandObject, so visibility and ids read the same before and after this call.
void IslandObjectView::InitWithIslandObject(const Shared<BaseIslandObject>&) {
    NotBuiltYet("IslandObjectView::InitWithIslandObject");
}
void IslandObjectView::SetIslandObject(const Shared<BaseIslandObject>&) {
    NotBuiltYet("IslandObjectView::SetIslandObject");
}
void IslandObjectView::LinkLocationObject(Ref<Transform>) {}
void IslandObjectView::Select() {
    NotBuiltYet("IslandObjectView::Select");
}
void IslandObjectView::Selected() {
    NotBuiltYet("IslandObjectView::Selected");
}
void IslandObjectView::Deselected() {
    NotBuiltYet("IslandObjectView::Deselected");
}
// The null test has to come first, since it guards the call to IsValid. A view with no object
// counts as invisible, just like one whose object has become invalid.
bool IslandObjectView::IsVisible() const {
    return _IslandObject && _IslandObject->IsValid();
}
bool IslandObjectView::BelongsToIslandObject(const Transform&) const {
    NotBuiltYet("IslandObjectView::BelongsToIslandObject");
    return false;
}
bool IslandObjectView::CleanUp(bool) {
    NotBuiltYet("IslandObjectView::CleanUp");
    return false;
}
void IslandObjectView::UpdateMessageUI() {
    NotBuiltYet("IslandObjectView::UpdateMessageUI");
}
void IslandObjectView::UpdateDirty() {
    NotBuiltYet("IslandObjectView::UpdateDirty");
}
void IslandObjectView::UpdateRegular() {
    NotBuiltYet("IslandObjectView::UpdateRegular");
}
// No object gives nullopt, which callers can tell apart from an object whose id is an empty
// string. Wrapping the id in std::optional also gives both branches of the conditional a common
// type.
std::optional<std::string> IslandObjectView::ObjectID() const {
    return _IslandObject ? std::optional(_IslandObject->ObjectID) : std::nullopt;
}
std::optional<std::string> IslandObjectView::LocationID() const {
    return _IslandObject ? std::optional(_IslandObject->LocationId) : std::nullopt;
}
bool IslandObjectView::IsSelected() const {
    NotBuiltYet("IslandObjectView::IsSelected");
    return false;
}
// Always false, so a caller that cleans up on this answer keeps the view.
bool IslandObjectView::ShouldCleanup() const {
    NotBuiltYet("IslandObjectView::ShouldCleanup");
    return false;
}
bool IslandObjectView::MaxMessageLimitReached() const {
    NotBuiltYet("IslandObjectView::MaxMessageLimitReached");
    return false;
}
// Finishes without a delay; the co_return makes it a coroutine.
Routine IslandObjectView::DelayedSelect() {
    NotBuiltYet("IslandObjectView::DelayedSelect");
    co_return;
}
void IslandObjectView::InitMaterial(Ref<Transform>) {
    NotBuiltYet("IslandObjectView::InitMaterial");
}
// Empty and without a report, unlike the methods around them.
void IslandObjectView::WhenUpdated() {}
void IslandObjectView::WhenEnabled() {}
void IslandObjectView::WhenDisabled() {}
void IslandObjectView::SwapMaterials(EMaterialSwap) {
    NotBuiltYet("IslandObjectView::SwapMaterials");
}
void IslandObjectView::RemoveMessageUI() {
    NotBuiltYet("IslandObjectView::RemoveMessageUI");
}
// Returns a new empty list, so a loop over the messages simply does not run.
std::vector<IslandMessage> IslandObjectView::RelevantMessages() const {
    NotBuiltYet("IslandObjectView::RelevantMessages");
    return {};
}

} // namespace Vantreel
