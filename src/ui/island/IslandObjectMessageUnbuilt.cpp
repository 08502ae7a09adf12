/*
 * Weak definitions of the speech bubble's methods, which do no bubble work: each passes its own
 * name to NotBuiltYet. At link time a strong definition of the same method is preferred, without a
 * duplicate-symbol error.
 */
#include "ui/island/IslandObjectMessage.h"

namespace Vantreel {

REFLECT(IslandObjectMessage, type) {}

[[gnu::weak]] void IslandObjectMessage::UpdateUI(Ref<IslandObjectView>, int) {
    NotBuiltYet("IslandObjectMessage::UpdateUI");
}

[[gnu::weak]] void IslandObjectMessage::Expand() {
    NotBuiltYet("IslandObjectMessage::Expand");
}

[[gnu::weak]] void IslandObjectMessage::Collapse() {
    NotBuiltYet("IslandObjectMessage::Collapse");
}

[[gnu::weak]] void IslandObjectMessage::NextMessage() {
    NotBuiltYet("IslandObjectMessage::NextMessage");
}

[[gnu::weak]] void IslandObjectMessage::CollapsedMessageButtonClicked() {
    NotBuiltYet("IslandObjectMessage::CollapsedMessageButtonClicked");
}

[[gnu::weak]] void IslandObjectMessage::RequestName() {
    NotBuiltYet("IslandObjectMessage::RequestName");
}

[[gnu::weak]] void IslandObjectMessage::ClearMessageRelatedDevicePrefs() {
    NotBuiltYet("IslandObjectMessage::ClearMessageRelatedDevicePrefs");
}

// The three lifecycle overrides from here on also call Super, so the widget base class still takes
// part in creation, updates and destruction.
[[gnu::weak]] void IslandObjectMessage::WhenCreated() {
    NotBuiltYet("IslandObjectMessage::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void IslandObjectMessage::WhenUpdated() {
    NotBuiltYet("IslandObjectMessage::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void IslandObjectMessage::WhenDestroyed() {
    NotBuiltYet("IslandObjectMessage::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
