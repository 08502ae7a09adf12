#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/LoadoutPickers.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

class BaseGameItemConfig;
class InventoryItem;
struct RequestBusyChangedSignal;

/// The states of the item that a picker of the hero screen shows, whatever the picker's class.
class HeroScreenPickerParts {
public:
    ENUM(EItemState, Locked, Unlocked);
};

/// What the weapon and consumable pickers of the hero screen share: the item carousel that a finger drags or swipes,
/// the shown item's lock state, damage types, rarity, stats, pros and cons and the power that the setup would have with
/// it, and a closing that waits for the picker's requests. The model's `LocalSetup` is the setup that the picker edits.
template <class DerivedType, class ModelType>
class HeroScreenPickerMenu : public PlayerProfileSensitiveMenu<DerivedType, ModelType>, public HeroScreenPickerParts {
    REFLECTED_TEMPLATE(HeroScreenPickerMenu, PlayerProfileSensitiveMenu<DerivedType, ModelType>) {
        type.FIELD(GameItems3DView)
            .FIELD(UnlockRequirementText)
            .FIELD(SelectButton)
            .FIELD(RarityLevelText)
            .FIELD(_DamageTypeObject)
            .FIELD(_LoadoutPowerAmount)
            .FIELD(_DamageTypeList)
            .FIELD(BasicStats)
            .FIELD(ProsCons)
            .FIELD(ItemState)
            .HANDLER(EXTERN_StartDragMoving)
            .HANDLER(EXTERN_ProcessDragMoving)
            .HANDLER(EXTERN_EndDragMoving)
            .HANDLER(EXTERN_OnSwipeRight)
            .HANDLER(EXTERN_OnSwipeLeft)
            .HANDLER(EXTERN_OnBackClicked);
    }

public:
    using Items = LoadoutPickers::Items;

    Ref<GameItems3DCarouselView> GameItems3DView;
    /// Not driven by code.
    Ref<LocalizeTextAssigner> UnlockRequirementText;
    Ref<UIButton> SelectButton;
    Ref<TextLabel> RarityLevelText;
    Ref<SceneObject> _DamageTypeObject;
    Ref<TextLabel> _LoadoutPowerAmount;
    Ref<UIList> _DamageTypeList;
    Ref<UIList> BasicStats;
    Ref<UIList> ProsCons;
    ActivityStateProperty<EItemState> ItemState;

    void EXTERN_StartDragMoving(PointerEventData& eventData);
    void EXTERN_ProcessDragMoving(PointerEventData& eventData);
    void EXTERN_EndDragMoving(PointerEventData& eventData);
    void EXTERN_OnSwipeRight();
    void EXTERN_OnSwipeLeft();
    void EXTERN_OnBackClicked();

    virtual void Refresh() = 0;
    /// Marks the shown item as seen.
    void ConfirmCurrent();

    /// Closes only while no request of the picker is pending.
    void Close() override;

    /// The candidates as the carousel holds them, which the carousel borrows: whole copies of the sorted list, at least
    /// five.
    const Shared<Items>& CarouselItems() const { return _CarouselItems; }

protected:
    using Super::OnShowing;
    void WhenCreated() override;
    void WhenDestroyed() override;
    /// Takes the model and, when it has a setup, lets the picker choose from it.
    void OnShowing(const ModelType& model) override;
    void OnHidden() override;
    void OnPlayerStateChanged() override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;

    /// Chooses the item on display from the model's setup and fills the carousel.
    virtual void PickFromSetup() = 0;
    /// The rating of the setup with this candidate in place of its own.
    virtual int GetLoadoutPower(const GameItemConfigIdentifier& candidate) const = 0;
    virtual bool _RequestPending() const = 0;
    /// Shows on the buttons which of the picker's requests are pending.
    virtual void BusyChanged(const RequestBusyChangedSignal& signal) = 0;

    /// Shows the buttons' business now and after every change of it, until the picker hides.
    void ListenToRequests();
    /// The item on display, when the picker is showing or shown with a setup; otherwise nothing.
    Shared<InventoryItem> ShownItem() const;
    /// Only an unlocked item can be selected.
    void ShowLockState(bool unlocked);
    /// The item's damage types, rarity, pros and cons, stats and the power that the setup would have with it.
    void ShowDetails(const Shared<InventoryItem>& item);
    bool IsShowingOrShown() const;

    ModelType _DataModel;
    GameItemConfigIdentifier _CurrSelectedItemId;
    Shared<Items> _CarouselItems;

private:
    void AfterTurn(bool turned);

    ActivityState<EItemState> _ItemState;
    LoadoutPickers::CarouselDrag _Drag;
};

} // namespace Vantreel
