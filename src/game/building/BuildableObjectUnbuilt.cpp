/*
 * Supplies placeholder bodies for `BuildableData` and `BuildableObject` that pass their own name
 * to `NotBuiltYet` and do none of the real work. The functions are weak symbols, so an ordinary
 * definition of the same function takes precedence at link time instead of clashing. Their
 * signatures therefore have to follow the header. The bodies leave the private fields untouched,
 * which is why the warning about unused ones is switched off.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/BuildableObject.h"

namespace Vantreel {

// The item is dropped: `PlacedItem` stays null and `DebugWarningFrame` keeps its -1.
[[gnu::weak]] BuildableData::BuildableData(Shared<CampItem>) {
    NotBuiltYet("BuildableData::BuildableData");
}

[[gnu::weak]] void BuildableData::SetPlacement(const CampItem::LevelPlacement&) {
    NotBuiltYet("BuildableData::SetPlacement");
}

[[gnu::weak]] void BuildableData::SetPlacedItem(Shared<CampItem>, bool) {
    NotBuiltYet("BuildableData::SetPlacedItem");
}

[[gnu::weak]] void BuildableData::RefreshPlacedItemReference() {
    NotBuiltYet("BuildableData::RefreshPlacedItemReference");
}

// Registers no fields and no handlers, so nothing is bound to `Config` or to the edit events here.
REFLECT(BuildableObject, type) {}

[[gnu::weak]] void BuildableObject::SetGameItem(Shared<CampItem>) {
    NotBuiltYet("BuildableObject::SetGameItem");
}

[[gnu::weak]] auto BuildableObject::IsStatic() const -> bool {
    NotBuiltYet("BuildableObject::IsStatic");
    // Gives the function a value should `NotBuiltYet` return; for `bool` that is false.
    return {};
}

[[gnu::weak]] auto BuildableObject::UpdateBuildableData() -> const BuildableData& {
    NotBuiltYet("BuildableObject::UpdateBuildableData");
    // A returned reference needs an object behind it, so this ends in an exception where other
    // placeholders return an empty value.
    throw InvalidOperationError("BuildableObject::UpdateBuildableData has nothing to give yet");
}

[[gnu::weak]] void BuildableObject::SetBuildableData(BuildableData) {
    NotBuiltYet("BuildableObject::SetBuildableData");
}

[[gnu::weak]] void BuildableObject::UpdateIfNeeded() {
    NotBuiltYet("BuildableObject::UpdateIfNeeded");
}

[[gnu::weak]] void BuildableObject::SetBuildModeModelsVisible(bool) {
    NotBuiltYet("BuildableObject::SetBuildModeModelsVisible");
}

[[gnu::weak]] void BuildableObject::InitUpgradingBar() {
    NotBuiltYet("BuildableObject::InitUpgradingBar");
}

[[gnu::weak]] void BuildableObject::RebuildTrapModel(bool, const Shared<CampItem>&) {
    NotBuiltYet("BuildableObject::RebuildTrapModel");
}

[[gnu::weak]] auto BuildableObject::SendPlaceCommand(const PlaceCampItemData&, ResultCallback<ItemTransactionResponse>,
                                                     ResultCallback<>) -> TryPlaceResult {
    NotBuiltYet("BuildableObject::SendPlaceCommand");
    // A value-initialised result; neither callback is called.
    return {};
}

[[gnu::weak]] void BuildableObject::SendSellCommand(ResultCallback<ItemTransactionResponse>,
                                                    ResultCallback<SellCampItemError>) {
    NotBuiltYet("BuildableObject::SendSellCommand");
}

// Does not look up the actor, so `_Actor` stays null.
[[gnu::weak]] void BuildableObject::WhenCreated() {
    NotBuiltYet("BuildableObject::WhenCreated");
}

[[gnu::weak]] void BuildableObject::WhenUpdated() {
    NotBuiltYet("BuildableObject::WhenUpdated");
}

[[gnu::weak]] void BuildableObject::WhenDestroyed() {
    NotBuiltYet("BuildableObject::WhenDestroyed");
}

[[gnu::weak]] void BuildableObject::OnStartEdit() {
    NotBuiltYet("BuildableObject::OnStartEdit");
}

[[gnu::weak]] void BuildableObject::OnEndEdit() {
    NotBuiltYet("BuildableObject::OnEndEdit");
}

// The answer is not read, and `BuildData` keeps the item it had.
[[gnu::weak]] void BuildableObject::OnPlaceSuccessful(const ItemTransactionResponse&, const CampItem::LevelPlacement&) {
    NotBuiltYet("BuildableObject::OnPlaceSuccessful");
}

[[gnu::weak]] void BuildableObject::CheckItemLevelChanged(const CampItem&) {
    NotBuiltYet("BuildableObject::CheckItemLevelChanged");
}

[[gnu::weak]] void BuildableObject::BoostLevelChanged(int) {
    NotBuiltYet("BuildableObject::BoostLevelChanged");
}

// The actor's enabled state is left as it was.
[[gnu::weak]] void BuildableObject::FollowUpgrade(bool) {
    NotBuiltYet("BuildableObject::FollowUpgrade");
}

} // namespace Vantreel
