/*
 * Supplies weak definitions for the JSON hooks of the profile types and for a set of PlayerState
 * queries and updates. Where a strong definition of the same function is linked in, the linker
 * uses that one and drops the weak one. Each function here first passes its own name to
 * NotBuiltYet. If that call returns, the void functions do nothing more, the queries give back an
 * empty value and the JsonRecord functions throw. No definition here reads or changes a member of
 * its object, so they need no order of calls.
 */
#include "metagame/profile/PlayerState.h"

namespace Vantreel {

// The result is a reference, and there is no record for it to refer to. The finders further down
// can return an empty value, but this function has to leave by an exception.
[[gnu::weak]] auto CollectibleReward::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("CollectibleReward::JsonRecord");
    throw InvalidOperationError("CollectibleReward::JsonRecord has nothing to give yet");
}

// The member list is left as it came, so this definition describes no member of the reward. The
// parameter has no name because nothing reads it.
[[gnu::weak]] void CollectibleReward::DescribeJson(::Engine::JsonMembers<CollectibleReward>&) {
    NotBuiltYet("CollectibleReward::DescribeJson");
}

[[gnu::weak]] auto PlayerIslandState::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("PlayerIslandState::JsonRecord");
    throw InvalidOperationError("PlayerIslandState::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void PlayerIslandState::DescribeJson(::Engine::JsonMembers<PlayerIslandState>&) {
    NotBuiltYet("PlayerIslandState::DescribeJson");
}

[[gnu::weak]] auto PlayerFacts::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("PlayerFacts::JsonRecord");
    throw InvalidOperationError("PlayerFacts::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void PlayerFacts::DescribeJson(::Engine::JsonMembers<PlayerFacts>&) {
    NotBuiltYet("PlayerFacts::DescribeJson");
}

// The nested types have their own pair of hooks. A strong definition of the pair for PlayerFacts
// replaces neither these nor those of EmergencyCall.
[[gnu::weak]] auto PlayerFacts::FinishedIsland::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("PlayerFacts::FinishedIsland::JsonRecord");
    throw InvalidOperationError("PlayerFacts::FinishedIsland::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void PlayerFacts::FinishedIsland::DescribeJson(::Engine::JsonMembers<FinishedIsland>&) {
    NotBuiltYet("PlayerFacts::FinishedIsland::DescribeJson");
}

[[gnu::weak]] auto PlayerFacts::EmergencyCall::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("PlayerFacts::EmergencyCall::JsonRecord");
    throw InvalidOperationError("PlayerFacts::EmergencyCall::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void PlayerFacts::EmergencyCall::DescribeJson(::Engine::JsonMembers<EmergencyCall>&) {
    NotBuiltYet("PlayerFacts::EmergencyCall::DescribeJson");
}

[[gnu::weak]] auto PlayerState::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("PlayerState::JsonRecord");
    throw InvalidOperationError("PlayerState::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void PlayerState::DescribeJson(::Engine::JsonMembers<PlayerState>&) {
    NotBuiltYet("PlayerState::DescribeJson");
}

// `{}` makes an empty pointer here, whatever id is asked for, so the result must be tested before
// it is dereferenced.
[[gnu::weak]] auto PlayerState::FindInventoryItem(const GameItemIdentifier&) const -> Shared<InventoryItem> {
    NotBuiltYet("PlayerState::FindInventoryItem");
    return {};
}

[[gnu::weak]] auto PlayerState::FindInventoryItemByConfig(const GameItemConfigIdentifier&) const
    -> Shared<InventoryItem> {
    NotBuiltYet("PlayerState::FindInventoryItemByConfig");
    return {};
}

[[gnu::weak]] auto PlayerState::FindGameItemByConfig(Ref<ConfigWithPrefabs>) const -> Shared<InventoryItem> {
    NotBuiltYet("PlayerState::FindGameItemByConfig");
    return {};
}

// The filter is not called even once, so a caller must not count on side effects of it.
[[gnu::weak]] auto PlayerState::FindAllInventoryItems(Callback<bool(const InventoryItem&)>) const
    -> std::vector<Shared<InventoryItem>> {
    NotBuiltYet("PlayerState::FindAllInventoryItems");
    return {};
}

