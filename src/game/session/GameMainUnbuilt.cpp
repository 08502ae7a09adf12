/*
 * Supplies weak fallback bodies for GameMain, so a program can link where a method has no ordinary
 * definition. A strong definition replaces the matching body at link time, with no change needed
 * here. Each body passes its method's name to NotBuiltYet and, unless it returns void, gives back
 * a value-initialised result such as null, empty, false or zero. None of them reads or changes
 * GameMain's state, which is why the warning about unused private fields is silenced.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/GameMain.h"

namespace Vantreel {

// Registers no fields, so reflection learns nothing about GameMain's members from this definition.
REFLECT(GameMain, type) {}

// The result is a null Ref, which callers such as SelectVariationId and GenerateZombies treat as
// having no mission.
[[gnu::weak]] auto GameMain::Mission() -> Ref<IslandMissionConfig> {
    NotBuiltYet("GameMain::Mission");
    return {};
}

[[gnu::weak]] auto GameMain::GameModeCfg() -> Ref<GameModeConfig> {
    NotBuiltYet("GameMain::GameModeCfg");
    return {};
}

[[gnu::weak]] auto GameMain::IslandHordeId() -> std::string {
    NotBuiltYet("GameMain::IslandHordeId");
    return {};
}

[[gnu::weak]] auto GameMain::EventHordeId() -> std::string {
    NotBuiltYet("GameMain::EventHordeId");
    return {};
}

[[gnu::weak]] auto GameMain::IsEventHorde() -> bool {
    NotBuiltYet("GameMain::IsEventHorde");
    return {};
}

[[gnu::weak]] auto GameMain::IsEmergencyCall() -> bool {
    NotBuiltYet("GameMain::IsEmergencyCall");
    return {};
}

[[gnu::weak]] auto GameMain::EmergencyCallId() -> std::string {
    NotBuiltYet("GameMain::EmergencyCallId");
    return {};
}

[[gnu::weak]] auto GameMain::IsVisitingCamp() -> bool {
    NotBuiltYet("GameMain::IsVisitingCamp");
    return {};
}

[[gnu::weak]] auto GameMain::VisitingOtherCamp() -> bool {
    NotBuiltYet("GameMain::VisitingOtherCamp");
    return {};
}

[[gnu::weak]] auto GameMain::HordeSeed() -> std::int32_t {
    NotBuiltYet("GameMain::HordeSeed");
    return {};
}

// Value initialisation gives the enumerator whose value is 0, which need not be the Zombie_Horde
// that the parameters default to.
[[gnu::weak]] auto GameMain::MutationType() -> EMutationType {
    NotBuiltYet("GameMain::MutationType");
    return {};
}

[[gnu::weak]] auto GameMain::GetMutations() -> std::vector<Ref<BuffConfig>> {
    NotBuiltYet("GameMain::GetMutations");
    return {};
}

// The result is 0, which differs from the -1 that means no limit.
[[gnu::weak]] auto GameMain::TrapLimit() -> int {
    NotBuiltYet("GameMain::TrapLimit");
    return {};
}

[[gnu::weak]] auto GameMain::IgnorePlayerPower() -> bool {
    NotBuiltYet("GameMain::IgnorePlayerPower");
    return {};
}

// Returns 0, whereas the parameters' default for this value is -1.
[[gnu::weak]] auto GameMain::OverridePowerLevel() -> float {
    NotBuiltYet("GameMain::OverridePowerLevel");
    return {};
}

// Nothing is stored, so Parameters keeps whatever it held before the call.
[[gnu::weak]] void GameMain::SetParameters(const GameMainParameters&) {
    NotBuiltYet("GameMain::SetParameters");
}

[[gnu::weak]] void GameMain::ResetParameters() {
    NotBuiltYet("GameMain::ResetParameters");
}

[[gnu::weak]] void GameMain::PrepareSession(std::string_view, const Shared<GameMainParameters>&) {
    NotBuiltYet("GameMain::PrepareSession");
}

// Without a co_yield or co_return this is an ordinary function, not a coroutine: it reports at
// once, returns an empty Routine and calls neither callback. Its message is the same as the other
// overload's.
[[gnu::weak]] auto GameMain::PrepareSession(GameMainParameters, Callback<void()>, Callback<void()>) -> Routine {
    NotBuiltYet("GameMain::PrepareSession");
    return {};
}

// The pending horde id is not cleared, so it is still there for a later call.
[[gnu::weak]] void GameMain::ReleaseIslandHordeIfNeeded() {
    NotBuiltYet("GameMain::ReleaseIslandHordeIfNeeded");
}

[[gnu::weak]] void GameMain::SetPause(bool) {
    NotBuiltYet("GameMain::SetPause");
}

[[gnu::weak]] void GameMain::GiveUp() {
    NotBuiltYet("GameMain::GiveUp");
}

// ReleaseIslandHordeIfNeeded tests the guard before stopping it, so it copes with this null
// result.
[[gnu::weak]] auto GameMain::TimeoutGuard() const -> Ref<OnlineTimeoutGuard> {
    NotBuiltYet("GameMain::TimeoutGuard");
    return {};
}

// A trailing return type is looked up in the scope of GameMain, where the member Spawner hides the
// class, so the type has to be qualified.
[[gnu::weak]] auto GameMain::GetSpawner() -> Ref<Vantreel::Spawner> {
    NotBuiltYet("GameMain::GetSpawner");
    return {};
}

[[gnu::weak]] void GameMain::StartSpawning() {
    NotBuiltYet("GameMain::StartSpawning");
}

[[gnu::weak]] void GameMain::StopSpawning() {
    NotBuiltYet("GameMain::StopSpawning");
}

[[gnu::weak]] void GameMain::DebugSpawn(Ref<ZombieConfig>, int) {
    NotBuiltYet("GameMain::DebugSpawn");
}

[[gnu::weak]] void GameMain::TakeScreenshot(Ref<Camera>, bool) {
    NotBuiltYet("GameMain::TakeScreenshot");
}

[[gnu::weak]] auto GameMain::ScreenShotRenderTexture() -> Ref<RenderTexture> {
    NotBuiltYet("GameMain::ScreenShotRenderTexture");
    return {};
}

[[gnu::weak]] void GameMain::SelectWeather(std::int32_t) {
    NotBuiltYet("GameMain::SelectWeather");
}

[[gnu::weak]] auto GameMain::SelectVariationId(std::int32_t) -> std::string {
    NotBuiltYet("GameMain::SelectVariationId");
    return {};
}

[[gnu::weak]] auto GameMain::AutoSelectVariationId(std::int32_t) -> std::string {
    NotBuiltYet("GameMain::AutoSelectVariationId");
    return {};
}

// The spawner is neither paused nor loaded here.
[[gnu::weak]] void GameMain::GenerateZombies() {
    NotBuiltYet("GameMain::GenerateZombies");
}

[[gnu::weak]] void GameMain::InitCampSurvivors() {
    NotBuiltYet("GameMain::InitCampSurvivors");
}

[[gnu::weak]] void GameMain::UpdateBuildable() {
    NotBuiltYet("GameMain::UpdateBuildable");
}

[[gnu::weak]] void GameMain::OnLoadingDone() {
    NotBuiltYet("GameMain::OnLoadingDone");
}

[[gnu::weak]] void GameMain::InitShip() {
    NotBuiltYet("GameMain::InitShip");
}

[[gnu::weak]] void GameMain::WhenCreated() {
    NotBuiltYet("GameMain::WhenCreated");
}

[[gnu::weak]] void GameMain::WhenStarted() {
    NotBuiltYet("GameMain::WhenStarted");
}

[[gnu::weak]] void GameMain::WhenUpdated() {
    NotBuiltYet("GameMain::WhenUpdated");
}

[[gnu::weak]] void GameMain::WhenQuitting() {
    NotBuiltYet("GameMain::WhenQuitting");
}

[[gnu::weak]] void GameMain::WhenDestroyed() {
    NotBuiltYet("GameMain::WhenDestroyed");
}

// Like PrepareSession's fallback, this runs at the call itself instead of when a coroutine is
// resumed.
[[gnu::weak]] auto GameMain::StartUp() -> Routine {
    NotBuiltYet("GameMain::StartUp");
    return {};
}

// EState needs no GameMain:: prefix because a trailing return type is looked up in class scope.
// The result is the state whose value is 0.
[[gnu::weak]] auto GameMain::SettleParameters() -> EState {
    NotBuiltYet("GameMain::SettleParameters");
    return {};
}

[[gnu::weak]] void GameMain::SetUpLevel() {
    NotBuiltYet("GameMain::SetUpLevel");
}

// The buildable is not added to the list that UpdateBuildable walks.
[[gnu::weak]] void GameMain::ListBuildable(Ref<BuildableObject>) {
    NotBuiltYet("GameMain::ListBuildable");
}

[[gnu::weak]] void GameMain::OnActorAdded(Ref<Actor>) {
    NotBuiltYet("GameMain::OnActorAdded");
}

[[gnu::weak]] void GameMain::OnActorRemoved(Ref<Actor>) {
    NotBuiltYet("GameMain::OnActorRemoved");
}

[[gnu::weak]] void GameMain::OnSurvivorDied(const DamagedArgs&) {
    NotBuiltYet("GameMain::OnSurvivorDied");
}

} // namespace Vantreel
