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

class ArchipelagoConfig;
class BaseGameItem;
class BaseGameItemConfig;
class GameItems3DCarouselView;
class IslandConfig;
class LocalizeTextAssigner;
class PlayerHeroSetup;
class RimLight;
class TrapStatsConfig;
class UIButton;
struct RequestBusyChangedSignal;

/// The hero that the hero screen opens on.
struct HeroScreenMenuModel {
    GameItemConfigIdentifier SelectedHero{};
};

/// The hero picker before a fight: the player turns through all heroes on the carousel, sees each one's texts, stats
/// and the power it would give, and selects an unlocked one, which becomes the player's hero on the server.
class HeroScreenMenu final : public PlayerProfileSensitiveMenu<HeroScreenMenu, HeroScreenMenuModel> {
    REFLECTED(HeroScreenMenu, PlayerProfileSensitiveMenu<HeroScreenMenu, HeroScreenMenuModel>);

public:
    using DataModel = HeroScreenMenuModel;

    /// `Purchasable` is never entered.
    ENUM(EItemState, Locked, Unlocked, Purchasable);

    Ref<LocalizeTextAssigner> HeroName;
    Ref<GameItems3DCarouselView> GameItems3DView;
    WeakAssetReference PlusIcon;
    Ref<LocalizeTextAssigner> UnlockRequirementText;
    Ref<UIButton> SelectButton;
    Ref<UIButton> PurchaseButton;
    Ref<TextLabel> RarityLevelText;
    Ref<SceneObject> _DamageTypeObject;
    Ref<TextLabel> _LoadoutPowerAmount;
    Ref<UIList> _DamageTypeList;
    Ref<UIList> BasicStats;
    Ref<UIList> SpecialStats;
    /// May be empty.
    Ref<RimLight> _RimLight;
    WeakAssetReference ArchipelagoConfig;
    ActivityStateProperty<EItemState> ItemState;

    /// Makes a hero the displayed one, with a fresh setup of its own. A hero the player does not own is ignored.
    void OnHeroChanged(const GameItemConfigIdentifier& heroId);
    /// Redraws the hero's texts, state, chips, stats and power.
    void Refresh();

    void EXTERN_OnPlayClicked();
    void EXTERN_OnBackClicked();
    /// Closes, sends a selection that is still pending, and forgets the displayed hero.
    void OnClosePressed();
    /// Sends the displayed hero's setup when it is pending; true when it went out.
    bool SaveIfDirty(Callback<void()> onSuccess, Callback<void()> onError);
    /// Marks the displayed hero's item as seen.
    void ConfirmCurrent();
    void EXTERN_OnSwipeRight();
    void EXTERN_OnSwipeLeft();
    void EXTERN_StartDragMoving(PointerEventData& eventData);
    void EXTERN_ProcessDragMoving(PointerEventData& eventData);
    void EXTERN_EndDragMoving(PointerEventData& eventData);
    void EXTERN_OnCompanionClicked();
    void EXTERN_OnWeaponClicked();
    void EXTERN_OnConsumable1Clicked();
    void EXTERN_OnConsumable2Clicked();
    void EXTERN_OnTryBuyConsumable1();
    void EXTERN_OnTryBuyConsumable2();
    /// Performs no action.
    void EXTERN_OnPurchaseLinkedShopItem() {}

    /// Fills the basic and, when given, the special stat rows of an item.
    static void FillItemStats(const Shared<BaseGameItem>& item, Ref<UIList> basicList, Ref<UIList> specialList);
    /// The level, " | " and the rarity, in the rarity's colour.
    static void SetLevelAndRarityForLabel(Ref<TextLabel> label, const Shared<BaseGameItem>& item);
    /// The consumable in the setup's other slot; empty for a slot that does not exist.
    static GameItemConfigIdentifier TakeOtherConsumable(int slot, const PlayerHeroSetup& setup);
    /// The first owned consumable with stock that is not in the other slot, else the last without stock. Deterministic,
    /// whatever the name says.
    static GameItemConfigIdentifier TryTakeRandomConsumable(int slot, const PlayerHeroSetup& setup);

    /// The order of the carousel, negative when `a` comes first: missing configs, items and linked offers, then locked
    /// heroes and those sold only in the shop, then the sort key. Two that lack the same thing are equal.
    static int CompareHeroes(const Ref<BaseGameItemConfig>& a, const Ref<BaseGameItemConfig>& b);
    /// The power of a setup with another hero in it; the setup ends as it started.
    static int GetLoadoutPower(PlayerHeroSetup& setup, const GameItemConfigIdentifier& heroId);
    /// The island whose rewards include the item, or none.
    Ref<IslandConfig> GetPlayerIsland(const GameItemConfigIdentifier& itemId) const;

    // Called by no flow.
    void SetConsumabableButton(Ref<UIButton> button, Ref<UIButton> buyButton, int slot);
    void SetLevelAndRarityForButton(Ref<UIButton> button, const Shared<BaseGameItem>& item) const;
    bool _RequestPending(int slot) const;
    static bool SkipHeroScreenIfNeeded() { return false; }

    /// The setup of the displayed hero: never the profile's own object.
    const Shared<PlayerHeroSetup>& LocalSetup() const { return _LocalSetup; }
    const GameItemConfigIdentifier& CurrSelectedHeroConfId() const { return _CurrSelectedHeroConfId; }

    /// The back key does nothing here.
    void Close() override {}

private:
    using Super::OnShowing;
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnHidden() override;
    void OnPlayerStateChanged() override;
    void OnShowing(const DataModel& model) override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;

    void BusyChanged(const RequestBusyChangedSignal& signal);
    bool AttackPending() const;
    void ShowCarousel();
    void TryBuyConsumable(int slot);
    void PurchaseConsumable(int gems);

    ActivityState<EItemState> _ItemState;
    Ref<Vantreel::ArchipelagoConfig> _ArchipelagoConfig;
    std::vector<Ref<TrapStatsConfig>> _AllTrapsConfigs;
    Shared<PlayerHeroSetup> _LocalSetup;
    bool _Dirty = false;
    GameItemConfigIdentifier _CurrSelectedHeroConfId;
    GameItemConfigIdentifier _LastRequestedItem;
    LoadoutPickers::CarouselDrag _Drag;
    std::vector<Ref<BaseGameItemConfig>> _NewHeros;
    /// The carousel's list, which the carousel borrows: whole copies of the sorted heroes, at least five.
    Shared<LoadoutPickers::Items> _CarouselItems;
};

} // namespace Vantreel