[[gnu::weak]] auto PlayerState::FindCampItem(const GameItemIdentifier&) const -> Shared<CampItem> {
    NotBuiltYet("PlayerState::FindCampItem");
    return {};
}

[[gnu::weak]] auto PlayerState::FindHeroSetup(const GameItemConfigIdentifier&) const -> Shared<PlayerHeroSetup> {
    NotBuiltYet("PlayerState::FindHeroSetup");
    return {};
}

[[gnu::weak]] auto PlayerState::FinishedIslands() const -> FinishedIslandMap {
    NotBuiltYet("PlayerState::FinishedIslands");
    return {};
}

// `{}` is 0 for an int, which agrees with the empty map that FinishedIslands gives above.
[[gnu::weak]] auto PlayerState::GetNumberOfFinishedIslands() const -> int {
    NotBuiltYet("PlayerState::GetNumberOfFinishedIslands");
    return {};
}

[[gnu::weak]] auto PlayerState::HasFinishedIsland(std::string_view) const -> bool {
    NotBuiltYet("PlayerState::HasFinishedIsland");
    return {};
}

// `{}` is false for a bool. The answer is the same for each argument, as it is in
// HasFinishedIsland.
[[gnu::weak]] auto PlayerState::HasFinishedAllIslands(std::string_view) const -> bool {
    NotBuiltYet("PlayerState::HasFinishedAllIslands");
    return {};
}

// The three overloads of UpdateFrom report the same text, so the report alone does not tell which
// was called. To the linker they are separate functions, and a strong definition of one leaves the
// other two weak.
[[gnu::weak]] void PlayerState::UpdateFrom(const PlayerState&) {
    NotBuiltYet("PlayerState::UpdateFrom");
}

[[gnu::weak]] void PlayerState::UpdateFrom(ItemTransactionResponse&) {
    NotBuiltYet("PlayerState::UpdateFrom");
}

// The setup is taken by value and not stored, so this function's share in it ends when the call
// does.
[[gnu::weak]] void PlayerState::UpdateFrom(Shared<PlayerHeroSetup>) {
    NotBuiltYet("PlayerState::UpdateFrom");
}

[[gnu::weak]] void PlayerState::LinkToConfig(PlayerProfile&) {
    NotBuiltYet("PlayerState::LinkToConfig");
}

[[gnu::weak]] void PlayerState::LocalServer_AddItem(Shared<InventoryItem>) {
    NotBuiltYet("PlayerState::LocalServer_AddItem");
}

[[gnu::weak]] void PlayerState::LocalServer_AddItem(Shared<CampItem>) {
    NotBuiltYet("PlayerState::LocalServer_AddItem");
}

[[gnu::weak]] void PlayerState::LocalServer_RemoveInventoryItem(const GameItemIdentifier&) {
    NotBuiltYet("PlayerState::LocalServer_RemoveInventoryItem");
}

[[gnu::weak]] void PlayerState::LocalServer_RemoveCampItem(const GameItemIdentifier&) {
    NotBuiltYet("PlayerState::LocalServer_RemoveCampItem");
}

// Clears nothing: whatever the state held before the call is still there afterwards.
[[gnu::weak]] void PlayerState::Reset() {
    NotBuiltYet("PlayerState::Reset");
}

[[gnu::weak]] void PlayerState::FinishReading() {
    NotBuiltYet("PlayerState::FinishReading");
}

// False for whatever number is passed, without comparing it with anything.
[[gnu::weak]] auto PlayerState::RefuseIfOutdated(std::int64_t) const -> bool {
    NotBuiltYet("PlayerState::RefuseIfOutdated");
    return {};
}

[[gnu::weak]] void PlayerState::KeepRelevantEvents() {
    NotBuiltYet("PlayerState::KeepRelevantEvents");
}

[[gnu::weak]] void PlayerState::IndexItems() {
    NotBuiltYet("PlayerState::IndexItems");
}

[[gnu::weak]] void PlayerState::IndexActorConfigs() {
    NotBuiltYet("PlayerState::IndexActorConfigs");
}

// Looks at no job and gives a value-initialised DateTime.
[[gnu::weak]] auto PlayerState::EarliestJobFinish() const -> DateTime {
    NotBuiltYet("PlayerState::EarliestJobFinish");
    return {};
}

} // namespace Vantreel
