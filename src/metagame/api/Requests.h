#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/util/DeviceInfo.h"
#include "metagame/items/CampItem.h"

// The bodies of the profile's requests. By the `Current...` members the server tells a request that was built from an
// outdated profile; `CurrentRequirementAmounts` goes by the currency's config id.

namespace Vantreel {

class Achievement;

/// Where one camp item stands.
struct CampItemPlacement {
    JSON_RECORD(CampItemPlacement);

    std::string ItemId;
    CampItem::LevelPlacement Placement;
};

/// Buys consumables.
struct PurchaseItemRequest {
    JSON_RECORD(PurchaseItemRequest);

    bool PremiumCurrencyAsMainResource = false;
    int MaxPremiumCurrencyForMissingResources = 0;
    std::string ConfigId;
    int ChangeAmount = 0;
    int CurrentAmount = 0;
};

/// Starts an inventory item's upgrade.
struct UpgradeItemRequest {
    JSON_RECORD(UpgradeItemRequest);

    std::string ConfigId;
    int CurrentLevel = 0;
    bool InstantFinish = false;
    int MaxPremiumCurrencyForMissingResources = 0;
};

/// Upgrades an item with its cards.
struct UpgradeGachaCardRequest {
    JSON_RECORD(UpgradeGachaCardRequest);

    std::string GachaCardConfigId;
    int CurrentGachaCardLevel = 0;
    int MaxPremiumCurrencyForMissingResources = 0;
};

/// Uses consumables up.
struct ConsumeItemRequest {
    JSON_RECORD(ConsumeItemRequest);

    std::string ConfigId;
    int ChangeAmount = 0;
    int CurrentAmount = 0;
};

/// Boosts a camp item.
struct UpgradeCampItemRequest {
    JSON_RECORD(UpgradeCampItemRequest);

    std::string ItemId;
    int CurrentLevel = 0;
    int TargetLevel = 0;
    bool InstantFinish = false;
    int MaxPremiumCurrencyForMissingResources = 0;
};

/// Places a trap and saves the layout of the camp's other items.
struct PlaceCampItemPaymentRequest {
    JSON_RECORD(PlaceCampItemPaymentRequest);

    std::vector<CampItemPlacement> ItemPlacements;
    int MaxPremiumCurrencyForMissingResources = 0;
    OrderedMap<std::string, int> CurrentRequirementAmounts;
    CampItem::LevelPlacement Placement;
    std::string TemplateItemConfigId;
};

/// The form of a placement that states no amounts.
struct PlaceCampItemRequest {
    JSON_RECORD(PlaceCampItemRequest);

    std::vector<CampItemPlacement> ItemPlacements;
    int MaxPremiumCurrencyForMissingResources = 0;
    CampItem::LevelPlacement Placement;
    std::string TemplateItemConfigId;
};

/// Saves a camp's layout.
struct UpdateTrapLayoutRequest {
    JSON_RECORD(UpdateTrapLayoutRequest);

    std::vector<CampItemPlacement> ItemPlacements;
};

/// Revives the hero during a fight.
struct ReviveRequest {
    JSON_RECORD(ReviveRequest);

    int NumberOfRevivesThisBattle = 0;
};

/// Names a step from one camp level to another.
struct CollectCampLevelRequest {
    JSON_RECORD(CollectCampLevelRequest);

    int OldCampLevel = 0;
    int NewCampLevel = 0;
};

/// Accepts a friend request.
struct FriendRequest {
    JSON_RECORD(FriendRequest);

    int CurrentNumberOfFriends = 0;
};

/// Invites friends to the player's island.
struct FriendsData {
    JSON_RECORD(FriendsData);

    std::vector<std::string> Friends;
};

/// Votes for or against removing a player from the island.
struct KickData {
    JSON_RECORD(KickData);

    bool VoteKick = false;
    std::string PlayerIdToKick;
};

/// Buys an emergency call.
struct InstantEmergencyCallSpawnRequestV2 {
    JSON_RECORD(InstantEmergencyCallSpawnRequestV2);

    int CurrentPremium = 0;
    int MaxPremiumCurrencyForSpawning = 0;
};

/// The form of that purchase that states no amount.
struct InstantEmergencyCallSpawnRequest {
    JSON_RECORD(InstantEmergencyCallSpawnRequest);

    int MaxPremiumCurrencyForSpawning = 0;
};

/// Opens a box at once.
struct InstantlyFinishOpenGachaBoxRequest {
    JSON_RECORD(InstantlyFinishOpenGachaBoxRequest);

    int MaxPremiumCurrencyToSpend = 0;
};

/// Buys a shop item for in-game currency.
struct PurchaseShopItemRequest {
    JSON_RECORD(PurchaseShopItemRequest);

    int MaxPremiumCurrencyForMissingResources = 0;
    std::string ProductId;
    OrderedMap<std::string, int> CurrentRequirementAmounts;
};

/// Hands the server a payment that the platform's store has taken for an offer.
struct RedeemStorePurchaseRequest {
    JSON_RECORD(RedeemStorePurchaseRequest);

    std::string ProductId;
    std::string TransactionId;
    /// The store's signature of both.
    std::string Receipt;
};

/// Registers the device for remote notifications.
struct SendPushTokenRequest {
    JSON_RECORD(SendPushTokenRequest);

    std::string Token;
    std::string LanguageCode;
    DeviceInfo::DeviceType DeviceType = DeviceInfo::DeviceType::Unkwnown;
};

/// Reports the progress of achievements.
struct AchievementUpdateRequest {
    JSON_RECORD(AchievementUpdateRequest);

    struct RequestData {
        JSON_RECORD(RequestData);

        std::string AchievementConfigId;
        int LastKnownTrackerCount = 0;
        int NewTrackerCount = 0;
    };

    /// None until the first `Add`.
    std::optional<std::vector<RequestData>> Achievements;

    AchievementUpdateRequest& Add(const Achievement& achievement);
    bool IsNullOrEmpty() const { return !Achievements || Achievements->empty(); }
};

} // namespace Vantreel
