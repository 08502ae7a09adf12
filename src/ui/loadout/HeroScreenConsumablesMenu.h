#pragma once

#include "engine/math/Vector2.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/loadout/LoadoutPickers.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class TextLabel;
struct PointerEventData;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;
class GameItems3DCarouselView;
class LocalizeTextAssigner;
class PlayerHeroSetup;
class UIButton;
struct RequestBusyChangedSignal;

/// The slot whose consumable the picker chooses, and the setup it edits; the opener owns the setup.
struct HeroScreenConsumablesMenuModel {
    /// 0 or 1.
    int ConsumableId = 0;
    Shared<PlayerHeroSetup> LocalSetup{};
};

/// The choice of the consumable of one slot, on the item carousel, with the shown item's texts, stats and the power
/// the setup would have with it. It also sells the shown consumable.
class HeroScreenConsumablesMenu final
    : public PlayerProfileSensitiveMenu<HeroScreenConsumablesMenu, HeroScreenConsumablesMenuModel> {
    REFLECTED(HeroScreenConsumablesMenu,
              PlayerProfileSensitiveMenu<HeroScreenConsumablesMenu, HeroScreenConsumablesMenuModel>);

public:
    using DataModel = HeroScreenConsumablesMenuModel;

    ENUM(EItemState, Locked, Unlocked);

    Ref<GameItems3DCarouselView> GameItems3DView;
    Ref<LocalizeTextAssigner> ConsumableName;
    Ref<LocalizeTextAssigner> ConsumableDesc;
    /// Not driven by code.
    Ref<LocalizeTextAssigner> UnlockRequirementText;
    Ref<UIButton> SelectButton;
    Ref<UIButton> BuyConsumableButton;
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
    void EXTERN_OnSelectButtonPressed();
    void EXTERN_OnBackClicked();
    void EXTERN_OnTryBuyConsumable();

    void OnConsumableChanged(const GameItemConfigIdentifier& /*id*/) { Refresh(); }
    void Refresh();
    /// Marks the shown item as seen.
    void ConfirmCurrent();

    /// Closes only while no request of the picker is pending.
    void Close() override;

    const GameItemConfigIdentifier& CurrSelectedConsumConfId() const { return _CurrSelectedConsumConfId; }
    /// The candidates as the carousel holds them: whole copies of the sorted list, at least five.
    const Shared<std::vector<Ref<BaseGameItemConfig>>>& CarouselItems() const { return _CarouselItems; }

private:
    using Super::OnShowing;
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnShowing(const DataModel& model) override;
    void OnHidden() override;
    void OnPlayerStateChanged() override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;

    void InitCarouselView();
    void SetupBuyConsumableButton();
    int GetLoadoutPower(const GameItemConfigIdentifier& candidate) const;
    void PurchaseConsumable(int gems);
    bool _UpdateHeroSetupPending() const;
    bool _PurchaseRequestPending() const;
    bool _RequestPending() const;
    void BusyChanged(const RequestBusyChangedSignal& signal);
    void AfterTurn(bool turned);

    ActivityState<EItemState> _ItemState;
    DataModel _DataModel;
    GameItemConfigIdentifier _CurrSelectedConsumConfId;
    /// Not used by this picker.
    GameItemConfigIdentifier _LastRequestedItem;
    LoadoutPickers::CarouselDrag _Drag;
    /// The carousel's list, which the carousel borrows.
    Shared<std::vector<Ref<BaseGameItemConfig>>> _CarouselItems;
};

} // namespace Vantreel
