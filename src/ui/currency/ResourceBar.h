#pragma once

#include "framework/effects/EffectHandle.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/shop/ShopItemConfig.h"
#include "ui/menus/UIListElement.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/items/UIItemDataSetter.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;
class GameItemConfig;
class InventoryItem;
class LocalizeTextAssigner;
class ResourceCollectFlyTarget;
class UIButton;
class UIList;
struct PlayerStateChangedEvent;

/// Which resources a bar shows, as bits.
FLAGS(ResourceBarResources, None = 0, Metal = 1, Coins = 2, Gems = 4, Builders = 16, AllCurrency = 6, AllRes = 21,
      All = -1);

/// One resource of the bar.
ENUM(ResourceBarResource, Metal = 1, Coins = 2, Gems = 4, Builders = 16);

/// One row that the bar can show: the resource, its item, and where its plus button leads in the shop.
struct ResourceBarValuesToShowPair {
    REFLECTED_VALUE(ResourceBarValuesToShowPair);

    ResourceBarResource Res = ResourceBarResource::Metal;
    Ref<GameItemConfig> Config;
    /// `None`: the row has no plus button.
    Vantreel::ShopCategory ShopCategory = Vantreel::ShopCategory::None;
    Ref<Vantreel::ShopItemConfig> ShopItemConfig;
};

/// The one strip of the player's metal, coins, gems and builders. Menus move it onto their canvas through their
/// `ResourceBarSpawner`. While a screen hands out a currency it freezes the amount shown, so that the number rises when
/// the flying icons land.
class ResourceBar final : public UIMenu<ResourceBar, ResourceBarResources> {
    REFLECTED(ResourceBar, UIMenu<ResourceBar, ResourceBarResources>);

public:
    using EResourcesToShow = ResourceBarResources;
    using EResource = ResourceBarResource;
    using EValuesToShowPair = ResourceBarValuesToShowPair;

    /// In display order; the coins row is expected at position 1 and the gems row at position 3.
    std::vector<EValuesToShowPair> CurrencyDB;
    /// Resources other than coins, gems and builders.
    Ref<UIList> ResourcesList;
    /// Each shows the coin and gem rows.
    std::vector<Ref<UIList>> CurrencyList;
    std::vector<Ref<UIList>> Builder;
    Ref<GameItemConfig> BuilderConfig;

    // The frozen-amount protocol; configs match by identity.

    /// Unless frozen already, keeps showing the player's amount less `amount`, at least 0.
    static void LockItemRefresh(Ref<BaseGameItemConfig> conf, int amount);
    static void UnlockItemRefresh(Ref<BaseGameItemConfig> conf);
    /// Also refreshes the bar.
    static void UnlockAllItemRefresh();
    static bool GetLockedItemAmount(const BaseGameItemConfig* conf, int& oldAmount);
    static void RefreshSnapshot(const BaseGameItemConfig* conf, int amount);
    /// The amount seen at the last automatic refresh.
    static bool GetItemAmount(const BaseGameItemConfig* conf, int& oldAmount);

    /// Listens to the player's changes, activates the bar and shows those resources.
    void Show(EResourcesToShow resToShow);
    /// Stops listening, deactivates the bar and ends a pending refresh.
    static void CloseMenu();
    /// Transparent and deaf to taps, whatever menu shows.
    void SetGlobalHidden(bool isHidden);
    /// Active, and not transparent.
    bool IsActive() const;
    void Refresh(bool isPlayerProfileRefresh);
    /// Of the coins or gems row; empty for anything else.
    std::string GetCurrencyProductId(EResource type) const;
    bool Interactable() const { return _Interactable; }
    void SetInteractable(bool interactable);

    EResourcesToShow ShowMode() const { return _ShowMode; }
    bool IsRefreshing() const { return _IsRefreshing; }

    void SetModel(const EResourcesToShow& mask) override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnHidden() override;

    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& event);
    void StopListening();
    Ref<CanvasGroup> BarCanvasGroup() const;
    static Routine DelayedRefresh(Ref<ResourceBar> bar);

    EResourcesToShow _ShowMode = EResourcesToShow::None;
    bool _IsRefreshing = false;
    std::vector<Ref<UIButton>> _Buttons;
    bool _Interactable = true;
    /// The menu's own, else the first among the children.
    Ref<CanvasGroup> _BarCanvasGroup;
};

/// What one currency row of the bar shows.
struct ResourceBarCurrencyModel {
    Shared<InventoryItem> Item{};
    ShopCategory CategoryToShow = ShopCategory::None;
    Ref<Vantreel::ShopItemConfig> ShopItemConfig{};
    /// Coins and gems.
    bool ShowBg = false;
    /// Built by a refresh that a change of the player caused.
    bool IsProfileAutoRefresh = false;
};

/// One row of the resource bar: the item's icon and amount, a plus button into the shop, a fill bar for an item with a
/// limit, and the landing place of its flying icons. It plays a spend effect when the amount goes down.
class ResourceBarCurrencyElement final : public UIListElement<ResourceBarCurrencyModel> {
    REFLECTED(ResourceBarCurrencyElement, UIListElement<ResourceBarCurrencyModel>);

public:
    using DataModel = ResourceBarCurrencyModel;

    ENUM(EState, NoButton, WithButton);

    ActivityStateProperty<EState> State;
    Ref<UIButton> PlusButton;
    UIItemDataSetter ItemData;
    Ref<Image> Background;
    /// Filled horizontally.
    Ref<Image> BGProgress;
    Ref<ResourceCollectFlyTarget> FlyTarget;
    Ref<LocalizeTextAssigner> RefillTimeText;
    Color ProgressGreenLevel = Color(0, 1, 0, 1);
    Color ProgressYellowLevel = Color(1, 0.92f, 0.016f, 1);
    Color ProgressRedLevel = Color(1, 0, 0, 1);

    void EXTERN_OnTriggerTooltip();
    void OnPlusButtonClick();
    static WeakAssetReference GetEffectForConfig(const BaseGameItemConfig* config);
    void OnResourceSubstracted();

    const DataModel& Shown() const { return _Model; }
    /// The amount on display.
    int ShownAmount() const;
    bool IsSpendEffectPlaying() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDisabled() override;
    void SetModel(const DataModel& model) override;
    void Init();

    void ShowProgress(int shownAmount);

    ActivityState<EState> _State;
    DataModel _Model;
    std::optional<DateTime> _RefillTime;
    /// The copy that is displayed, with the shown amount.
    Shared<InventoryItem> _ClonedBaseGameitem;
    EffectHandle _EffectHandle;
};

} // namespace Vantreel
