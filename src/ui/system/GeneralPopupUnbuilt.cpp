/*
 * Weak fallbacks for the general pop-up, which the linker passes over when strong definitions are
 * present. Each hands its own name to NotBuiltYet and touches neither the model nor the labels,
 * and those with a result return an empty one.
 */
#include "ui/system/GeneralPopup.h"

namespace Vantreel {

// The empty model has no flags, so ShowButton is false for each single button, and it has no texts
// or callbacks.
[[gnu::weak]] auto GeneralPopupModel::From(const ErrorResult<BackendErrorCode>&) -> GeneralPopupModel {
    NotBuiltYet("GeneralPopupModel::From");
    return {};
}

REFLECT(GeneralPopup, type) {}

// The three overloads report the same name, so the report alone does not tell which one was
// called.
[[gnu::weak]] void GeneralPopup::Show(std::string, std::string, std::string, Callback<void()>) {
    NotBuiltYet("GeneralPopup::Show");
}

[[gnu::weak]] void GeneralPopup::Show(Button, std::string, std::string, std::string, Callback<void()>) {
    NotBuiltYet("GeneralPopup::Show");
}

[[gnu::weak]] void GeneralPopup::Show(Button, std::string, std::string, std::string, std::string, std::string,
                                      Callback<void()>) {
    NotBuiltYet("GeneralPopup::Show");
}

// The empty result is false, so a caller goes on as if no pop-up were open.
[[gnu::weak]] auto GeneralPopup::IsShown() -> bool {
    NotBuiltYet("GeneralPopup::IsShown");
    return {};
}

// Reports without calling the base Close or the model's OnClose.
[[gnu::weak]] void GeneralPopup::Close() {
    NotBuiltYet("GeneralPopup::Close");
}

[[gnu::weak]] void GeneralPopup::OkWithPollClicked() {
    NotBuiltYet("GeneralPopup::OkWithPollClicked");
}

[[gnu::weak]] void GeneralPopup::RestartClicked() {
    NotBuiltYet("GeneralPopup::RestartClicked");
}

[[gnu::weak]] void GeneralPopup::IgnoreClicked() {
    NotBuiltYet("GeneralPopup::IgnoreClicked");
}

[[gnu::weak]] void GeneralPopup::SupportClicked() {
    NotBuiltYet("GeneralPopup::SupportClicked");
}

[[gnu::weak]] void GeneralPopup::ClearKeyChainClicked() {
    NotBuiltYet("GeneralPopup::ClearKeyChainClicked");
}

[[gnu::weak]] void GeneralPopup::WhenCreated() {
    NotBuiltYet("GeneralPopup::WhenCreated");
}

[[gnu::weak]] void GeneralPopup::WhenUpdated() {
    NotBuiltYet("GeneralPopup::WhenUpdated");
}

[[gnu::weak]] void GeneralPopup::WhenDisabled() {
    NotBuiltYet("GeneralPopup::WhenDisabled");
}

[[gnu::weak]] void GeneralPopup::WhenDestroyed() {
    NotBuiltYet("GeneralPopup::WhenDestroyed");
}

[[gnu::weak]] void GeneralPopup::OnShowing(const Model&) {
    NotBuiltYet("GeneralPopup::OnShowing");
}

[[gnu::weak]] void GeneralPopup::OnHidden() {
    NotBuiltYet("GeneralPopup::OnHidden");
}

} // namespace Vantreel
