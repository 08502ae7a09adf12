/*
 * Gives the out-of-line methods of LoadingScreen weak stubs that report their names through
 * NotBuiltYet and then return an empty value where one is due. The linker prefers an ordinary
 * definition of the same method, so a stub counts only where nothing else defines its method.
 */
#include "ui/system/LoadingScreen.h"

namespace Vantreel {

REFLECT(LoadingScreen, type) {}

// The result is an empty Ref, so a caller that follows it without a test has no screen to work on.
[[gnu::weak]] auto LoadingScreen::Instance() -> Ref<LoadingScreen> {
    NotBuiltYet("LoadingScreen::Instance");
    return {};
}

[[gnu::weak]] auto LoadingScreen::StartLoading(std::string, Shared<GameMainParameters>) -> Shared<SafeCoroutine> {
    NotBuiltYet("LoadingScreen::StartLoading");
    return {};
}

[[gnu::weak]] auto LoadingScreen::EndLoading() -> Shared<SafeCoroutine> {
    NotBuiltYet("LoadingScreen::EndLoading");
    return {};
}

[[gnu::weak]] void LoadingScreen::StartEndFailSafe() {
    NotBuiltYet("LoadingScreen::StartEndFailSafe");
}

// The empty value of bool is false, which reads as a screen that is still up.
[[gnu::weak]] auto LoadingScreen::IsFadedOut() const -> bool {
    NotBuiltYet("LoadingScreen::IsFadedOut");
    return {};
}

[[gnu::weak]] void LoadingScreen::Fade(bool, float) {
    NotBuiltYet("LoadingScreen::Fade");
}

[[gnu::weak]] void LoadingScreen::WhenCreated() {
    NotBuiltYet("LoadingScreen::WhenCreated");
}

[[gnu::weak]] void LoadingScreen::WhenStarted() {
    NotBuiltYet("LoadingScreen::WhenStarted");
}

[[gnu::weak]] auto LoadingScreen::Replace(Routine) -> Shared<SafeCoroutine> {
    NotBuiltYet("LoadingScreen::Replace");
    return {};
}

// A plain function without co_yield, not a coroutine, so the report comes at the call itself and
// no wait follows. Uncover and EndLoadingFailSafe below work alike.
[[gnu::weak]] auto LoadingScreen::Cover(std::string, Shared<GameMainParameters>) -> Routine {
    NotBuiltYet("LoadingScreen::Cover");
    return {};
}

[[gnu::weak]] auto LoadingScreen::Uncover() -> Routine {
    NotBuiltYet("LoadingScreen::Uncover");
    return {};
}

[[gnu::weak]] auto LoadingScreen::EndLoadingFailSafe() -> Routine {
    NotBuiltYet("LoadingScreen::EndLoadingFailSafe");
    return {};
}

[[gnu::weak]] void LoadingScreen::InitLoadingScreen(const std::string&, const Shared<GameMainParameters>&) {
    NotBuiltYet("LoadingScreen::InitLoadingScreen");
}

[[gnu::weak]] auto LoadingScreen::SetupSidemission(const Configs&) const -> bool {
    NotBuiltYet("LoadingScreen::SetupSidemission");
    return {};
}

[[gnu::weak]] void LoadingScreen::SetupBackgroundImage(const Configs&) {
    NotBuiltYet("LoadingScreen::SetupBackgroundImage");
}

[[gnu::weak]] auto LoadingScreen::SetupHints(const Configs&, const Shared<GameMainParameters>&) const -> bool {
    NotBuiltYet("LoadingScreen::SetupHints");
    return {};
}

[[gnu::weak]] void LoadingScreen::SetupName(TextLabel&, const Configs&,
                                            Ref<LocalizeTextAsset> Vantreel::LoadingScreenConfig::*) {
    NotBuiltYet("LoadingScreen::SetupName");
}

[[gnu::weak]] void LoadingScreen::ReleaseBackgroundImage() {
    NotBuiltYet("LoadingScreen::ReleaseBackgroundImage");
}

} // namespace Vantreel
