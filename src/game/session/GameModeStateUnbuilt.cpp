/*
 * Weak bodies for the methods of GameModeState: they pass their own qualified name to NotBuiltYet
 * and, where a result is due, return an empty one. A strong definition of the same method takes
 * precedence at link time without a duplicate-symbol error, so a body here runs only when there is
 * none. They read and write no members, so the order of calls does not matter.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/GameModeState.h"

namespace Vantreel {

REFLECT(GameModeState, type) {}

[[gnu::weak]] auto GameModeState::Instance() -> Ref<GameModeState> {
    NotBuiltYet("GameModeState::Instance");
    return {};
}

[[gnu::weak]] auto GameModeState::Config() -> Ref<GameModeConfig> {
    NotBuiltYet("GameModeState::Config");
    return {};
}

// The empty braces give 0 for an int, which a caller cannot tell from a health that is really 0.
[[gnu::weak]] auto GameModeState::CurrentCampHealth() -> int {
    NotBuiltYet("GameModeState::CurrentCampHealth");
    return {};
}

[[gnu::weak]] auto GameModeState::CurrentDeployHealth() -> int {
    NotBuiltYet("GameModeState::CurrentDeployHealth");
    return {};
}

[[gnu::weak]] auto GameModeState::SaveZoneTransform() const -> Ref<Transform> {
    NotBuiltYet("GameModeState::SaveZoneTransform");
    return {};
}

[[gnu::weak]] auto GameModeState::SaveZoneTarget() const -> Ref<Actor> {
    NotBuiltYet("GameModeState::SaveZoneTarget");
    return {};
}

[[gnu::weak]] auto GameModeState::RewardStar1Progress() const -> int {
    NotBuiltYet("GameModeState::RewardStar1Progress");
    return {};
}

[[gnu::weak]] auto GameModeState::RewardStar2Progress() const -> int {
    NotBuiltYet("GameModeState::RewardStar2Progress");
    return {};
}

[[gnu::weak]] auto GameModeState::RewardStar3Progress() const -> int {
    NotBuiltYet("GameModeState::RewardStar3Progress");
    return {};
}

[[gnu::weak]] void GameModeState::InitSidemissionLogicTimer() {
    NotBuiltYet("GameModeState::InitSidemissionLogicTimer");
}

// This is a plain function, not a coroutine, so the report comes at the call itself and not when
// the Routine is first run.
[[gnu::weak]] auto GameModeState::StartSidemissionLogicTimer() -> Routine {
    NotBuiltYet("GameModeState::StartSidemissionLogicTimer");
    return {};
}

[[gnu::weak]] auto GameModeState::CalculateProgress() -> MissionProgress {
    NotBuiltYet("GameModeState::CalculateProgress");
    return {};
}

[[gnu::weak]] auto GameModeState::CalculateAbsoluteProgress() -> MissionProgress {
    NotBuiltYet("GameModeState::CalculateAbsoluteProgress");
    return {};
}

[[gnu::weak]] void GameModeState::WhenUpdated() {
    NotBuiltYet("GameModeState::WhenUpdated");
}

// The int reference is not written: a caller that passes 4 still has 4 afterwards.
[[gnu::weak]] void GameModeState::CountDeliveries(const GameModeConfig&, int&) {
    NotBuiltYet("GameModeState::CountDeliveries");
}

} // namespace Vantreel
