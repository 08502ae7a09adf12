#pragma once

#include "metagame/island/IslandEvents.h"

namespace Vantreel {

/// The entry of the island's feed that says what a horde took from a player's camp.
class PlayerCampRaidEvent final : public HordeRelatedIslandEvent {
    JSON_RECORD(PlayerCampRaidEvent);

public:
    /// How much of one item was taken.
    struct Raidresult {
        JSON_RECORD(Raidresult);

        std::string ConfigId;
        int Amount = 0;
    };

    std::vector<Raidresult> RaidResults;

    bool IsValidAndRelevant() const override;
};

} // namespace Vantreel
