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
class LocalizeTextAsset;
class LocalizeTextAssigner;
class PlayerHeroSetup;
class UIButton;
struct RequestBusyChangedSignal;

/// The setup whose weapon the picker chooses; the opener owns it.
struct HeroScreenWeaponsMenuModel {
    Shared<PlayerHeroSetup> LocalSetup{};
};

/// The choice of the hero's weapon, on the item carousel, with the shown weapon's texts, stats and the power the setup
/// would have with it.
class HeroScreenWeaponsMenu final
    : public PlayerProfileSensitiveMenu<HeroScreenWeaponsMenu, HeroScreenWeaponsMenuModel> {
    REFLECTED(HeroScreenWeaponsMenu, PlayerProfileSensitiveMenu<HeroScreenWeaponsMenu, HeroScreenWeaponsMenuModel>);

public:
    using DataModel = HeroScreenWeaponsMenuModel;

    ENUM(EItemState, Locked, Unlocked);

    Ref<GameItems3DCarouselView> GameItems3DView;
    Ref<LocalizeTextAssigner> WeaponName;
    Ref<LocalizeTextAssigner> WeaponDesc;
    // Not driven by code.
    Ref<LocalizeTextAsset> UnlockItemRequiredText;
    Ref<LocalizeTextAsset> UnlockHeroRequiredText;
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
    void EXTERN_OnSelectButtonPressed();
    void EXTERN_OnBackClicked();

    void OnWeaponChanged(const GameItemConfigIdentifier& /*id*/) { Refresh(); }
    void Refresh();
    /// Marks the shown item as seen.
    void ConfirmCurrent();

    /// Closes only while no request of the picker is pending.
    void Close() override;

    const GameItemConfigIdentifier& CurrSelectedWeaponConfId() const { return _CurrSelectedWeaponConfId; }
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
    int GetLoadoutPower(const GameItemConfigIdentifier& candidate) const;
    bool _RequestPending() const;
    void BusyChanged(const RequestBusyChangedSignal& signal);
    void AfterTurn(bool turned);

    ActivityState<EItemState> _ItemState;
    DataModel _DataModel;
    GameItemConfigIdentifier _CurrSelectedWeaponConfId;
    /// Not used by this picker.
    GameItemConfigIdentifier _LastRequestedItem;
    LoadoutPickers::CarouselDrag _Drag;
    /// The carousel's list, which the carousel borrows.
    Shared<std::vector<Ref<BaseGameItemConfig>>> _CarouselItems;
};

} // namespace Vantreel
