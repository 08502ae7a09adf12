/*
 * Shows an item's icon and level and opens its tooltip. SetModel keeps the model for the tooltip
 * handler, and WhenCreated must run before it to set up the level states.
 */
#include "ui/loadout/NextUnlockItemListElement.h"

#include "engine/ui/Image.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "ui/loadout/LoadoutTooltip.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIExtensions.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

REFLECT(NextUnlockItemListElement, type) {
    type.FIELD(Icon).FIELD(LevelText).FIELD(LevelState).HANDLER(EXTERN_OnTriggerTooltip);
}

void NextUnlockItemListElement::WhenCreated() {
    Super::WhenCreated();
    _LevelState = ActivityState<ELevelState>(LevelState);
}

void NextUnlockItemListElement::SetModel(const Model& model) {
    _Data = model;
    UIExtensions::SetText({LevelText}, _Data.Level);
    if (!_Data.Config) {
        // Without a config only the level text changes; icon and state stay as they were.
        return;
    }
    UIExtensions::SetSprite({Icon}, _Data.Config->GetIconOrDefault("_Large"));
    const int levels = static_cast<int>(_Data.Config->LevelData.size());
    // Tested first, so an item with a single level is NotUpgradable rather than LevelMax at level
    // 1. With five levels, 5 gives LevelMax, 1 gives Level1 and 3 gives LevelNotMax.
    if (levels < 2) {
        _LevelState.SetState(ELevelState::NotUpgradable);
    } else if (_Data.Level == levels) {
        _LevelState.SetState(ELevelState::LevelMax);
    } else if (_Data.Level == 1) {
        _LevelState.SetState(ELevelState::Level1);
    } else {
        _LevelState.SetState(ELevelState::LevelNotMax);
    }
}

void NextUnlockItemListElement::EXTERN_OnTriggerTooltip() {
    if (!_Data.Config || !Icon) {
        return;
    }
    DefaultTooltip::CloseMenu();
    LoadoutTooltip::ShowAt(_Data.Canvas, _Data.Config->GetNameLocAsset(), _Data.Config->GetDescLocAsset(),
                           Icon->GetTransform(), Icon);
}

} // namespace Vantreel
