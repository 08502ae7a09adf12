/*
 * Gives the consumables picker weak fallback bodies, which give way at link time to a non-weak
 * definition of the same method.
 */
#include "ui/loadout/HeroScreenConsumablesMenu.h"

namespace Vantreel {

REFLECT(HeroScreenConsumablesMenu, type) {}

[[gnu::weak]] void HeroScreenConsumablesMenu::Close() {
    NotBuiltYet("HeroScreenConsumablesMenu::Close");
}

// HeroScreenConsumablesMenu.cpp defines Refresh without the weak mark, so when both are linked
// that one runs and this body is not used.
[[gnu::weak]] void HeroScreenConsumablesMenu::Refresh() {
    NotBuiltYet("HeroScreenConsumablesMenu::Refresh");
}

[[gnu::weak]] void HeroScreenConsumablesMenu::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void HeroScreenConsumablesMenu::OnShowing(const DataModel& model) {
    Super::OnShowing(model);
    NotBuiltYet("HeroScreenConsumablesMenu::OnShowing");
}

[[gnu::weak]] void HeroScreenConsumablesMenu::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void HeroScreenConsumablesMenu::OnPlayerStateChanged() {}

[[gnu::weak]] void HeroScreenConsumablesMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {}

} // namespace Vantreel
