/*
 * Fills a row with a special ability's icon, name and description, and keeps the data so that a
 * tooltip can later show the same texts beside the icon.
 */
#include "ui/loadout/HeroScreenSpecialStat.h"

#include "engine/ui/Image.h"
#include "metagame/items/display/TrapStatsConfig.h"
#include "ui/loadout/LoadoutTooltip.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

REFLECT(HeroScreenSpecialStat, type) {
    type.FIELD(Icon).FIELD(Title).FIELD(Desc).HANDLER(EXTERN_OnTriggerTooltip);
}

void HeroScreenSpecialStat::SetModel(const Data& model) {
    _Data = model;
    // _Data is already replaced here, so a row without stat data leaves its labels untouched and
    // also shows no tooltip.
    if (!_Data.StatData) {
        return;
    }
    UIExtensions::SetSprite({Icon}, _Data.StatData->Sprite);
    UIExtensions::SetText({Title}, _Data.StatData->NameText);
    UIExtensions::SetText({Desc}, _Data.StatData->DescText);
}

void HeroScreenSpecialStat::EXTERN_OnTriggerTooltip() {
    if (_Data.StatData && Icon) {
        LoadoutTooltip::ShowAt(LoadoutTooltip::CanvasOf(*this), _Data.StatData->NameText, _Data.StatData->DescText,
                               Icon->GetTransform(), Icon);
    }
}

} // namespace Vantreel
