/*
 * Shows the state of a carousel slot's item by switching the bindings made in WhenCreated.
 * SetModel keeps the slot's data, finds the inventory item and sets the bonus text, then Refresh
 * derives the states and the amount. A player state change calls Refresh alone, so it reads the
 * amount again but neither looks the item up anew nor renews the bonus text.
 */
#include "ui/loadout/CarouseItemOverlayUIElement.h"

#include "engine/ui/TextLabel.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(CarouseItemOverlayUIElement, type) {
    type.FIELD(ItemState).FIELD(ItemType).FIELD(LoadingStatus).FIELD(Amount).FIELD(AmountZero).FIELD(_BonusText);
}

void CarouseItemOverlayUIElement::WhenCreated() {
    Super::WhenCreated();
    _ItemStateBinding = ActivityState<EItemState>(ItemState);
    _ItemTypeBinding = ActivityState<EItemType>(ItemType);
    _LoadingStatusBinding = ActivityState<ELoadingStatus>(LoadingStatus);
}

void CarouseItemOverlayUIElement::SetModel(const Data& data) {
    _Model = data;
    _InventoryItem = PlayerProfile::Client().FindInventoryItem(data.ItemConfigId);
    if (_BonusText) {
        const Ref<LocalizeTextAsset> bonus = _InventoryItem ? _InventoryItem->BonusText() : nullptr;
        _BonusText->SetText(bonus ? Localize(bonus) : std::string());
        _BonusText->SetEnabled(bonus != nullptr);
    }
    Refresh();
}

void CarouseItemOverlayUIElement::OnPlayerStateChangedEvent(const PlayerStateChangedEvent& /*eventData*/) {
    Refresh();
}

void CarouseItemOverlayUIElement::Refresh() {
    _ItemStateBinding.SetState(EItemState::AmountNon0);
    // An item that was not found in the inventory is shown as MaxLevel, and the other bindings and
    // texts keep what they had.
    if (!_InventoryItem) {
        _ItemStateBinding.SetState(EItemState::MaxLevel);
        return;
    }
    const int amount = _InventoryItem->Amount();
    // An owned amount wins over the lock: locked with 3 gives AmountNon0, locked with 0 gives
    // Locked. Unlocked, 0 gives AmountZero and -1 gives MaxLevel.
    if (_InventoryItem->IsLocked()) {
        _ItemStateBinding.SetState(amount > 0 ? EItemState::AmountNon0 : EItemState::Locked);
    } else if (amount >= 1) {
        _ItemStateBinding.SetState(EItemState::AmountNon0);
    } else {
        _ItemStateBinding.SetState(amount < 0 ? EItemState::MaxLevel : EItemState::AmountZero);
    }
    _ItemTypeBinding.SetState(EItemType::Invalid);
    const Ref<BaseGameItemConfig> config = _InventoryItem->Config();
    // Two enums named EItemType meet here: the qualified one belongs to the config, the other is
    // the class's own.
    _ItemTypeBinding.SetState(config && config->Type == Vantreel::EItemType::Consumable ? EItemType::Consumables
                                                                                        : EItemType::Others);
    _LoadingStatusBinding.SetState(_Model.IsLoadingDone ? ELoadingStatus::Done : ELoadingStatus::Loading);
    if (Amount) {
        Amount->SetText(amount);
    }
    if (AmountZero) {
        AmountZero->SetText("0");
    }
}

} // namespace Vantreel
