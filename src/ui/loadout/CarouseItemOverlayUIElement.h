#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/menus/PlayerProfileSensitiveListElement.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class InventoryItem;
class LocalizeTextAssigner;

/// What the overlay shows of one carousel slot.
struct CarouseItemOverlayUIElementData {
    GameItemConfigIdentifier ItemConfigId;
    bool IsLoadingDone = false;
};

/// The small panel over a carousel slot: the owned amount, whether the item is locked or at its top level, and
/// whether its model is still loading.
class CarouseItemOverlayUIElement final : public PlayerProfileSensitiveListElement<CarouseItemOverlayUIElementData> {
    REFLECTED(CarouseItemOverlayUIElement, PlayerProfileSensitiveListElement<CarouseItemOverlayUIElementData>);

public:
    using Data = CarouseItemOverlayUIElementData;

    ENUM(EItemState, AmountNon0 = 0, MaxLevel = 1, Locked = 2, AmountZero = 3, Purchasable = 4);
    ENUM(EItemType, Invalid = -1, Consumables = 0, Others = 1);
    ENUM(ELoadingStatus, Loading = 0, Done = 1);

    ActivityStateProperty<EItemState> ItemState;
    ActivityStateProperty<EItemType> ItemType;
    ActivityStateProperty<ELoadingStatus> LoadingStatus;
    Ref<LocalizeTextAssigner> Amount;
    Ref<LocalizeTextAssigner> AmountZero;
    Shared<InventoryItem> _InventoryItem;
    Data _Model;
    Ref<TextLabel> _BonusText;

    void Refresh();

private:
    void WhenCreated() override;
    void SetModel(const Data& data) override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;

    ActivityState<EItemState> _ItemStateBinding;
    ActivityState<EItemType> _ItemTypeBinding;
    ActivityState<ELoadingStatus> _LoadingStatusBinding;
};

} // namespace Vantreel
