#pragma once

#include "metagame/api/ItemResponses.h"
#include "metagame/profile/AvailableCompanions.h"

// In a combined answer a state that the server left out is an empty handle, so that nothing merges a blank one.

namespace Vantreel {

class CampItem;
class IslandState;

/// The profile after an operation that granted rewards.
struct CombinedPlayerProfileItemRewardsResponse {
    JSON_RECORD(CombinedPlayerProfileItemRewardsResponse);

    ItemRewardResponse ItemRewards;
    Shared<PlayerState> Player;
};

/// The profile after an item operation.
struct CombinedPlayerProfileItemTransactionResponse {
    JSON_RECORD(CombinedPlayerProfileItemTransactionResponse);

    ItemTransactionResponse ItemTransactions;
    Shared<PlayerState> Player;
};

/// The island and the profile after an operation that changed both.
struct CombinedIslandPlayerProfileResponse {
    JSON_RECORD(CombinedIslandPlayerProfileResponse);

    Shared<IslandState> Island;
    Shared<PlayerState> Player;
};

/// The same with rewards.
struct CombinedIslandPlayerProfileItemRewardsResponse {
    JSON_RECORD(CombinedIslandPlayerProfileItemRewardsResponse);

    Shared<IslandState> Island;
    ItemRewardResponse ItemRewards;
    Shared<PlayerState> Player;
};

/// The profile in a combined answer, when there is one, must be the signed-in player's.
template <class Combined>
    requires requires(const Combined& answer) { answer.Player; }
void CheckAnswer(const Combined& answer) {
    if (answer.Player) {
        CheckAnswer(*answer.Player);
    }
}

/// The island after an operation that granted rewards.
struct CombinedIslandItemRewardsResponse {
    JSON_RECORD(CombinedIslandItemRewardsResponse);

    Shared<IslandState> Island;
    ItemRewardResponse ItemRewards;
};

/// One camp of a player.
struct CombinedCampLayoutPlayerPowerResponse {
    JSON_RECORD(CombinedCampLayoutPlayerPowerResponse);

    float PlayerPower = 0;
    std::vector<Shared<CampItem>> CampItems;
};

/// When a profile or an island last changed.
struct LastUpdateResponse {
    JSON_RECORD(LastUpdateResponse);

    DateTime lastUpdatedAt;
};

/// Whether the player has joined an island.
struct HasIslandResponse {
    JSON_RECORD(HasIslandResponse);

    /// Empty when there is none.
    std::string IslandId;
};

/// The island that the player has just joined.
struct JoinIslandResponse {
    JSON_RECORD(JoinIslandResponse);

    std::string IslandId;
};

/// Names one player.
struct ProfileIdResponse {
    JSON_RECORD(ProfileIdResponse);

    std::string ProfileId;
};

/// The companions that the player can take into a level.
struct HeroCompanionResponse {
    JSON_RECORD(HeroCompanionResponse);

    std::vector<AvailableCompanion> AvailableCompanions;
};

/// A text from the game's administrators.
struct Message {
    JSON_RECORD(Message);

    std::string Id;
    std::string Text;
    DateTime CreatedAt;
    DateTime ReadAt;
};

/// A player in a friend list or among the results of a search.
struct Friend {
    JSON_RECORD(Friend);

    /// Of the island that the player is on.
    std::string IslandConfigId;
    DateTime LastActivityTimestamp;
    std::string Name;
    std::string PlayerProfileId;
};

/// The server's counts of the achievements that were reported.
struct AchievementUpdateResponse {
    JSON_RECORD(AchievementUpdateResponse);

    struct ResponseData {
        JSON_RECORD(ResponseData);

        std::string AchievementConfigId;
        int TrackerCount = 0;
        int TierFulfilledCount = 0;
        DateTime LastFulfilledAt;
    };

    std::vector<ResponseData> Achievements;
};

} // namespace Vantreel
