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

} // namespace Vantreel
