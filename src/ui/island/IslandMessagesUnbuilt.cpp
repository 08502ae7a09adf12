/*
 * Weak definitions of the message panel's methods, which pass their own names to NotBuiltYet. A
 * strong definition of the same method wins at link time, and the two do not clash as duplicates.
 * Where a result is due, the value-initialised one is returned.
 */
#include "ui/island/IslandMessages.h"

namespace Vantreel {

REFLECT(IslandMessages, type) {}

[[gnu::weak]] auto IslandMessages::Instance() -> Ref<IslandMessages> {
    NotBuiltYet("IslandMessages::Instance");
    // An empty reference, the same answer the header gives for a panel that cannot be made.
    return {};
}

[[gnu::weak]] void IslandMessages::Show(Ref<Transform>, Ref<IslandObjectView>) {
    NotBuiltYet("IslandMessages::Show");
}

[[gnu::weak]] void IslandMessages::Hide() {
    NotBuiltYet("IslandMessages::Hide");
}

[[gnu::weak]] auto IslandMessages::IsShowing() -> bool {
    NotBuiltYet("IslandMessages::IsShowing");
    // Value-initialised to false, which a caller reads as no panel showing.
    return {};
}

[[gnu::weak]] auto IslandMessages::IsShowingView(Ref<IslandObjectView>) -> bool {
    NotBuiltYet("IslandMessages::IsShowingView");
    return {};
}

[[gnu::weak]] void IslandMessages::DestroyInstance() {
    NotBuiltYet("IslandMessages::DestroyInstance");
}

[[gnu::weak]] auto IslandMessages::OptionsFor(const IslandObjectView&) -> std::vector<WeakAssetReference> {
    NotBuiltYet("IslandMessages::OptionsFor");
    // An empty list, so a caller looking for a message id in it finds no match.
    return {};
}

[[gnu::weak]] void IslandMessages::MessageClicked(int) {
    NotBuiltYet("IslandMessages::MessageClicked");
}

[[gnu::weak]] void IslandMessages::HideDelayed() {
    NotBuiltYet("IslandMessages::HideDelayed");
}

[[gnu::weak]] void IslandMessages::WhenCreated() {
    NotBuiltYet("IslandMessages::WhenCreated");
    // The base class still gets its lifecycle call, here and in the four overrides below.
    Super::WhenCreated();
}

[[gnu::weak]] void IslandMessages::WhenEnabled() {
    NotBuiltYet("IslandMessages::WhenEnabled");
    Super::WhenEnabled();
}

[[gnu::weak]] void IslandMessages::WhenUpdated() {
    NotBuiltYet("IslandMessages::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void IslandMessages::WhenLateUpdated() {
    NotBuiltYet("IslandMessages::WhenLateUpdated");
    Super::WhenLateUpdated();
}

[[gnu::weak]] void IslandMessages::WhenDestroyed() {
    NotBuiltYet("IslandMessages::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
