/*
 * Maps the members of the profile's request bodies to their JSON keys, with one table per type.
 * The keys are string literals, so renaming a member leaves the wire format alone, while editing a
 * literal changes it. Types nest: the layout requests carry lists of CampItemPlacement, and
 * AchievementUpdateRequest carries RequestData entries, each with a table of its own. The only
 * logic here is AchievementUpdateRequest::Add, which fills its body one achievement at a time.
 */
#include "metagame/api/Requests.h"

#include "engine/json/JsonBinding.h"
#include "metagame/achievements/Achievement.h"

namespace Vantreel {

JSON_MEMBERS(CampItemPlacement, json) {
    json.MEMBER(ItemId, "itemId");
    json.MEMBER(Placement, "placement");
}

JSON_MEMBERS(PurchaseItemRequest, json) {
    // The key differs from the member's name: this flag travels as "instantFinish", the key that
    // the upgrade requests use for their InstantFinish.
    json.MEMBER(PremiumCurrencyAsMainResource, "instantFinish");
    json.MEMBER(MaxPremiumCurrencyForMissingResources, "maxPremiumCurrencyForMissingResources");
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(ChangeAmount, "changeAmount");
    json.MEMBER(CurrentAmount, "currentAmount");
}

JSON_MEMBERS(UpgradeItemRequest, json) {
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(CurrentLevel, "currentLevel");
    json.MEMBER(InstantFinish, "instantFinish");
    json.MEMBER(MaxPremiumCurrencyForMissingResources, "maxPremiumCurrencyForMissingResources");
}

JSON_MEMBERS(UpgradeGachaCardRequest, json) {
    json.MEMBER(GachaCardConfigId, "gachaCardConfigId");
    json.MEMBER(CurrentGachaCardLevel, "currentGachaCardLevel");
    json.MEMBER(MaxPremiumCurrencyForMissingResources, "maxPremiumCurrencyForMissingResources");
}

JSON_MEMBERS(ConsumeItemRequest, json) {
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(ChangeAmount, "changeAmount");
    json.MEMBER(CurrentAmount, "currentAmount");
}

JSON_MEMBERS(UpgradeCampItemRequest, json) {
    json.MEMBER(ItemId, "itemId");
    json.MEMBER(CurrentLevel, "currentLevel");
    json.MEMBER(TargetLevel, "targetLevel");
    json.MEMBER(InstantFinish, "instantFinish");
    json.MEMBER(MaxPremiumCurrencyForMissingResources, "maxPremiumCurrencyForMissingResources");
}

// Has the four keys of PlaceCampItemRequest and adds "currentRequirementAmounts", so a change to a
// shared key has to be made in both tables.
JSON_MEMBERS(PlaceCampItemPaymentRequest, json) {
    json.MEMBER(ItemPlacements, "itemPlacements");
    json.MEMBER(MaxPremiumCurrencyForMissingResources, "maxPremiumCurrencyForMissingResources");
    json.MEMBER(CurrentRequirementAmounts, "currentRequirementAmounts");
    json.MEMBER(Placement, "placement");
    json.MEMBER(TemplateItemConfigId, "templateItemConfigId");
}

JSON_MEMBERS(PlaceCampItemRequest, json) {
    json.MEMBER(ItemPlacements, "itemPlacements");
    json.MEMBER(MaxPremiumCurrencyForMissingResources, "maxPremiumCurrencyForMissingResources");
    json.MEMBER(Placement, "placement");
    json.MEMBER(TemplateItemConfigId, "templateItemConfigId");
}

JSON_MEMBERS(UpdateTrapLayoutRequest, json) {
    json.MEMBER(ItemPlacements, "itemPlacements");
}

JSON_MEMBERS(ReviveRequest, json) {
    json.MEMBER(NumberOfRevivesThisBattle, "numberOfRevivesThisBattle");
}

JSON_MEMBERS(CollectCampLevelRequest, json) {
    json.MEMBER(OldCampLevel, "oldCampLevel");
    json.MEMBER(NewCampLevel, "newCampLevel");
}

JSON_MEMBERS(FriendRequest, json) {
    json.MEMBER(CurrentNumberOfFriends, "currentNumberOfFriends");
}

JSON_MEMBERS(FriendsData, json) {
    json.MEMBER(Friends, "friendIds");
}

JSON_MEMBERS(KickData, json) {
    json.MEMBER(VoteKick, "kick");
    json.MEMBER(PlayerIdToKick, "playerProfileId");
}

// Differs from InstantEmergencyCallSpawnRequest only by "currentPremium"; the limit has the same
// key in both.
JSON_MEMBERS(InstantEmergencyCallSpawnRequestV2, json) {
    json.MEMBER(CurrentPremium, "currentPremium");
    json.MEMBER(MaxPremiumCurrencyForSpawning, "maxPremiumCurrencyForSpawning");
}

JSON_MEMBERS(InstantEmergencyCallSpawnRequest, json) {
    json.MEMBER(MaxPremiumCurrencyForSpawning, "maxPremiumCurrencyForSpawning");
}

JSON_MEMBERS(InstantlyFinishOpenGachaBoxRequest, json) {
    json.MEMBER(MaxPremiumCurrencyToSpend, "maxPremiumCurrencyToSpend");
}

JSON_MEMBERS(PurchaseShopItemRequest, json) {
    json.MEMBER(MaxPremiumCurrencyForMissingResources, "maxPremiumCurrencyForMissingResources");
    json.MEMBER(ProductId, "productId");
    json.MEMBER(CurrentRequirementAmounts, "currentRequirementAmounts");
}

JSON_MEMBERS(RedeemStorePurchaseRequest, json) {
    json.MEMBER(ProductId, "productId");
    json.MEMBER(TransactionId, "transactionId");
    json.MEMBER(Receipt, "receipt");
}

JSON_MEMBERS(SendPushTokenRequest, json) {
    json.MEMBER(Token, "token");
    json.MEMBER(LanguageCode, "languageCode");
    json.MEMBER(DeviceType, "deviceType");
}

// AchievementUpdateResponse::ResponseData uses the same "achievementConfigId" key, so an entry of
// the answer can be matched to the one reported here.
JSON_MEMBERS(AchievementUpdateRequest::RequestData, json) {
    json.MEMBER(AchievementConfigId, "achievementConfigId");
    json.MEMBER(LastKnownTrackerCount, "lastKnownTrackerCount");
    json.MEMBER(NewTrackerCount, "newTrackerCount");
}

JSON_MEMBERS(AchievementUpdateRequest, json) {
    json.MEMBER(Achievements, "achievements");
}

// Appends without looking for an earlier entry, so adding an achievement twice reports it twice.
// Returning the body itself lets calls be chained.
AchievementUpdateRequest& AchievementUpdateRequest::Add(const Achievement& achievement) {
    if (!Achievements) {
        // The list has to exist before the push_back below. Creating it only here leaves a body
        // without achievements at none, which IsNullOrEmpty counts as empty.
        Achievements.emplace();
    }
    // The braces fill RequestData by position, and both counts are ints, so swapping them would
    // still compile. With a last known count of 3 and a tracker now at 5, the entry says
    // lastKnownTrackerCount 3 and newTrackerCount 5.
    Achievements->push_back({achievement.ConfigId, achievement.LastKnownTrackerCounter, achievement.TrackerCounter});
    return *this;
}

} // namespace Vantreel
