#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/items/ItemTypes.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"
#include "ui/menus/items/UIItemDataSetter.h"

namespace Engine {
class Image;
class RawImage;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class BaseGameItem;
class BaseGameItemConfig;
class GameModeConfig;
class LocalizeTextAsset;
class PurchaseCost;
class UIButton;
class UIButtonBase;
struct RequestBusyChangedSignal;

/// The item that the information screen shows.
struct GameItemMainInfoScreenModel {
    /// In practice always an inventory item.
    Shared<BaseGameItem> Item{};
    /// Opened from a ship menu.
    bool IsComeFromMenu = false;
};

/// Everything about one of the player's items: its model, numbers, what its next level unlocks and needs, and its
/// upgrade over time, which it starts, counts down and finishes for gems.
class GameItemMainInfoScreen final
    : public PlayerProfileSensitiveMenu<GameItemMainInfoScreen, GameItemMainInfoScreenModel> {
    REFLECTED(GameItemMainInfoScreen, PlayerProfileSensitiveMenu<GameItemMainInfoScreen, GameItemMainInfoScreenModel>);

public:
    using Model = GameItemMainInfoScreenModel;
    using DataModel = GameItemMainInfoScreenModel;

    ENUM(EItemState, None = -1, Unlocked = 0, Upgrading = 1, MaxLevel = 4, Locked = 5);
    /// `CampItem` is never set.
    ENUM(EItemCategory, InventoryItem, CampItem);
    ENUM(EShipParts, Kitchen, DefGenerator, Storage, Others);
    ENUM(ERequirementStates, None = -1, NoRequirements = 0, Affrodable = 1, NonAffrodable = 2);
    ENUM(EIsUpgradable, None = -1, Upgradable = 0, NonUpgredable = 1);

    /// Declared for the item screens; nothing uses it.
    struct UnlockItemData {
        Ref<BaseGameItemConfig> ItemToUnlock;
        int Level = 0;
    };

    Ref<UIButton> BuyButton;
    Ref<UIButton> UpgradeButton;
    Ref<UIButton> InstantFinishButton;
    UIItemDataSetter ItemData;
    std::vector<Ref<LocalizeTextAssigner>> RequirementPlaque;
    std::vector<Ref<LocalizeTextAssigner>> Requirement;
    Ref<LocalizeTextAssigner> MaxLevelDesc;
    /// Each takes the item's name and its next level.
    std::vector<Ref<LocalizeTextAssigner>> Title;
    /// Takes the item's name and its level.
    Ref<LocalizeTextAssigner> TitleCurrLevel;
    Ref<Image> PlayerIcon;
    Ref<RawImage> Render2TexturePreviewImage;
    /// Ship parts are shown here.
    Ref<RawImage> Render2TextureShipPreviewImage;
    std::vector<Ref<Image>> UpgradingProgress;
    std::vector<Ref<LocalizeTextAssigner>> UpgradingTimeText;
    Ref<UIButtonBase> CloseButton;
    Ref<UIButtonBase> BackButton;
    /// Takes the item's name and the level it must have.
    Ref<LocalizeTextAsset> GameItemRequirementTextAsset;
    /// Takes the other item's name and level, and the hero's name.
    Ref<LocalizeTextAsset> GameItemRequirementAndHeroTextAsset;
    /// Takes the hero's name.
    Ref<LocalizeTextAsset> HeroRequirementTextAsset;
    ActivityStateProperty<EItemState> ItemState;
    ActivityStateProperty<EItemCategory> ItemCategory;
    ActivityStateProperty<EItemType> ItemType;
    ActivityStateProperty<EShipParts> SpecialShipPart;
    ActivityStateProperty<ERequirementStates> RequirementStates;
    ActivityStateProperty<EIsUpgradable> UpgradableState;
    Ref<SceneObject> NextUnlockItemsTitle;
    /// Its object carries a scroll view.
    Ref<UIList> NextUnlockItemsList;
    Ref<UIList> StatsBasicList;
    Ref<UIList> ProConList;
    Ref<SceneObject> DefGeneratorUI;
    Ref<TextLabel> Defence;
    Ref<TextLabel> DefenceChange;
    WeakAssetReference CampConfig;
    Ref<SceneObject> KitchenUI;
    Ref<SceneObject> StorageUI;
    Ref<TextLabel> CoinsVal;
    Ref<TextLabel> CoinsValChange;
    WeakAssetReference StorageConfig;

    bool IsShownFromShipMenu() const { return _IsShownFromShipMenu; }
    /// An item is shown and its config is that very object.
    bool IsShowingItem(const BaseGameItemConfig* config) const;
    /// The cost has at least one level requirement.
    static bool HasRequirement(const PurchaseCost& costs);
    /// What the requirement plaques show for an upgrade cost: a format and its arguments; none without a requirement
    /// to show.
    std::optional<std::pair<Ref<LocalizeTextAsset>, TextArguments>>
    RequirementPlaqueText(const PurchaseCost& costs) const;

    const Shared<BaseGameItem>& Item() const { return _Item; }
    EItemState CurrentItemState() const { return _ItemState.State(); }
    ERequirementStates CurrentRequirementState() const { return _RequirementStates.State(); }
    EShipParts CurrentShipPart() const { return _SpecialShipPart.State(); }
    EIsUpgradable CurrentUpgradableState() const { return _UpgradableState.State(); }
    const Shared<MenuCharacter::LoadArgs>& CurrentPreview() const { return _CurrLoadingArgs; }

private:
    using Super::OnShowing;
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    void OnShowing(const Model& model) override;
    void OnShown() override;
    void OnHidden() override;
    void OnPlayerStateChanged() override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;

    void Refresh();
    void RefreshRequirements(const PurchaseCost& costs);
    void RefreshShipPart();
    void ShowDefGenerator();
    void ShowStorage();
    void SetupPlayerIcon(Ref<Image> image) const;
    void RefreshNextUnlocks();
    void SetUpdrageTime();
    void RefreshUpgradingState();
    void FillItemStatsList();
    void ShowRender2TexturePreview(Ref<RawImage> target);
    void ReleasePreview();
    void OnUpgradeItemClicked();
    void StartUpgrade(int spendPremiumAmountMax);
    void PlayStartUpgradingSound();
    void OnInstantUpgradeItemClicked();
    bool QuickFinishPending() const;
    bool UpgradePending() const;
    void BusyChanged(const RequestBusyChangedSignal& signal);
    void ShowTime(TimeSpan time);

    ActivityState<EItemState> _ItemState;
    ActivityState<EItemCategory> _ItemCategory;
    ActivityState<EItemType> _ItemType;
    ActivityState<EShipParts> _SpecialShipPart;
    ActivityState<ERequirementStates> _RequirementStates;
    ActivityState<EIsUpgradable> _UpgradableState;
    Ref<GameModeConfig> _CampConfigInstance;
    Ref<DataAsset> _StorageConfigInstance;
    Shared<BaseGameItem> _Item;
    Shared<MenuCharacter::LoadArgs> _CurrLoadingArgs;
    /// Whole seconds of the remaining time last shown.
    int _LastUpgradeSec = 0;
    bool _IsShownFromShipMenu = false;
};

} // namespace Vantreel
