/*
 * Fills one statistic row from its model and opens a tooltip on request. SetModel stores the data
 * first, because the tooltip handler later takes its texts from that copy.
 */
#include "ui/loadout/HeroScreenBasicStat.h"

#include "engine/ui/Image.h"
#include "metagame/items/display/TrapStatsConfig.h"
#include "ui/loadout/LoadoutTooltip.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

REFLECT(HeroScreenBasicStat, type) {
    type.FIELD(Icon).FIELD(HorizontalLine).FIELD(Number).HANDLER(EXTERN_OnTriggerTooltip);
}

void HeroScreenBasicStat::SetModel(const Data& model) {
    _Data = model;
    // Without a stat config the row keeps its former look, and the tooltip does nothing because
    // the stored copy has no config either.
    if (!_Data.StatData) {
        return;
    }
    UIExtensions::SetSprite({Icon}, _Data.StatData->Sprite);
    if (Number) {
        const float value = _Data.Stat.GetValue(_Data.Config, _Data.Level, 0);
        Number->SetText(_Data.StatData->GetFormatedVal(value));
    }
    if (HorizontalLine) {
        // The line's whole scene object is switched, so a reused row gets its separator back when
        // it is no longer last.
        HorizontalLine->GetSceneObject().SetActive(!_Data.IsLast);
    }
}

void HeroScreenBasicStat::EXTERN_OnTriggerTooltip() {
    if (_Data.StatData && Icon) {
        LoadoutTooltip::ShowAt(LoadoutTooltip::CanvasOf(*this), _Data.StatData->NameText, _Data.StatData->DescText,
                               Icon->GetTransform(), Icon);
    }
}

} // namespace Vantreel
