/*
 * Supplies weak bodies for the screen's methods, which yield at link time to an ordinary
 * definition of the same method. Hooks with a base step pass it on to Super, while the item query
 * and OnShowing report through NotBuiltYet.
 */
#include "ui/loadout/GameItemMainInfoScreen.h"

namespace Vantreel {

REFLECT(GameItemMainInfoScreen, type) {}

[[gnu::weak]] bool GameItemMainInfoScreen::IsShowingItem(const BaseGameItemConfig*) const {
    // Any item gets false here, null included, since the argument is never read.
    NotBuiltYet("GameItemMainInfoScreen::IsShowingItem");
    return false;
}

[[gnu::weak]] void GameItemMainInfoScreen::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void GameItemMainInfoScreen::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void GameItemMainInfoScreen::WhenUpdated() {}

[[gnu::weak]] void GameItemMainInfoScreen::OnShowing(const Model& model) {
    Super::OnShowing(model);
    NotBuiltYet("GameItemMainInfoScreen::OnShowing");
}

[[gnu::weak]] void GameItemMainInfoScreen::OnShown() {
    Super::OnShown();
}

[[gnu::weak]] void GameItemMainInfoScreen::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void GameItemMainInfoScreen::OnPlayerStateChanged() {}

[[gnu::weak]] void GameItemMainInfoScreen::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {}

} // namespace Vantreel
