/*
 * Answers questions about the player from data already at hand: the client state, the config
 * singletons, the shown map and the session clock. No method here goes through the remote
 * connection. The methods filter, count or look up entries, and many turn a missing one into a
 * neutral answer such as null, zero, one or an empty optional. Overloads funnel into one method
 * where they can, and the box queries share one test of the opening type, so the lists and the
 * single lookup agree on which boxes exist.
 */
#include "metagame/profile/PlayerProfile.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/math/Math.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/ShownMap.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "network/session/Session.h"
#include "tutorial/Tutorial.h"

namespace Vantreel {
namespace {

// The comparison is strict, so a player who has been away for exactly the given hours does not
// count yet.
bool IsAwayLongerThan(DateTime lastOnline, int hours) {
    return (Session::ServerTime() - lastOnline).TotalHours() > hours;
}

// A box without a config matches no opening type, so it drops out of every query built on this
// test.
bool OpensBy(const BoxItem& box, BoxItemConfig::OpeningType type) {
    return box.Config() && box.Config()->openType == type;
}

// The vector comes in by value, so erasing works on a copy and the profile keeps its full list.
// The boxes themselves stay shared with it.
std::vector<Shared<BoxItem>> BoxesOpenedBy(std::vector<Shared<BoxItem>> boxes, BoxItemConfig::OpeningType type) {
    std::erase_if(boxes, [&](const Shared<BoxItem>& box) { return !OpensBy(*box, type); });
    return boxes;
}

// The predicate gets a reference, so the list must hold no null entries.
template <class Item>
int CountIf(const std::vector<Shared<Item>>& items, auto predicate) {
    return static_cast<int>(std::ranges::count_if(items, [&](const Shared<Item>& item) { return predicate(*item); }));
}

// An id that was never recorded counts as zero.
int CountOf(const OrderedMap<std::string, int>& counts, const std::string& id) {
    const int* count = counts.Find(id);
    return count ? *count : 0;
}

} // namespace

// The three stages are tested separately and are not exclusive bands. With thresholds of 24, 72
// and 168 hours, a player away for 100 hours is both inactive and paused, so a caller who wants a
// single stage must ask for the longest one first.
bool PlayerProfile::IsPlayerInactive(DateTime lastOnline) {
    return IsAwayLongerThan(lastOnline, MetaGameGlobalConfig::Instance()->FirstInactivityStageAfterHours);
}

bool PlayerProfile::IsPlayerPaused(DateTime lastOnline) {
    return IsAwayLongerThan(lastOnline, MetaGameGlobalConfig::Instance()->SecondInactivityStageAfterHours);
}

bool PlayerProfile::IsPlayerChurned(DateTime lastOnline) {
    return IsAwayLongerThan(lastOnline, MetaGameGlobalConfig::Instance()->ThirdInactivityStageAfterHours);
}

Shared<InventoryItem> PlayerProfile::FindInventoryItem(const GameItemConfigIdentifier& configId) const {
    return ClientState.FindInventoryItemByConfig(configId);
}

Shared<InventoryItem> PlayerProfile::FindInventoryItem(const GameItemIdentifier& itemId) const {
    return ClientState.FindInventoryItem(itemId);
}

// A null config gives null, which GetCurrency then turns into zero.
Shared<InventoryItem> PlayerProfile::FindInventoryItem(Ref<BaseGameItemConfig> itemConfig) const {
    return itemConfig ? FindInventoryItem(itemConfig->ConfigId) : nullptr;
}

std::vector<Shared<InventoryItem>>
PlayerProfile::FindAllInventoryItems(Callback<bool(const InventoryItem&)> predicate) const {
    return ClientState.FindAllInventoryItems(std::move(predicate));
}

int PlayerProfile::GetCurrency(Ref<GameItemConfig> itemConfig) const {
    return GetCurrency(FindInventoryItem(itemConfig));
}

int PlayerProfile::GetCurrency(const GameItemConfigIdentifier& currId) const {
    return GetCurrency(FindInventoryItem(currId));
}

int PlayerProfile::GetCurrency(const GameItemIdentifier& currId) const {
    return GetCurrency(FindInventoryItem(currId));
}

// The other overloads all end here, so a currency the player has never owned reads as an amount of
// zero.
int PlayerProfile::GetCurrency(const Shared<InventoryItem>& item) const {
    return item ? item->Amount() : 0;
}

int PlayerProfile::Gems() const {
    return GetCurrency(MetaGameGlobalConfig::Instance()->Currencies.Gems);
}

int PlayerProfile::UpgradableGachaCards() const {
    return CountIf(InventoryItems(), [](const InventoryItem& item) {
        return item.IsGachaCard() && !item.IsLocked() && item.isUpgradeable();
    });
}

// Items without a config are ruled out before their type and upgrade flag are read.
int PlayerProfile::UnconfirmedShipUpgrades() const {
    return CountIf(InventoryItems(), [](const InventoryItem& item) {
        return item.Config() && item.Type() != EItemType::Special && item.HasUnconfirmedUpgrade();
    });
}

// Each placed entry counts as one, and both the camp and the config must match.
int PlayerProfile::FindPlacedAmountOfCampItem(std::string_view campId, std::string_view configId) const {
    return CountIf(CampItems(),
                   [&](const CampItem& item) { return item.CampLayoutId == campId && item.ConfigId.Id() == configId; });
}

// Without a selected hero the caller gets a fresh, default setup instead of null. Changes to that
// object do not reach the profile.
Shared<PlayerHeroSetup::CompanionSetup> PlayerProfile::SelectedCompanion() const {
    return ClientState.SelectedHero ? ClientState.SelectedHero->SelectedCompanion
                                    : MakeShared<PlayerHeroSetup::CompanionSetup>();
}

std::optional<AvailableCompanion> PlayerProfile::FindCompanionFromPlayer(std::string_view fromPlayerId) const {
    return _AvailableCompanions->FindCompanionFromPlayer(fromPlayerId);
}

std::optional<AvailableCompanion> PlayerProfile::FindCompanionForCompanionId(std::string_view companionId) const {
    return _AvailableCompanions->FindCompanionForCompanionId(companionId);
}

// A level 5 item whose rarity bonus is 3 rates 8.
int PlayerProfile::GetBasePowerRatingForItem(int level, ERarityType rarityType) {
    return level + MetaGameGlobalConfig::Instance()->GetRarityBonus(rarityType);
}

// The result is a multiplier. A configured factor of 0.5 gives 1.5 against a weak mission, and 1
// leaves the value unchanged when there is no mission or no weakness.
float PlayerProfile::GetWeaknessFactor(Ref<IslandMissionConfig> missionConfig, Ref<GameItemConfig> itemConfig) {
    const bool isWeak = missionConfig && missionConfig->IsWeakAgainst(itemConfig);
    return isWeak ? 1 + MetaGameGlobalConfig::Instance()->WeaknessFactor : 1;
}

int PlayerProfile::GetCampPowerRating() {
    const auto horde = Island::Client().FindHorde(GameMain::IslandHordeId());
    // Without a horde the mission is null, and the items are still rated, only without a mission
    // to compare them with.
    const Ref<IslandMissionConfig> mission = horde ? horde->MissionConfig() : nullptr;
    float power = 0;
    for (const Shared<CampItem>& item : Camp().GetCampItems(LevelInstance::GetCurrentLevelGUID())) {
        if (item->ItemId().IsValid()) {
            power += item->GetItemPowerRating(mission);
        }
    }
    // Rounding up happens once, after summing and scaling. With a scale of 1, items of 10.2 and
    // 10.3 make 20.5 and so 21, where rounding each item would give 22.
    return Math::CeilToInt(power * MetaGameGlobalConfig::Instance()->CampPowerScaleFactor);
}

std::vector<Shared<BoxItem>> PlayerProfile::GachaBoxItems() const {
    return BoxesOpenedBy(ClientState.GachaBoxItems, BoxItemConfig::OpeningType::Slot);
}

std::vector<Shared<BoxItem>> PlayerProfile::InstantOpeningGachaBoxItems() const {
    return BoxesOpenedBy(ClientState.GachaBoxItems, BoxItemConfig::OpeningType::Instant);
}

// Only boxes of the Slot type are searched, so the id of an Instant box gives null even though the
// client state holds it.
Shared<BoxItem> PlayerProfile::FindGachaBox(const GameItemIdentifier& itemId) const {
    const auto found = std::ranges::find_if(ClientState.GachaBoxItems, [&](const Shared<BoxItem>& box) {
        return OpensBy(*box, BoxItemConfig::OpeningType::Slot) && box->ItemId() == itemId;
    });
    return found != ClientState.GachaBoxItems.end() ? *found : nullptr;
}

bool PlayerProfile::HasLockedBox() const {
    return std::ranges::any_of(ClientState.GachaBoxItems, [](const Shared<BoxItem>& box) {
        return OpensBy(*box, BoxItemConfig::OpeningType::Slot) && box->IsLocked();
    });
}

// Levels count from zero. The shown island's index wins. Without one, the number of finished
// islands less one is used, so four finished islands give 3, and none gives 0 because of the
// clamp.
int PlayerProfile::GetCurrentBoxLevel() const {
    const Ref<IslandConfig> shown = ShownMap::Island();
    const int islandIndex = shown ? Island::GetIslandIndex(shown) : -1;
    return islandIndex >= 0 ? islandIndex : std::max(GetNumberOfFinishedIslands() - 1, 0);
}

// A negative level means the reward sets none. Zero is a real level and is kept.
int PlayerProfile::GetCurrentBoxLevel(const GameItemReward& boxReward) const {
    return boxReward.Level >= 0 ? boxReward.Level : GetCurrentBoxLevel();
}

// During the tutorial the levels stay hidden until the camp has risen above level 1.
bool PlayerProfile::ShowCampLevels() {
    return GlobalFeatureToggleConfig::Instance()->UseCampLevels &&
           (!Tutorial::IsTutorialActive() || Client().CampLevel() > 1);
}

// An island without a saved state counts as camp level 1. The config must not be null, as it is
// read without a test.
int PlayerProfile::GetCampLevelOfIsland(Ref<IslandConfig> islandConfig) const {
    const auto& islands = ClientState.IslandStates;
    const auto found = std::ranges::find(islands, islandConfig->ConfigId(), &PlayerIslandState::IslandConfigId);
    return found != islands.end() ? found->CampLevel : 1;
}

bool PlayerProfile::IsIslandFinished(std::string_view islandConfigId) const {
    return !islandConfigId.empty() && HasFinishedIsland(islandConfigId);
}

bool PlayerProfile::IsIslandFinished(Ref<IslandConfig> islandConfig) const {
    return islandConfig && IsIslandFinished(islandConfig->ConfigId());
}

int PlayerProfile::GetNumberOfIslands() {
    // The first island lies under no cloud.
    int count = 1;
    if (const Ref<ArchipelagoConfig> archipelago = ShownMap::Archipelago()) {
        for (const IslandGroup& group : archipelago->IslandGroups) {
            // Groups without a cloud controller add nothing. Clouded groups of 3 and 4 islands
            // beside an unclouded group of 2 give 1 + 3 + 4 = 8. Without an archipelago the answer
            // stays 1.
            count += group.CloudControllerId.empty() ? 0 : static_cast<int>(group.Islands.size());
        }
    }
    return count;
}

bool PlayerProfile::WillHaveFinishedAllIslands(std::string_view islandConfigId) const {
    return ClientState.HasFinishedAllIslands(islandConfigId);
}

// A faster server shortens the wait: 8 hours at speed 2 become 4 hours after the last spawn.
DateTime PlayerProfile::NextEmergencyCallDate() const {
    return ClientState.LastEmergencyCallsSpawnTime.AddHours(IslandConfig::ECRespawnTimeInHours() /
                                                            MetaGameGlobalConfig::ServerGameSpeed);
}

int PlayerProfile::GetShopPurchaseAmountFor(const std::string& shopItemConfigId) const {
    return CountOf(ClientState.PurchasedItems, shopItemConfigId);
}

bool PlayerProfile::HasPurchasedFreeItemWithId(const std::string& id) const {
    return CountOf(ClientState.PurchasedFreeItems, id) > 0;
}

// An empty result means that no start time is recorded for this offer.
std::optional<DateTime> PlayerProfile::GetStartTimeForOfferFor(const std::string& shopItemConfigId) const {
    const DateTime* start = ClientState.TargetedOffers.TimeLimitedOfferStartTimes.Find(shopItemConfigId);
    return start ? std::optional(*start) : std::nullopt;
}

Shared<ShopItem> PlayerProfile::GetTimelimitedOfferShortestAlive() const {
    const auto isOnOffer = [this](const ShopItem& item) {
        return item.IsTimeLimitedOffer() && item.IsActiveFor(*this);
    };
    // The time is read once, so that all offers are measured against the same moment.
    const DateTime now = Session::ServerTime();
    Shared<ShopItem> shortest;
    DateTime earliestEnd = DateTime::MaxValue();
    for (const Shared<ShopItem>& offer : IapController::Instance().GetFilteredItemsBy(isOnOffer)) {
        const std::optional<DateTime> end = offer->GetEndDateForLimitedOfferFor(*this);
        // Offers without an end date or already over are skipped. The test for an empty shortest
        // lets the first live offer in whatever its end, and the strict comparison keeps the
        // earlier found of two that end together.
        if (end && *end > now && (!shortest || *end < earliestEnd)) {
            shortest = offer;
            earliestEnd = *end;
        }
    }
    return shortest;
}

} // namespace Vantreel
