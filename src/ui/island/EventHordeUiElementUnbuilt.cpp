/*
 * Weak link-time fallbacks for the event horde button; they name themselves to NotBuiltYet, and
 * the lifecycle overrides go on to the base class.
 */
#include "ui/island/EventHordeUiElement.h"

namespace Vantreel {

// Registers neither fields nor the click handler.
REFLECT(EventHordeUiElement, type) {}

[[gnu::weak]] void EventHordeUiElement::OnClicked() {
    NotBuiltYet("EventHordeUiElement::OnClicked");
}

// The returned reference is empty, the same result that callers must expect for a horde without an
// icon.
[[gnu::weak]] auto EventHordeUiElement::DetermineZombieIcon(const EventHorde&) -> Ref<Sprite> {
    NotBuiltYet("EventHordeUiElement::DetermineZombieIcon");
    return {};
}

[[gnu::weak]] void EventHordeUiElement::WhenCreated() {
    NotBuiltYet("EventHordeUiElement::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void EventHordeUiElement::WhenStarted() {
    NotBuiltYet("EventHordeUiElement::WhenStarted");
    Super::WhenStarted();
}

[[gnu::weak]] void EventHordeUiElement::WhenUpdated() {
    NotBuiltYet("EventHordeUiElement::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void EventHordeUiElement::WhenDestroyed() {
    NotBuiltYet("EventHordeUiElement::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
