#pragma once

#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;
class TrapStatsConfig;

/// One special ability of an item.
struct HeroScreenSpecialStatData {
    Ref<TrapStatsConfig> StatData{};
};

/// A row with a special ability's icon, name and description.
class HeroScreenSpecialStat final : public UIListElement<HeroScreenSpecialStatData> {
    REFLECTED(HeroScreenSpecialStat, UIListElement<HeroScreenSpecialStatData>);

public:
    using Data = HeroScreenSpecialStatData;

    Ref<Image> Icon;
    Ref<LocalizeTextAssigner> Title;
    Ref<LocalizeTextAssigner> Desc;

    /// Shows the ability's name and description by its icon.
    void EXTERN_OnTriggerTooltip();

private:
    void SetModel(const Data& model) override;

    Data _Data;
};

} // namespace Vantreel
