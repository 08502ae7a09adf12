#pragma once

#include "metagame/items/GameEvent.h"

namespace Vantreel {

/// An entry of the player's own event feed.
class PlayerEvent : public GameEvent {
    JSON_RECORD(PlayerEvent);

public:
    std::string PlayerProfileId;
};

/// The player's share of a boss horde's reward; relevant while that reward waits to be collected.
class BossHordeRewardPlayerEvent final : public PlayerEvent {
    JSON_RECORD(BossHordeRewardPlayerEvent);

public:
    std::string FromProfileId;
    bool RewardCollected = false;
    std::string HordeId;
    std::string IslandId;

    bool IsValidAndRelevant() const override;
};

/// Another player has used the player's hero as a companion, or has one ready again.
class CompanionRelatedPlayerEvent final : public PlayerEvent {
    JSON_RECORD(CompanionRelatedPlayerEvent);

public:
    std::string FromPlayerProfileId;
    bool RewardCollected = false;

    bool IsValidAndRelevant() const override;
};

/// Another player asks for friendship; relevant until they are friends.
class FriendsRequestPlayerEvent final : public PlayerEvent {
    JSON_RECORD(FriendsRequestPlayerEvent);

public:
    std::string InvitedById;
    std::string InvitedByName;

    bool IsValidAndRelevant() const override;
};

} // namespace Vantreel
