/*
 * Answers for the archipelago view with fixed results. Apart from four empty lifecycle hooks, each
 * method passes its own qualified name to NotBuiltYet and then returns a constant or nothing.
 * Arguments are ignored and no member of the view is read or written, so the order of calls does
 * not affect any result.
 */
#include "metagame/map/ArchipelagoView.h"

#include "metagame/island/IslandState.h"

namespace Vantreel {

REFLECT(ArchipelagoView, type) {}

// Yields an empty reference, so callers have to test it before they call through it.
auto ArchipelagoView::Instance() -> Ref<ArchipelagoView> {
    NotBuiltYet("ArchipelagoView::Instance");
    return {};
}

auto ArchipelagoView::Clouds() -> Ref<ChildIdMap> {
    NotBuiltYet("ArchipelagoView::Clouds");
    return {};
}

bool ArchipelagoView::ArchipelagoMode() const {
    NotBuiltYet("ArchipelagoView::ArchipelagoMode");
    return false;
}

bool ArchipelagoView::HasJobs() const {
    NotBuiltYet("ArchipelagoView::HasJobs");
    return false;
}

// The one yes-or-no query here that answers true, so code that asks it before taking input is not
// held back.
bool ArchipelagoView::InteractionsAllowed() const {
    NotBuiltYet("ArchipelagoView::InteractionsAllowed");
    return true;
}

bool ArchipelagoView::HasSeenEndOfContentPop() const {
    NotBuiltYet("ArchipelagoView::HasSeenEndOfContentPop");
    return false;
}

void ArchipelagoView::SetHasSeenEndOfContentPop(bool) {
    NotBuiltYet("ArchipelagoView::SetHasSeenEndOfContentPop");
}

void ArchipelagoView::SetDirty() {
    NotBuiltYet("ArchipelagoView::SetDirty");
}

void ArchipelagoView::ForceUpdate() {
    NotBuiltYet("ArchipelagoView::ForceUpdate");
}

// The callback is dropped without being called.
void ArchipelagoView::MoveCameraToPosition(Vector3, float, float, Callback<void()>) {
    NotBuiltYet("ArchipelagoView::MoveCameraToPosition");
}

void ArchipelagoView::MoveCameraToEmergencyCallOnIsland(Ref<IslandConfig>, const std::string&, Callback<void()>) {
    NotBuiltYet("ArchipelagoView::MoveCameraToEmergencyCallOnIsland");
}

void ArchipelagoView::PlayMusic() {
    NotBuiltYet("ArchipelagoView::PlayMusic");
}

void ArchipelagoView::ShowDottedLines(bool) {
    NotBuiltYet("ArchipelagoView::ShowDottedLines");
}

// The co_return is what makes this function a coroutine; the routine ends without yielding once.
Routine ArchipelagoView::FixCloudIssue() {
    NotBuiltYet("ArchipelagoView::FixCloudIssue");
    co_return;
}

bool ArchipelagoView::CanFinishIsland() const {
    NotBuiltYet("ArchipelagoView::CanFinishIsland");
    return false;
}

void ArchipelagoView::PlayIslandEndBossDialogs() {
    NotBuiltYet("ArchipelagoView::PlayIslandEndBossDialogs");
}

void ArchipelagoView::IslandIsDone() {
    NotBuiltYet("ArchipelagoView::IslandIsDone");
}

void ArchipelagoView::ShowIsland(const IslandState&) {
    NotBuiltYet("ArchipelagoView::ShowIsland");
}

// These hooks stay silent, with no report through NotBuiltYet.
void ArchipelagoView::WhenCreated() {}
void ArchipelagoView::WhenStarted() {}
void ArchipelagoView::WhenUpdated() {}
void ArchipelagoView::WhenDestroyed() {}

} // namespace Vantreel
