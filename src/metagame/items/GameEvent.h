#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// An entry of the player's or the island's event feed.
class GameEvent {
    JSON_RECORD(GameEvent);

public:
    ENUM(EventType, Unknown, Battle, Raid, Loot, NewDay, Join, SpawnHorde, SpawnSideMission, SpawnResources,
         ZombiesApproaching, StartRaiding, ZombiesInterruptResource, HordeMutating, CompanionReward, BossHordeReward,
         CompanionPayReward, BossHordeDefeated, SurvivorAmountChanged, CompanionReady, Leave, FriendRequestReceived,
         Kickstart, Kicked, KickFailed);

    /// The types that are no longer shown.
    static constexpr std::array ObsoleteEventTypes = {EventType::Unknown,
                                                      EventType::Loot,
                                                      EventType::NewDay,
                                                      EventType::SpawnHorde,
                                                      EventType::SpawnSideMission,
                                                      EventType::SpawnResources,
                                                      EventType::ZombiesInterruptResource};

    std::string Id;
    std::string RewardId;
    /// In server time.
    DateTime TimeStamp;
    EventType Type = EventType::Unknown;

    virtual ~GameEvent() = default;

    static bool IsObsolete(EventType type) {
        return std::ranges::find(ObsoleteEventTypes, type) != ObsoleteEventTypes.end();
    }

    virtual std::string ToString() const;
    /// It has an id, has happened and is of a type that is shown.
    virtual bool IsValidAndRelevant() const;
};

} // namespace Vantreel
