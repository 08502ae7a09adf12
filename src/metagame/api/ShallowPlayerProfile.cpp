/*
 * Fills a public profile from the server's JSON or from a local PlayerState, and answers lookups
 * in its item lists. Items taken from a state or a camp layout are cloned first, so the profile
 * does not share them with their source. Lookups hand out the profile's own items, so changing a
 * found item changes the profile. LinkToConfig covers the items held at that moment and does not
 * reach camp items that PatchWith puts in later.
 */
#include "metagame/api/ShallowPlayerProfile.h"

#include "engine/json/JsonBinding.h"
#include "metagame/api/Responses.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/PlayerState.h"

namespace Vantreel {
namespace {

// The predicate gets the item itself, so the list must hold no empty handles. With several matches
// the first in list order wins; without one the result is null.
template <class Item>
Shared<Item> FirstOf(const std::vector<Shared<Item>>& items, auto predicate) {
    const auto found = std::ranges::find_if(items, [&](const Shared<Item>& item) { return predicate(*item); });
    return found != items.end() ? *found : nullptr;
}

/// Each clone is valid if its original is, or if `makeValid`.
template <class Item>
std::vector<Shared<Item>> ClonesOf(const std::vector<Shared<Item>>& items, bool makeValid) {
    std::vector<Shared<Item>> clones;
    for (const Shared<Item>& item : items) {
        clones.push_back(item->Clone(makeValid || item->IsValid()).template Cast<Item>());
    }
    return clones;
}

} // namespace

const ShallowPlayerProfileRequest ShallowPlayerProfileRequest::None{};

JSON_MEMBERS(ShallowPlayerProfileRequest, json) {
    json.MEMBER(CampItems, "campItems");
    json.MEMBER(InventoryItemTypes, "inventoryItemTypes");
}

JSON_MEMBERS(ShallowPlayerProfileResponse, json) {
    json.MEMBER(LastActivityTimestamp, "entityUpdatedAt");
    json.MEMBER(_Name, "name");
    json.MEMBER(_CampLevel, "campLevel");
    json.MEMBER(_CampItems, "campItems");
    json.MEMBER(InventoryItems, "inventoryItems");
    json.MEMBER(PlayerPower, "playerPower");
    json.MEMBER(SelectedHeroConfigId, "selectedHero");
}

// Passing false lets each clone keep the validity of its original, so an item that is invalid in
// the state is invalid here too.
ShallowPlayerProfileResponse::ShallowPlayerProfileResponse(const PlayerState& state)
    : LastActivityTimestamp(state.UpdatedAt),
      InventoryItems(ClonesOf(state.InventoryItems(), false)),
      PlayerPower(state.PlayerPower),
      SelectedHeroConfigId(state.SelectedHeroId.Id()),
      _Name(state.Name),
      _CampLevel(state.CampLevel),
      _CampItems(ClonesOf(state.CampItems(), false)) {}

Shared<InventoryItem> ShallowPlayerProfileResponse::FindInventoryItem(const GameItemConfigIdentifier& configId) const {
    return FirstOf(InventoryItems, [&](const InventoryItem& item) { return item.ConfigId == configId; });
}

Shared<InventoryItem> ShallowPlayerProfileResponse::FindInventoryItem(const GameItemIdentifier& itemId) const {
    return FirstOf(InventoryItems, [&](const InventoryItem& item) { return item.ItemId() == itemId; });
}

Shared<CampItem> ShallowPlayerProfileResponse::FindCampItem(const GameItemIdentifier& itemId) const {
    return FirstOf(_CampItems, [&](const CampItem& item) { return item.ItemId() == itemId; });
}

void ShallowPlayerProfileResponse::PatchWith(const CombinedCampLayoutPlayerPowerResponse& campLayout) {
    PlayerPower = campLayout.PlayerPower;
    // Passing true makes each clone valid even where the layout's own item is not.
    _CampItems = ClonesOf(campLayout.CampItems, true);
}

void ShallowPlayerProfileResponse::LinkToConfig() {
    for (const auto& item : InventoryItems) {
        item->LinkToConfig(nullptr);
    }
    for (const auto& item : _CampItems) {
        item->LinkToConfig(nullptr);
    }
}

} // namespace Vantreel
