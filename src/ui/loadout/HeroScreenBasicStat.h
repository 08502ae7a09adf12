#pragma once

#include "metagame/items/ItemLevelData.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Vantreel {

class ConfigWithVerticalProgression;
class LocalizeTextAssigner;
class TrapStatsConfig;

/// One basic statistic of an item at a level.
struct HeroScreenBasicStatData {
    ItemLevelData::DescriptionValue Stat{};
    /// Where the curve of `Stat` is.
    Ref<ConfigWithVerticalProgression> Config{};
    /// The level index of the progression: the item's level minus 1.
    int Level = 0;
    Ref<TrapStatsConfig> StatData{};
    /// The last row of a group has no separator line.
    bool IsLast = false;
};

/// A row of the hero and item pickers with a statistic's icon and value.
class HeroScreenBasicStat final : public UIListElement<HeroScreenBasicStatData> {
    REFLECTED(HeroScreenBasicStat, UIListElement<HeroScreenBasicStatData>);

public:
    using Data = HeroScreenBasicStatData;

    Ref<Image> Icon;
    Ref<Image> HorizontalLine;
    Ref<LocalizeTextAssigner> Number;

    /// Shows the statistic's name and description by its icon.
    void EXTERN_OnTriggerTooltip();

private:
    void SetModel(const Data& model) override;

    Data _Data;
};

} // namespace Vantreel
