/*
 * Binds the events of the player's feed to JSON and decides which of them still matter. The
 * relevance tests look at the event's own fields first, partly against the client's profile, and
 * then ask the base class. An answer can therefore change with the profile while the event stays
 * the same.
 */
#include "metagame/profile/PlayerEvents.h"

#include "engine/json/JsonBinding.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

JSON_MEMBERS(PlayerEvent, json) {
    json.Extends<GameEvent>();
    json.MEMBER(PlayerProfileId, "playerProfileId");
}

JSON_MEMBERS(BossHordeRewardPlayerEvent, json) {
    json.Extends<PlayerEvent>();
    json.MEMBER(FromProfileId, "fromProfileId");
    json.MEMBER(RewardCollected, "rewardCollected");
    json.MEMBER(HordeId, "hordeId");
    json.MEMBER(IslandId, "islandId");
}

JSON_MEMBERS(CompanionRelatedPlayerEvent, json) {
    json.Extends<PlayerEvent>();
    // The JSON key is shorter than the member's name, so renaming one must not carry over to the
    // other.
    json.MEMBER(FromPlayerProfileId, "fromProfileId");
    json.MEMBER(RewardCollected, "rewardCollected");
}

JSON_MEMBERS(FriendsRequestPlayerEvent, json) {
    json.Extends<PlayerEvent>();
    json.MEMBER(InvitedById, "invitedById");
    json.MEMBER(InvitedByName, "invitedByName");
}

bool BossHordeRewardPlayerEvent::IsValidAndRelevant() const {
    // The event's flag alone is not enough: the profile must also still list the reward as
    // collectible.
    return !RewardCollected && PlayerProfile::Client().ClientState.HasCollectibleReward(RewardId) &&
           PlayerEvent::IsValidAndRelevant();
}

bool CompanionRelatedPlayerEvent::IsValidAndRelevant() const {
    // Only a `CompanionReady` event from the player's own id is hidden; other types from that id
    // pass this check.
    const bool isOwnCompanionReady =
        Type == EventType::CompanionReady && FromPlayerProfileId == PlayerProfile::Client().PlayerProfileId();
    return !FromPlayerProfileId.empty() && !RewardCollected && !isOwnCompanionReady &&
           PlayerEvent::IsValidAndRelevant();
}

bool FriendsRequestPlayerEvent::IsValidAndRelevant() const {
    const std::vector<std::string>& friends = PlayerProfile::Client().Friends();
    return !InvitedById.empty() && std::ranges::find(friends, InvitedById) == friends.end() &&
           PlayerEvent::IsValidAndRelevant();
}

} // namespace Vantreel
