/*
 * Maps the server's answers to their types, with one table of JSON keys per type. The combined
 * answers use the same keys, such as "islandResponse" and "playerProfileResponse", for the same
 * kind of part, so a change on the wire touches several tables. The header only forward-declares
 * CampItem and IslandState; the includes here bring in the full types that the tables read.
 */
#include "metagame/api/Responses.h"

#include "engine/json/JsonBinding.h"
#include "metagame/island/IslandState.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/PlayerState.h"

namespace Vantreel {

JSON_MEMBERS(CombinedPlayerProfileItemRewardsResponse, json) {
    json.MEMBER(ItemRewards, "itemRewardResponse");
    // A key that differs from the server's would leave this handle empty, just as if no profile
    // had been sent, and CheckAnswer would then have nothing to check.
    json.MEMBER(Player, "playerProfileResponse");
}

JSON_MEMBERS(CombinedPlayerProfileItemTransactionResponse, json) {
    json.MEMBER(ItemTransactions, "itemTransactionResponse");
    json.MEMBER(Player, "playerProfileResponse");
}

JSON_MEMBERS(CombinedIslandPlayerProfileResponse, json) {
    json.MEMBER(Island, "islandResponse");
    json.MEMBER(Player, "playerProfileResponse");
}

JSON_MEMBERS(CombinedIslandPlayerProfileItemRewardsResponse, json) {
    json.MEMBER(Island, "islandResponse");
    json.MEMBER(ItemRewards, "itemRewardResponse");
    json.MEMBER(Player, "playerProfileResponse");
}

// Has no Player, so the header's CheckAnswer template, which requires that member, does not take
// this type.
JSON_MEMBERS(CombinedIslandItemRewardsResponse, json) {
    json.MEMBER(Island, "islandResponse");
    json.MEMBER(ItemRewards, "itemRewardResponse");
}

JSON_MEMBERS(CombinedCampLayoutPlayerPowerResponse, json) {
    json.MEMBER(PlayerPower, "playerPower");
    json.MEMBER(CampItems, "campItems");
}

JSON_MEMBERS(LastUpdateResponse, json) {
    json.MEMBER(lastUpdatedAt, "lastUpdatedAt");
}

JSON_MEMBERS(HasIslandResponse, json) {
    json.MEMBER(IslandId, "islandId");
}

JSON_MEMBERS(JoinIslandResponse, json) {
    json.MEMBER(IslandId, "islandId");
}

JSON_MEMBERS(ProfileIdResponse, json) {
    json.MEMBER(ProfileId, "playerProfileId");
}

JSON_MEMBERS(HeroCompanionResponse, json) {
    json.MEMBER(AvailableCompanions, "heroCompanions");
}

JSON_MEMBERS(Message, json) {
    json.MEMBER(Id, "id");
    json.MEMBER(Text, "text");
    json.MEMBER(CreatedAt, "createdAt");
    json.MEMBER(ReadAt, "readAt");
}

JSON_MEMBERS(Friend, json) {
    // This is the island's config id, not the "islandId" that HasIslandResponse and
    // JoinIslandResponse read.
    json.MEMBER(IslandConfigId, "islandConfigId");
    json.MEMBER(LastActivityTimestamp, "lastActivityTimestamp");
    json.MEMBER(Name, "name");
    json.MEMBER(PlayerProfileId, "playerProfileId");
}

JSON_MEMBERS(AchievementUpdateResponse::ResponseData, json) {
    json.MEMBER(AchievementConfigId, "achievementConfigId");
    json.MEMBER(TrackerCount, "trackerCount");
    json.MEMBER(TierFulfilledCount, "tierFulfilledCount");
    json.MEMBER(LastFulfilledAt, "lastFulfilledAt");
}

JSON_MEMBERS(AchievementUpdateResponse, json) {
    json.MEMBER(Achievements, "achievements");
}

} // namespace Vantreel
