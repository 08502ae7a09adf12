/*
 * Provides weak stubs for the pop-up's methods and for NetworkErrorPopupModel::From; each passes
 * its name to NotBuiltYet and touches no state of the pop-up. An ordinary definition of the same
 * function takes its place at link time.
 */
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {

[[gnu::weak]] auto NetworkErrorPopupModel::From(const ErrorResult<BackendErrorCode>&) -> NetworkErrorPopupModel {
    NotBuiltYet("NetworkErrorPopupModel::From");
    // The member defaults make this a Refresh dialog with empty texts, whatever the error was.
    return {};
}

REFLECT(NetworkErrorPopup, type) {}

// All three overloads report the same name, so the report does not tell which one was called.
[[gnu::weak]] void NetworkErrorPopup::Show(std::string, std::string, std::string, Callback<void()>) {
    NotBuiltYet("NetworkErrorPopup::Show");
}

[[gnu::weak]] void NetworkErrorPopup::Show(Ref<LocalizeTextAsset>, Ref<LocalizeTextAsset>, Ref<LocalizeTextAsset>,
                                           Callback<void()>) {
    NotBuiltYet("NetworkErrorPopup::Show");
}

[[gnu::weak]] void NetworkErrorPopup::Show(const WeakAssetReference&, const WeakAssetReference&,
                                           const WeakAssetReference&, Callback<void()>) {
    NotBuiltYet("NetworkErrorPopup::Show");
}

[[gnu::weak]] auto NetworkErrorPopup::GetDialogType(const ErrorResult<BackendErrorCode>&) -> DialogType {
    NotBuiltYet("NetworkErrorPopup::GetDialogType");
    return {};
}

// Neither closes the menu through Super nor runs OnClose, so a caller that waits for that callback
// gets none.
[[gnu::weak]] void NetworkErrorPopup::Close() {
    NotBuiltYet("NetworkErrorPopup::Close");
}

[[gnu::weak]] void NetworkErrorPopup::OkWithPollClicked() {
    NotBuiltYet("NetworkErrorPopup::OkWithPollClicked");
}

[[gnu::weak]] void NetworkErrorPopup::RestartClicked() {
    NotBuiltYet("NetworkErrorPopup::RestartClicked");
}

[[gnu::weak]] void NetworkErrorPopup::IgnoreClicked() {
    NotBuiltYet("NetworkErrorPopup::IgnoreClicked");
}

[[gnu::weak]] void NetworkErrorPopup::SupportClicked() {
    NotBuiltYet("NetworkErrorPopup::SupportClicked");
}

[[gnu::weak]] void NetworkErrorPopup::ClearKeyChainClicked() {
    NotBuiltYet("NetworkErrorPopup::ClearKeyChainClicked");
}

// Skips Super as well, and leaves _State as it was constructed.
[[gnu::weak]] void NetworkErrorPopup::WhenCreated() {
    NotBuiltYet("NetworkErrorPopup::WhenCreated");
}

[[gnu::weak]] void NetworkErrorPopup::WhenUpdated() {
    NotBuiltYet("NetworkErrorPopup::WhenUpdated");
}

[[gnu::weak]] void NetworkErrorPopup::OnShowing(const Model&) {
    NotBuiltYet("NetworkErrorPopup::OnShowing");
}

} // namespace Vantreel
