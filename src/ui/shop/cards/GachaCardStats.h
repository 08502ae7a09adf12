#pragma once

#include "ui/campbuilding/TrapStatUIItemListElement.h"
#include "ui/loadout/HeroScreenSpecialStat.h"

namespace Vantreel {

class InventoryItem;

/// The stat rows and hero special stats of a card, as the card screens list them.
struct GachaCardStats {
    std::vector<StatsVisualData> Basic;
    std::vector<HeroScreenSpecialStatData> Special;

    /// One entry for each value type of the item's level data, the later value of a type in the first one's place.
    /// `levelIndex` is the zero-based level that the rows start from. `onlyGrown` keeps the basic rows whose value
    /// changes, and lists no special stats. None when the design data has no stats config at all.
    static std::optional<GachaCardStats> Collect(const InventoryItem& item, Ref<Canvas> canvas, int levelIndex,
                                                 bool onlyGrown);
};

} // namespace Vantreel
