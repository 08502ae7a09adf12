/*
 * Gives the methods of IslandVisual their bodies. Nearly all of them pass a name to NotBuiltYet
 * and, where a result is due, return a fixed neutral value such as an empty Ref, without reading
 * their arguments or the object's state. CameraBounds is different: it computes its answer from
 * _IslandConfig. The lifecycle callbacks are empty, so they set up nothing that later calls could
 * depend on.
 */
#include "metagame/map/IslandVisual.h"

#include "metagame/island/IslandConfig.h"

namespace Vantreel {

REFLECT(IslandVisual, type) {}

// A static member, so every IslandVisual shares this one object rather than having its own.
Random IslandVisual::_RandomFireworks;

// The returned Ref is empty, so callers have to test it before they use the island.
auto IslandVisual::Current() -> Ref<IslandVisual> {
    NotBuiltYet("IslandVisual::Current");
    return {};
}

void IslandVisual::SetupConfig(Ref<Vantreel::IslandConfig>, const IslandGroup*) {
    NotBuiltYet("IslandVisual::SetupConfig");
}
void IslandVisual::UpdateFromConfig() {
    NotBuiltYet("IslandVisual::UpdateFromConfig");
}
void IslandVisual::SetDirty() {
    NotBuiltYet("IslandVisual::SetDirty");
}
void IslandVisual::Enable() {
    NotBuiltYet("IslandVisual::Enable");
}
void IslandVisual::Disable() {
    NotBuiltYet("IslandVisual::Disable");
}
void IslandVisual::UpdateUI() {
    NotBuiltYet("IslandVisual::UpdateUI");
}
void IslandVisual::ShowHordes(bool) {
    NotBuiltYet("IslandVisual::ShowHordes");
}
void IslandVisual::ShowSideMissions(bool) {
    NotBuiltYet("IslandVisual::ShowSideMissions");
}
void IslandVisual::ShowEventHordes(bool) {
    NotBuiltYet("IslandVisual::ShowEventHordes");
}
void IslandVisual::CleanupObjects() {
    NotBuiltYet("IslandVisual::CleanupObjects");
}
void IslandVisual::SetSelectedObject(Ref<IslandObjectView>) {
    NotBuiltYet("IslandVisual::SetSelectedObject");
}
bool IslandVisual::SelectedObjectLastFrames() const {
    NotBuiltYet("IslandVisual::SelectedObjectLastFrames");
    return false;
}
auto IslandVisual::GetIslandRaidFire(std::string_view) const -> Ref<IslandRaidFire> {
    NotBuiltYet("IslandVisual::GetIslandRaidFire");
    return {};
}
auto IslandVisual::LastSessionProcessing_UpdateFakedHorde(const Shared<BaseIslandObject>&) -> Ref<IslandObjectView> {
    NotBuiltYet("IslandVisual::LastSessionProcessing_UpdateFakedHorde");
    return {};
}
void IslandVisual::ApplyIslandObjectToLocation(SceneObject&, const Shared<BaseIslandObject>&) {
    NotBuiltYet("IslandVisual::ApplyIslandObjectToLocation");
}
void IslandVisual::OnLOD(const IslandCamera::IslandCameraLODThresholdEvent&) {
    NotBuiltYet("IslandVisual::OnLOD");
}
// The fixed answer is true here, unlike the false of SelectedObjectLastFrames, so code that asks
// takes its path for an unlocked island.
bool IslandVisual::IsUnlocked() const {
    NotBuiltYet("IslandVisual::IsUnlocked");
    return true;
}
// Tests the config first because it may not be set; a default Bounds then stands in, and callers
// must be ready for that value.
Bounds IslandVisual::CameraBounds() const {
    return _IslandConfig ? _IslandConfig->CameraBounds() : Bounds();
}
auto IslandVisual::Locations() -> Ref<Transform> {
    NotBuiltYet("IslandVisual::Locations");
    return {};
}
auto IslandVisual::SpawnedLocations() -> Ref<Transform> {
    NotBuiltYet("IslandVisual::SpawnedLocations");
    return {};
}
// The camp list and the date map come as pointers, and the body reads neither, so null can be
// passed for both.
void IslandVisual::VisualizeCampsWithIsland(const std::vector<Shared<IslandPlayerCamp>>*, bool, bool,
                                            OrderedMap<std::string, DateTime>*) {
    NotBuiltYet("IslandVisual::VisualizeCampsWithIsland");
}
void IslandVisual::VisualizeEmergencyCall(const std::vector<Shared<IslandPlayerCamp>>&) {
    NotBuiltYet("IslandVisual::VisualizeEmergencyCall");
}
void IslandVisual::RemoveCampVisualization() {
    NotBuiltYet("IslandVisual::RemoveCampVisualization");
}
// The flag is not read, so adding and removing give the same empty Ref, and callers cannot tell
// from the result which of the two was asked for.
auto IslandVisual::AddOrRemoveShip(bool, const std::string&, Ref<IslandObjectView>) -> Ref<Transform> {
    NotBuiltYet("IslandVisual::AddOrRemoveShip");
    return {};
}
auto IslandVisual::AddOrRemovePlayerSign(bool, const std::string&, const std::string&, Ref<IslandPlayerCampView>,
                                         std::optional<DateTime>, bool) -> Ref<Transform> {
    NotBuiltYet("IslandVisual::AddOrRemovePlayerSign");
    return {};
}
auto IslandVisual::AddOrRemoveFakePlayerSign(bool, const std::string&, const std::string&) -> Ref<Transform> {
    NotBuiltYet("IslandVisual::AddOrRemoveFakePlayerSign");
    return {};
}
void IslandVisual::UpdatePlayerSignActivity() {
    NotBuiltYet("IslandVisual::UpdatePlayerSignActivity");
}
// The co_return is what makes this function a coroutine. Without it the body would be a plain
// function that ends without returning its Routine.
Routine IslandVisual::PlayAwesomeFireworks() {
    NotBuiltYet("IslandVisual::PlayAwesomeFireworks");
    co_return;
}

void IslandVisual::WhenCreated() {}
void IslandVisual::WhenUpdated() {}
void IslandVisual::WhenDestroyed() {}
void IslandVisual::WhenPaused(bool) {}
void IslandVisual::WhenFocused(bool) {}

// An empty Ref is also the answer for an object that has no view, so a lookup built on this takes
// its ordinary not-found path.
auto IslandVisual::FindObjectView(std::string_view, const TypeInfo&) const -> Ref<IslandObjectView> {
    NotBuiltYet("IslandVisual::FindObjectView");
    return {};
}
// The out parameter is written as well as the result, so a caller that passes an uninitialised
// bool still reads a definite value: false, together with an empty Ref.
auto IslandVisual::UpdateIslandObjectView(const Shared<BaseIslandObject>&, const TypeInfo&, const WeakAssetReference&,
                                          std::string_view, bool& instantiateWasCalled) -> Ref<IslandObjectView> {
    NotBuiltYet("IslandVisual::UpdateIslandObject");
    instantiateWasCalled = false;
    return {};
}
// The vector is empty rather than holding empty Refs, so a loop over the result simply runs zero
// times.
auto IslandVisual::SpawnedChildrenWith(const TypeInfo&) const -> std::vector<Ref<Component>> {
    NotBuiltYet("IslandVisual::VisitChildren");
    return {};
}

} // namespace Vantreel
