#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

class GameItemConfig;

/// An amount of an item that a mission asks for.
struct GameItemRequirement {
    REFLECTED_VALUE(GameItemRequirement);
    JSON_RECORD(GameItemRequirement);

    int Amount = 0;
    Ref<GameItemConfig> Item;

    GameItemConfigIdentifier ItemConfigId() const;
};

} // namespace Vantreel
