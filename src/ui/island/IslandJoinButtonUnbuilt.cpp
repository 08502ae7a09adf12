/*
 * Weak definitions of the join button's methods, each of which passes its own name to NotBuiltYet.
 * The linker lets a strong definition of the same method take precedence, and the lifecycle
 * methods go on to Super.
 */
#include "ui/island/IslandJoinButton.h"

namespace Vantreel {

REFLECT(IslandJoinButton, type) {}

[[gnu::weak]] void IslandJoinButton::Init(Ref<IslandVisual>) {
    NotBuiltYet("IslandJoinButton::Init");
}

[[gnu::weak]] void IslandJoinButton::ShowInfo() {
    NotBuiltYet("IslandJoinButton::ShowInfo");
}

[[gnu::weak]] void IslandJoinButton::WhenCreated() {
    NotBuiltYet("IslandJoinButton::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void IslandJoinButton::WhenUpdated() {
    NotBuiltYet("IslandJoinButton::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void IslandJoinButton::WhenDestroyed() {
    NotBuiltYet("IslandJoinButton::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
