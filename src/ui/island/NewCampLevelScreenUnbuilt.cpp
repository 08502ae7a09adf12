/*
 * Weak definitions of the screen's public methods and overrides, so an ordinary definition of the
 * same method wins at link time without a duplicate-symbol error. Each body reports its own
 * qualified name through NotBuiltYet, and the overrides then pass the call on to Super.
 */
#include "ui/island/NewCampLevelScreen.h"

namespace Vantreel {

REFLECT(NewCampLevelScreen, type) {}

[[gnu::weak]] void NewCampLevelScreen::ToogleScreenInteraction(bool) {
    NotBuiltYet("NewCampLevelScreen::ToogleScreenInteraction");
}

[[gnu::weak]] void NewCampLevelScreen::CollectNewCampLevelRewards() {
    NotBuiltYet("NewCampLevelScreen::CollectNewCampLevelRewards");
}

[[gnu::weak]] void NewCampLevelScreen::Close() {
    NotBuiltYet("NewCampLevelScreen::Close");
    Super::Close();
}

// Super gets the model unchanged, provided that NotBuiltYet returns.
[[gnu::weak]] void NewCampLevelScreen::OnShowing(const Model& model) {
    NotBuiltYet("NewCampLevelScreen::OnShowing");
    Super::OnShowing(model);
}

[[gnu::weak]] void NewCampLevelScreen::OnHidden() {
    NotBuiltYet("NewCampLevelScreen::OnHidden");
    Super::OnHidden();
}

[[gnu::weak]] void NewCampLevelScreen::WhenCreated() {
    NotBuiltYet("NewCampLevelScreen::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void NewCampLevelScreen::WhenUpdated() {
    NotBuiltYet("NewCampLevelScreen::WhenUpdated");
    Super::WhenUpdated();
}

} // namespace Vantreel
