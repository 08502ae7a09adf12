#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "metagame/items/ItemTypes.h"

// The bodies of the development operations.

namespace Vantreel {

/// Sets an item's amount and level.
struct CheatItemRequest {
    JSON_RECORD(CheatItemRequest);

    std::string ConfigId;
    int Amount = 0;
    int Level = 0;
};

/// Unlocks all items of one type.
struct CheatUnlockItemBody {
    JSON_RECORD(CheatUnlockItemBody);

    EItemType SpecificType = EItemType::None;
    int LevelToUnlock = 0;
};

/// Starts a profile afresh.
struct ResetProfileBody {
    JSON_RECORD(ResetProfileBody);

    bool SkipTutorial = false;
};

/// Backdates a player's last log-in.
struct SetPlayerLastLoginDateBody {
    JSON_RECORD(SetPlayerLastLoginDateBody);

    std::string PlayerId;
    DateTime Date;
};

} // namespace Vantreel
