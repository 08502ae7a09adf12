#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/system/options/OptionsMenu.h"

namespace Vantreel {

// Registers no fields or handlers, in contrast to the filled body in OptionsMenu.cpp.
REFLECT(OptionsMenu, type) {}

// The weak attribute belongs on the definition here, not in the header, where it would make the
// strong definitions weak as well. A signature changed in the header must be changed here too, or
// this stops compiling.
[[gnu::weak]] void OptionsMenu::Refresh() {
    NotBuiltYet("OptionsMenu::Refresh");
}

[[gnu::weak]] void OptionsMenu::OnClickSoundEffectsEnabled() {
    NotBuiltYet("OptionsMenu::OnClickSoundEffectsEnabled");
}

[[gnu::weak]] void OptionsMenu::OnClickSoundEffectsDisabled() {
    NotBuiltYet("OptionsMenu::OnClickSoundEffectsDisabled");
}

[[gnu::weak]] void OptionsMenu::OnClickSoundMusicEnabled() {
    NotBuiltYet("OptionsMenu::OnClickSoundMusicEnabled");
}

[[gnu::weak]] void OptionsMenu::OnClickSoundMusicDisabled() {
    NotBuiltYet("OptionsMenu::OnClickSoundMusicDisabled");
}

[[gnu::weak]] void OptionsMenu::OnClickVideoReplayFeatureEnabled() {
    NotBuiltYet("OptionsMenu::OnClickVideoReplayFeatureEnabled");
}

[[gnu::weak]] void OptionsMenu::OnClickVideoReplayFeatureDisabled() {
    NotBuiltYet("OptionsMenu::OnClickVideoReplayFeatureDisabled");
}

[[gnu::weak]] void OptionsMenu::OnClickQualitySettings() {
    NotBuiltYet("OptionsMenu::OnClickQualitySettings");
}

[[gnu::weak]] void OptionsMenu::OnClickLanguage() {
    NotBuiltYet("OptionsMenu::OnClickLanguage");
}

[[gnu::weak]] void OptionsMenu::OnEditNameClicked() {
    NotBuiltYet("OptionsMenu::OnEditNameClicked");
}

[[gnu::weak]] void OptionsMenu::OnClickDataPrivacy() {
    NotBuiltYet("OptionsMenu::OnClickDataPrivacy");
}

[[gnu::weak]] void OptionsMenu::OnClickHelpSupport() {
    NotBuiltYet("OptionsMenu::OnClickHelpSupport");
}

[[gnu::weak]] void OptionsMenu::OnClickTermsOfUse() {
    NotBuiltYet("OptionsMenu::OnClickTermsOfUse");
}

[[gnu::weak]] void OptionsMenu::ShowGameCenter() {
    NotBuiltYet("OptionsMenu::ShowGameCenter");
}

[[gnu::weak]] void OptionsMenu::SignOut() {
    NotBuiltYet("OptionsMenu::SignOut");
}

[[gnu::weak]] void OptionsMenu::OnClickCredits() {
    NotBuiltYet("OptionsMenu::OnClickCredits");
}

[[gnu::weak]] void OptionsMenu::OnClickCheatMenu() {
    NotBuiltYet("OptionsMenu::OnClickCheatMenu");
}

[[gnu::weak]] void OptionsMenu::OnClickLevelMenu() {
    NotBuiltYet("OptionsMenu::OnClickLevelMenu");
}

[[gnu::weak]] void OptionsMenu::WhenCreated() {
    NotBuiltYet("OptionsMenu::WhenCreated");
}

[[gnu::weak]] void OptionsMenu::WhenUpdated() {
    NotBuiltYet("OptionsMenu::WhenUpdated");
}

[[gnu::weak]] void OptionsMenu::OnShowing() {
    NotBuiltYet("OptionsMenu::OnShowing");
}

[[gnu::weak]] void OptionsMenu::OnClosing() {
    NotBuiltYet("OptionsMenu::OnClosing");
}

// The parameter stays unnamed because the body does not use it; its type must still match the
// header.
[[gnu::weak]] void OptionsMenu::OnPlayernameChanged(const EnterPlayernamePopUp::NameChangedSignal&) {
    NotBuiltYet("OptionsMenu::OnPlayernameChanged");
}

[[gnu::weak]] void OptionsMenu::StopListeningToName() {
    NotBuiltYet("OptionsMenu::StopListeningToName");
}

} // namespace Vantreel
