/*
 * Supplies weak fallbacks for the manager's entry points; a strong definition of the same method
 * takes their place at link time. Most bodies hand their own name to `NotBuiltYet` and then return
 * a value-initialised result, such as false, 0 or an empty string. The three button queries ask
 * `IsOnTutorialIsland` first and reach their own `NotBuiltYet` call only when it says yes.
 */
#include "tutorial/IslandTutorialManager.h"

namespace Vantreel {

REFLECT(IslandTutorialManager, type) {}

// Returns an empty reference, so a caller that tests it sees no manager.
[[gnu::weak]] auto IslandTutorialManager::Instance() -> Ref<IslandTutorialManager> {
    NotBuiltYet("IslandTutorialManager::Instance");
    return {};
}

// Returns true, not the value-initialised false, so callers take the tutorial as done.
[[gnu::weak]] auto IslandTutorialManager::IsTutorialFinished() -> bool {
    NotBuiltYet("IslandTutorialManager::IsTutorialFinished");
    return true;
}

[[gnu::weak]] auto IslandTutorialManager::IsHordeAutoStart() -> bool {
    NotBuiltYet("IslandTutorialManager::IsHordeAutoStart");
    return {};
}

[[gnu::weak]] auto IslandTutorialManager::IsOnTutorialIsland() -> bool {
    NotBuiltYet("IslandTutorialManager::IsOnTutorialIsland");
    return {};
}

// With the fallback `IsOnTutorialIsland`, which returns false, the result is true.
[[gnu::weak]] auto IslandTutorialManager::AllowIslandHUDButtons() -> bool {
    if (!IsOnTutorialIsland()) {
        return true;
    }
    NotBuiltYet("IslandTutorialManager::AllowIslandHUDButtons");
    return {};
}

[[gnu::weak]] auto IslandTutorialManager::AllowGachaBoxButtons() -> bool {
    if (!IsOnTutorialIsland()) {
        return true;
    }
    NotBuiltYet("IslandTutorialManager::AllowGachaBoxButtons");
    return {};
}

[[gnu::weak]] auto IslandTutorialManager::AllowCardCollectionButton() -> bool {
    if (!IsOnTutorialIsland()) {
        return true;
    }
    NotBuiltYet("IslandTutorialManager::AllowCardCollectionButton");
    return {};
}

[[gnu::weak]] auto IslandTutorialManager::BlockingHordeFight() -> bool {
    NotBuiltYet("IslandTutorialManager::BlockingHordeFight");
    return {};
}

[[gnu::weak]] auto IslandTutorialManager::Initialize() -> Routine {
    NotBuiltYet("IslandTutorialManager::Initialize");
    // Makes the body a coroutine, which is what gives the caller a `Routine` without a return
    // statement.
    co_return;
}

[[gnu::weak]] void IslandTutorialManager::SetReady() {
    NotBuiltYet("IslandTutorialManager::SetReady");
}

[[gnu::weak]] void IslandTutorialManager::UpdateCurrentTutorialStep() {
    NotBuiltYet("IslandTutorialManager::UpdateCurrentTutorialStep");
}

[[gnu::weak]] void IslandTutorialManager::AutoStartLevel() {
    NotBuiltYet("IslandTutorialManager::AutoStartLevel");
}

[[gnu::weak]] auto IslandTutorialManager::IsHordeRaiding(const IslandHorde&) const -> bool {
    NotBuiltYet("IslandTutorialManager::IsHordeRaiding");
    return {};
}

[[gnu::weak]] auto IslandTutorialManager::GetHordePosition() const -> float {
    NotBuiltYet("IslandTutorialManager::GetHordePosition");
    return {};
}

[[gnu::weak]] auto IslandTutorialManager::GetHordeTarget() const -> std::string {
    NotBuiltYet("IslandTutorialManager::GetHordeTarget");
    return {};
}

} // namespace Vantreel
