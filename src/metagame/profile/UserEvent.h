#pragma once

#include "metagame/items/CampItem.h"

namespace Vantreel {

class PlayerProfileInterface;

/// A command of the player's, recorded together with its outcome.
struct UserEvent {
    DateTime StartTime;
    bool IsValid = true;
    Callback<void(const std::string&)> OnSuccess;
    Callback<void(const std::string&)> OnFail;
    std::string Result;
    bool Failed = false;
};

/// Records where the items of one camp stand on the client.
struct UpdateCampLayoutCommand : UserEvent {
    struct TrapPlacement {
        GameItemIdentifier CampItemId;
        CampItem::LevelPlacement Placement;
    };

    UpdateCampLayoutCommand(std::string campId, const PlayerProfileInterface& source);

    std::string CampId;
    std::vector<TrapPlacement> Traps;
};

} // namespace Vantreel
