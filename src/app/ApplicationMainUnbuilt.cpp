/*
 * Gives the members of ApplicationMain weak fallback definitions, each of which reports its own
 * name through NotBuiltYet and returns a default value. The linker prefers an ordinary definition
 * of the same function, such as those in ApplicationMainLoading.cpp, and uses the weak one only
 * where it gets no other. Nothing here keeps state, and the functions do not call each other. Each
 * signature has to match the class declaration exactly, so a change there must be repeated here.
 */
#include "app/ApplicationMain.h"

namespace Vantreel {

REFLECT(ApplicationMain, type) {}

// The empty Ref refers to no object. IsInstantiated answers false to match, so callers that ask
// first, as ForceLoadingLevelStop does, do not go on to use it.
[[gnu::weak]] auto ApplicationMain::Instance() -> Ref<ApplicationMain> {
    NotBuiltYet("ApplicationMain::Instance");
    return {};
}

[[gnu::weak]] auto ApplicationMain::IsInstantiated() -> bool {
    NotBuiltYet("ApplicationMain::IsInstantiated");
    return {};
}

[[gnu::weak]] void ApplicationMain::StartApplication() {
    NotBuiltYet("ApplicationMain::StartApplication");
}

// Parameters stay unnamed because nothing reads them; their types alone select the function that
// the linker replaces.
[[gnu::weak]] void ApplicationMain::StartGame(std::string) {
    NotBuiltYet("ApplicationMain::StartGame");
}

[[gnu::weak]] void ApplicationMain::Restart() {
    NotBuiltYet("ApplicationMain::Restart");
}

// A default DateTime, not the time of a real pause.
[[gnu::weak]] auto ApplicationMain::LastPauseEnded() -> DateTime {
    NotBuiltYet("ApplicationMain::LastPauseEnded");
    return {};
}

[[gnu::weak]] void ApplicationMain::ReinitSession() {
    NotBuiltYet("ApplicationMain::ReinitSession");
}

[[gnu::weak]] void ApplicationMain::SelectServer(NetworkUtils::Server) {
    NotBuiltYet("ApplicationMain::SelectServer");
}

[[gnu::weak]] void ApplicationMain::ResetServerToDefault() {
    NotBuiltYet("ApplicationMain::ResetServerToDefault");
}

[[gnu::weak]] void ApplicationMain::ResetAuthentication() {
    NotBuiltYet("ApplicationMain::ResetAuthentication");
}

[[gnu::weak]] auto ApplicationMain::LoadMetaGame(bool) -> RoutineHandle {
    NotBuiltYet("ApplicationMain::LoadMetaGame");
    return {};
}

// The two overloads are separate symbols, so an ordinary definition of one leaves the fallback of
// the other in use.
[[gnu::weak]] auto ApplicationMain::LoadActionGame(Shared<GameMainParameters>, bool) -> RoutineHandle {
    NotBuiltYet("ApplicationMain::LoadActionGame");
    return {};
}

[[gnu::weak]] auto ApplicationMain::LoadActionGame(std::string) -> RoutineHandle {
    NotBuiltYet("ApplicationMain::LoadActionGame");
    return {};
}

// Without a co_yield this is a plain function and not a coroutine: NotBuiltYet runs at the call
// itself, and the caller receives a default Routine.
[[gnu::weak]] auto ApplicationMain::LoadSceneAdditively(std::string) -> Routine {
    NotBuiltYet("ApplicationMain::LoadSceneAdditively");
    return {};
}

[[gnu::weak]] auto ApplicationMain::WaitUntilLoadingIsDone() -> RoutineHandle {
    NotBuiltYet("ApplicationMain::WaitUntilLoadingIsDone");
    return {};
}

[[gnu::weak]] void ApplicationMain::KeepLoadingFor(int) {
    NotBuiltYet("ApplicationMain::KeepLoadingFor");
}

[[gnu::weak]] void ApplicationMain::ForceLoadingLevelStop() {
    NotBuiltYet("ApplicationMain::ForceLoadingLevelStop");
}

[[gnu::weak]] auto ApplicationMain::DefaultActionLevelName() -> std::string {
    NotBuiltYet("ApplicationMain::DefaultActionLevelName");
    return {};
}

// With false, code that asks takes the path without the optimisations.
[[gnu::weak]] auto ApplicationMain::LoadingScreenOptimizations() -> bool {
    NotBuiltYet("ApplicationMain::LoadingScreenOptimizations");
    return {};
}

[[gnu::weak]] void ApplicationMain::ApplicationEntryPoint() {
    NotBuiltYet("ApplicationMain::ApplicationEntryPoint");
}

[[gnu::weak]] void ApplicationMain::WhenCreated() {
    NotBuiltYet("ApplicationMain::WhenCreated");
}

[[gnu::weak]] void ApplicationMain::WhenUpdated() {
    NotBuiltYet("ApplicationMain::WhenUpdated");
}

[[gnu::weak]] void ApplicationMain::WhenPaused(bool) {
    NotBuiltYet("ApplicationMain::WhenPaused");
}

[[gnu::weak]] void ApplicationMain::WhenQuitting() {
    NotBuiltYet("ApplicationMain::WhenQuitting");
}

[[gnu::weak]] void ApplicationMain::WhenLowOnMemory() {
    NotBuiltYet("ApplicationMain::WhenLowOnMemory");
}

[[gnu::weak]] auto ApplicationMain::RunStartSequence(std::string) -> Routine {
    NotBuiltYet("ApplicationMain::RunStartSequence");
    return {};
}

[[gnu::weak]] auto ApplicationMain::WaitForSessionInitialization() -> Routine {
    NotBuiltYet("ApplicationMain::WaitForSessionInitialization");
    return {};
}

[[gnu::weak]] void ApplicationMain::PollRecentServerStates() {
    NotBuiltYet("ApplicationMain::PollRecentServerStates");
}

[[gnu::weak]] void ApplicationMain::OnPause() {
    NotBuiltYet("ApplicationMain::OnPause");
}

[[gnu::weak]] void ApplicationMain::OnResume() {
    NotBuiltYet("ApplicationMain::OnResume");
}

// The const belongs to the symbol; without it this would be a different function from the one
// declared. The answer false means that no pause is taken into account.
[[gnu::weak]] auto ApplicationMain::WasPausedSince(DateTime) const -> bool {
    NotBuiltYet("ApplicationMain::WasPausedSince");
    return {};
}

[[gnu::weak]] auto ApplicationMain::LoadNewLevel(std::string, Shared<GameMainParameters>, std::vector<std::string>)
    -> RoutineHandle {
    NotBuiltYet("ApplicationMain::LoadNewLevel");
    return {};
}

[[gnu::weak]] auto ApplicationMain::PrepareAndLoad(Shared<GameMainParameters>, bool) -> Routine {
    NotBuiltYet("ApplicationMain::PrepareAndLoad");
    return {};
}

// LevelLoad is defined only in ApplicationMainLoading.cpp. Here it is an incomplete type, which is
// enough to pass a Shared to it, but its members cannot be used.
[[gnu::weak]] auto ApplicationMain::LoadLevel(Shared<LevelLoad>) -> Routine {
    NotBuiltYet("ApplicationMain::LoadLevel");
    return {};
}

[[gnu::weak]] auto ApplicationMain::LeaveLevel(Shared<LevelLoad>) -> Routine {
    NotBuiltYet("ApplicationMain::LeaveLevel");
    return {};
}

[[gnu::weak]] auto ApplicationMain::ReleaseLevel(Shared<LevelLoad>) -> Routine {
    NotBuiltYet("ApplicationMain::ReleaseLevel");
    return {};
}

[[gnu::weak]] auto ApplicationMain::LoadScenes(Shared<LevelLoad>) -> Routine {
    NotBuiltYet("ApplicationMain::LoadScenes");
    return {};
}

[[gnu::weak]] auto ApplicationMain::AnnounceLevel(Shared<LevelLoad>) -> Routine {
    NotBuiltYet("ApplicationMain::AnnounceLevel");
    return {};
}

[[gnu::weak]] auto ApplicationMain::RevealLevel() -> Routine {
    NotBuiltYet("ApplicationMain::RevealLevel");
    return {};
}

// A reference to the incomplete LevelLoad is enough as well, since the body does not look into it.
[[gnu::weak]] void ApplicationMain::ReportLoad(const LevelLoad&) const {
    NotBuiltYet("ApplicationMain::ReportLoad");
}

[[gnu::weak]] auto ApplicationMain::Watchdog(int) -> Routine {
    NotBuiltYet("ApplicationMain::Watchdog");
    return {};
}

// Like the other stages of a load, this has an ordinary definition in ApplicationMainLoading.cpp,
// which takes precedence when both are linked.
[[gnu::weak]] auto ApplicationMain::SpendFramesToKeepLoading() -> Routine {
    NotBuiltYet("ApplicationMain::SpendFramesToKeepLoading");
    return {};
}

} // namespace Vantreel
