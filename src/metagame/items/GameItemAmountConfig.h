#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class GameItemConfig;
class InventoryItem;

/// How many of an item a player may hold and how fast it refills, by the level of a reference item.
class GameItemAmountConfig final : public DataAsset {
    REFLECTED(GameItemAmountConfig, DataAsset);
    JSON_RECORD(GameItemAmountConfig);

public:
    /// The limit and the refill at one level.
    struct Effector {
        REFLECTED_VALUE(Effector);
        JSON_RECORD(Effector);

        int MaxAmount = 0;
        int RateOfChangePerHour = 0;
    };

    Ref<GameItemConfig> ReferenceItemConfig;
    /// Row i applies at level i; the last one also above.
    std::vector<Effector> LevelTable;

    /// Zeros when the table is empty.
    Effector GetFirstEffector() const { return LevelTable.empty() ? Effector() : LevelTable.front(); }
    /// The row for the local player. A cache serves one configuration only.
    Effector GetCurrentEffector(std::weak_ptr<InventoryItem>& cachedReferenceItem) const;
    Effector GetCurrentEffector() const;

    /// Logs what a designer got wrong.
    void Verify() const;
};

} // namespace Vantreel
