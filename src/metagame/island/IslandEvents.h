#pragma once

#include "metagame/island/EMutationType.h"
#include "metagame/items/GameEvent.h"

namespace Vantreel {

/// An entry of an island's event feed.
class IslandEvent : public GameEvent {
    JSON_RECORD(IslandEvent);

public:
    std::string LocationId;
    std::string IslandId;

    bool IsValidAndRelevant() const override;
};

/// An island event that concerns one player.
class PlayerRelatedIslandEvent : public IslandEvent {
    JSON_RECORD(PlayerRelatedIslandEvent);

public:
    std::string PlayerProfileId;
    int AmountChange = 0;
};

/// An island event that concerns one horde.
class HordeRelatedIslandEvent : public PlayerRelatedIslandEvent {
    JSON_RECORD(HordeRelatedIslandEvent);

public:
    std::string HordeId;
    EMutationType HordeMutationType{};

    bool IsValidAndRelevant() const override;
};

/// A player has fought a horde.
class IslandBattleEvent final : public HordeRelatedIslandEvent {
    JSON_RECORD(IslandBattleEvent);

public:
    ENUM(Battleresult, Player_Won, Player_Lost);

    Battleresult BattleResult = Battleresult::Player_Won;
};

/// A player's hero has served another as companion. It is shown until its reward is collected.
class CompanionRelatedIslandEvent final : public PlayerRelatedIslandEvent {
    JSON_RECORD(CompanionRelatedIslandEvent);

public:
    std::string FromPlayerProfileId;
    bool RewardCollected = false;

    bool IsValidAndRelevant() const override;
};

/// A player has found something.
class IslandLootEvent final : public PlayerRelatedIslandEvent {
    JSON_RECORD(IslandLootEvent);

public:
    struct Lootresult {
        JSON_RECORD(Lootresult);

        std::string ConfigId;
        int Amount = 0;
    };

    Shared<Lootresult> LootResult;

    bool IsValidAndRelevant() const override;
};

/// A vote on an inactive player has begun. It no longer matters once the island's goal is reached.
class KickVoteStartIslandEvent final : public IslandEvent {
    JSON_RECORD(KickVoteStartIslandEvent);

public:
    std::string PlayerProfileId;

    bool IsValidAndRelevant() const override;
};

/// A vote has let an inactive player stay.
class KickVoteFailedIslandEvent final : public IslandEvent {
    JSON_RECORD(KickVoteFailedIslandEvent);

public:
    std::string PlayerProfileId;
};

using IslandEventList = std::vector<Shared<IslandEvent>>;

} // namespace Vantreel
