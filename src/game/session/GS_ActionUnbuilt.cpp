/*
 * Gives weak fallback bodies to methods of `GS_Action`, so that the program links even where no
 * other definition exists. Each body passes its own qualified name to `NotBuiltYet` and does
 * nothing else of the method's work. A normal, strong definition linked into the same program
 * replaces the weak one without any change here.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/GS_Action.h"

#include "game/actors/hero/Hero.h"

namespace Vantreel {

REFLECT(GS_Action, type) {}

[[gnu::weak]] void GS_Action::SessionStart() {
    NotBuiltYet("GS_Action::SessionStart");
}

[[gnu::weak]] void GS_Action::Finish(GS_Result::EFinishReason) {
    NotBuiltYet("GS_Action::Finish");
}

[[gnu::weak]] void GS_Action::StopSpawning() {
    NotBuiltYet("GS_Action::StopSpawning");
}

[[gnu::weak]] void GS_Action::OnPauseButtonPressed() {
    NotBuiltYet("GS_Action::OnPauseButtonPressed");
}

[[gnu::weak]] void GS_Action::Play60SecMusic() {
    NotBuiltYet("GS_Action::Play60SecMusic");
}

// Both overloads report the same name, so the report does not tell which was called. The result is
// an empty `Ref`.
[[gnu::weak]] auto GS_Action::SpawnPlayer() -> Ref<Hero> {
    NotBuiltYet("GS_Action::SpawnPlayer");
    return {};
}

[[gnu::weak]] auto GS_Action::SpawnPlayer(const BaseGameItemConfig&, const HeroSpawnedArgs&) -> Ref<Hero> {
    NotBuiltYet("GS_Action::SpawnPlayer");
    return {};
}

[[gnu::weak]] void GS_Action::OnInit() {
    NotBuiltYet("GS_Action::OnInit");
}

[[gnu::weak]] void GS_Action::OnActivate() {
    NotBuiltYet("GS_Action::OnActivate");
}

[[gnu::weak]] void GS_Action::OnDeactivate() {
    NotBuiltYet("GS_Action::OnDeactivate");
}

[[gnu::weak]] void GS_Action::WhenUpdated() {
    NotBuiltYet("GS_Action::WhenUpdated");
}

[[gnu::weak]] void GS_Action::CreateFight() {
    NotBuiltYet("GS_Action::CreateFight");
}

[[gnu::weak]] void GS_Action::RestartTimeoutGuard() {
    NotBuiltYet("GS_Action::RestartTimeoutGuard");
}

[[gnu::weak]] void GS_Action::CheckWinningCondition() {
    NotBuiltYet("GS_Action::CheckWinningCondition");
}

// With no `co_yield` this is an ordinary function: the report is made at the call itself, not when
// a routine first runs.
[[gnu::weak]] auto GS_Action::Preload() -> Routine {
    NotBuiltYet("GS_Action::Preload");
    return {};
}

} // namespace Vantreel
