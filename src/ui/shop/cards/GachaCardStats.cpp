/*
 * Gathers the stat rows of a gacha card for one level of its item. The level data's description
 * values are first reduced to one per type, then matched to the stats configs by type and sorted
 * into basic rows and special stats. The caller gets an empty optional if the item has no level
 * data.
 */
#include "ui/shop/cards/GachaCardStats.h"

#include "metagame/items/InventoryItem.h"
#include "metagame/items/ItemLevelData.h"
#include "metagame/items/display/TrapStatsConfig.h"

namespace Vantreel {

std::optional<GachaCardStats> GachaCardStats::Collect(const InventoryItem& item, Ref<Canvas> canvas, int levelIndex,
                                                      bool onlyGrown) {
    const Shared<ItemLevelData> data = item.GetItemData(false);
    if (!data) {
        return std::nullopt;
    }
    std::vector<ItemStatValue> values;
    for (const ItemLevelData::DescriptionValue& value : data->DescValues) {
        ItemStatValue stat;
        stat.DescValue = value;
        stat.Config = data->GetVerticalProgressionConfig();
        stat.Level = levelIndex;
        // For types A, B, A the result is the second A followed by B: the order stays that of
        // first appearance.
        const auto same = std::ranges::find(values, value.Type, &ItemStatValue::CurrentType);
        if (same == values.end()) {
            values.push_back(stat);
        } else {
            *same = stat;
        }
    }
    const std::vector<Ref<TrapStatsConfig>> configs = TrapStatsConfig::CollectAllConfigs();
    if (configs.empty()) {
        return std::nullopt;
    }
    const bool upgradable = item.DoesUpgradeExist();
    GachaCardStats stats;
    for (const ItemStatValue& value : values) {
        // Null configs are passed over, and a value whose type has no config gets no row.
        const auto config = std::ranges::find_if(configs, [&value](const Ref<TrapStatsConfig>& each) {
            return each && each->ValueType == value.DescValue.Type;
        });
        if (config == configs.end()) {
            continue;
        }
        // Growing rows compare the value at `levelIndex` with the one after it, so a stat that
        // stays at 20 is dropped.
        if (value.DescValue.IsBasic() && (!onlyGrown || value.Current() != value.Next())) {
            stats.Basic.push_back({.Canvas = canvas,
                                   .Upgradable = upgradable,
                                   .Config = *config,
                                   .Value = value,
                                   .AnimateToNextValue = onlyGrown});
        }
        if (!onlyGrown && value.DescValue.IsSpecial()) {
            stats.Special.push_back({.StatData = *config});
        }
    }
    return stats;
}

} // namespace Vantreel
