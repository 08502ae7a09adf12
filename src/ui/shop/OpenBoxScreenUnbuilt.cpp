/*
 * Registers the open-box screen and defines its methods in two ways. The weak ones hand their
 * names to NotBuiltYet; the lifecycle methods and the back-button handler are strong and only
 * forward to Super.
 */
#include "ui/shop/OpenBoxScreen.h"

namespace Vantreel {

REFLECT(OpenBoxScreen, type) {}

[[gnu::weak]] OpenBoxScreenModel::OpenBoxScreenModel(Ref<BaseGameItemConfig>, std::vector<GameItemReward>) {
    NotBuiltYet("OpenBoxScreenModel::OpenBoxScreenModel");
}

[[gnu::weak]] void OpenBoxScreen::NextClicked() {
    NotBuiltYet("OpenBoxScreen::NextClicked");
}

[[gnu::weak]] auto OpenBoxScreen::ResetState() -> EScreenState {
    NotBuiltYet("OpenBoxScreen::ResetState");
    return {};
}

[[gnu::weak]] auto OpenBoxScreen::CurrentReward() const -> GameItemReward {
    NotBuiltYet("OpenBoxScreen::CurrentReward");
    return {};
}

void OpenBoxScreen::WhenCreated() {
    Super::WhenCreated();
}

void OpenBoxScreen::WhenUpdated() {
    Super::WhenUpdated();
}

void OpenBoxScreen::OnHiding() {
    Super::OnHiding();
}

void OpenBoxScreen::OnHidden() {
    Super::OnHidden();
}

// The event goes to the base as it came, so the screen adds no back-key rule of its own.
void OpenBoxScreen::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) {
    Super::OnBackBtnClicked(event);
}

void OpenBoxScreen::OnShowing(const Model& model) {
    Super::OnShowing(model);
}

} // namespace Vantreel
