/*
 * Shows one of the player's items in full and runs its upgrade from the same screen. OnShowing
 * takes the model, fills the stats, the pros and cons and the model preview, and subscribes to the
 * busy signal. Refresh then draws what depends on the player's progress, and runs again on player
 * state changes while the screen is active. During an upgrade WhenUpdated keeps the countdown
 * moving between those refreshes. The helpers that draw a part of the screen read _Item without
 * testing it, so their callers test it first. Clicks become checks and requests on the player's
 * profile.
 */
#include "ui/loadout/GameItemMainInfoScreen.h"

#include "app/config/GlobalSoundConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "game/building/ship/ShipPartsCollection.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/items/GameItemAmountConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/ItemPurchaseConfig.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/items/display/TrapStatsConfig.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialUpgradeItem.h"
#include "ui/campbuilding/TrapStatUIItemListElement.h"
#include "ui/loadout/NextUnlockItemListElement.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/offers/SpendGemsOffers.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {

// Registers the screen's public data members by name, so renaming or removing one needs the same
// change here.
REFLECT(GameItemMainInfoScreen, type) {
    type.FIELD(BuyButton)
        .FIELD(UpgradeButton)
        .FIELD(InstantFinishButton)
        .FIELD(ItemData)
        .FIELD(RequirementPlaque)
        .FIELD(Requirement)
        .FIELD(MaxLevelDesc)
        .FIELD(Title)
        .FIELD(TitleCurrLevel)
        .FIELD(PlayerIcon)
        .FIELD(Render2TexturePreviewImage)
        .FIELD(Render2TextureShipPreviewImage)
        .FIELD(UpgradingProgress)
        .FIELD(UpgradingTimeText)
        .FIELD(CloseButton)
        .FIELD(BackButton)
        .FIELD(GameItemRequirementTextAsset)
        .FIELD(GameItemRequirementAndHeroTextAsset)
        .FIELD(HeroRequirementTextAsset)
        .FIELD(ItemState)
        .FIELD(ItemCategory)
        .FIELD(ItemType)
        .FIELD(SpecialShipPart)
        .FIELD(RequirementStates)
        .FIELD(UpgradableState)
        .FIELD(NextUnlockItemsTitle)
        .FIELD(NextUnlockItemsList)
        .FIELD(StatsBasicList)
        .FIELD(ProConList)
        .FIELD(DefGeneratorUI)
        .FIELD(Defence)
        .FIELD(DefenceChange)
        .FIELD(CampConfig)
        .FIELD(KitchenUI)
        .FIELD(StorageUI)
        .FIELD(CoinsVal)
        .FIELD(CoinsValChange)
        .FIELD(StorageConfig);
}

namespace {

/// A list of more entries scrolls.
constexpr int MostUnlocksWithoutScrolling = 5;

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

// Gives null for an item of another kind. Costs, upgrades and quick finishes exist for inventory
// items alone, so callers test the result before they use it.
Shared<InventoryItem> AsInventoryItem(const Shared<BaseGameItem>& item) {
    return item.As<InventoryItem>();
}

void SetObjectActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Writes the text even when the label ends up hidden. A gain of 70 shows as "+70"; zero or less
// hides the label, which keeps a "+0" off the screen when the next level adds nothing.
void ShowGain(const Ref<TextLabel>& label, int gain) {
    if (!label) {
        return;
    }
    label->SetText("+" + ToText(gain));
    label->GetSceneObject().SetActive(gain > 0);
}

} // namespace

void GameItemMainInfoScreen::WhenCreated() {
    Super::WhenCreated();
    // The state machines are built from the reflected properties, and this has to come before the
    // Refresh below, which sets states on them.
    _ItemState = ActivityState<EItemState>(ItemState);
    _ItemCategory = ActivityState<EItemCategory>(ItemCategory);
    _ItemType = ActivityState<EItemType>(ItemType);
    _SpecialShipPart = ActivityState<EShipParts>(SpecialShipPart);
    _RequirementStates = ActivityState<ERequirementStates>(RequirementStates);
    _UpgradableState = ActivityState<EIsUpgradable>(UpgradableState);
    // Both buttons start the same upgrade over time, so they share one handler. Either may be
    // unset in a given layout, hence the null test here and in the other loops over them.
    for (const Ref<UIButton>& button : {BuyButton, UpgradeButton}) {
        if (button) {
            button->SetOnClickListener({this, &GameItemMainInfoScreen::OnUpgradeItemClicked});
        }
    }
    if (InstantFinishButton) {
        InstantFinishButton->SetOnClickListener({this, &GameItemMainInfoScreen::OnInstantUpgradeItemClicked});
    }
    // Does nothing unless an item has already been set, as Refresh returns at once without one.
    Refresh();
}

void GameItemMainInfoScreen::WhenDestroyed() {
    // OnHidden unsubscribes too. This covers a screen destroyed while it is still shown, whose
    // handler would otherwise stay registered for an object that is gone.
    Signal<RequestBusyChangedSignal>::Event -= {this, &GameItemMainInfoScreen::BusyChanged};
    Super::WhenDestroyed();
}

bool GameItemMainInfoScreen::IsShowingItem(const BaseGameItemConfig* config) const {
    return _Item && _Item->Config() && _Item->Config().Get() == config;
}

bool GameItemMainInfoScreen::HasRequirement(const PurchaseCost& costs) {
    return !costs.LevelRequirements.empty();
}

// Prepares the screen for a new item. The stats, the pros and cons and the preview are filled
// here, once per showing; whatever Refresh draws is redrawn on later changes as well.
void GameItemMainInfoScreen::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // Subscribes before the test for an item, so that the removal in OnHidden has a matching
    // subscription even when the model came without one.
    Signal<RequestBusyChangedSignal>::Event += {this, &GameItemMainInfoScreen::BusyChanged};
    _Item = model.Item;
    _IsShownFromShipMenu = model.IsComeFromMenu;
    // No real countdown reaches this value, so the first RefreshUpgradingState for the new item
    // cannot mistake its seconds for ones already drawn and skip the labels, bars and price.
    _LastUpgradeSec = std::numeric_limits<int>::min();
    if (!_Item || !_Item->Config()) {
        return;
    }
    FillItemStatsList();
    if (ProConList) {
        ProConList->Show(_Item->Config()->ProsAndCons);
    }
    // Ship parts are rendered into an image of their own; every other type shares the general one.
    ShowRender2TexturePreview(_Item->Type() == EItemType::ShipPart ? Render2TextureShipPreviewImage
                                                                   : Render2TexturePreviewImage);
    // Exactly one of the two ways out is visible: back when a ship menu opened the screen, close
    // otherwise.
    if (CloseButton) {
        CloseButton->GetSceneObject().SetActive(!_IsShownFromShipMenu);
    }
    if (BackButton) {
        BackButton->GetSceneObject().SetActive(_IsShownFromShipMenu);
    }
    // BusyChanged does not read the signal's contents, so an empty signal is enough to bring the
    // buttons in line with requests that were already running before the screen opened.
    BusyChanged({});
    Refresh();
}

void GameItemMainInfoScreen::OnShown() {
    Super::OnShown();
    // Locks the upgrade buttons when three things hold together: a tutorial is running, this item
    // is not the one the upgrade tutorial has active, and the camp is below the configured level.
    // With a configured level of 3, camp level 2 is still locked and camp level 3 is not.
    const bool blockedByTutorial = _Item && Tutorial::IsTutorialActive() &&
                                   Ref<BaseGameItemConfig>(_Item->Config()) != TutorialUpgradeItem::ActiveButton &&
                                   Profile().CampLevel() < GlobalTutorialConfig::Instance()->CampVisitUnlockCampLevel;
    for (const Ref<UIButton>& button : {BuyButton, UpgradeButton}) {
        if (button) {
            UIButton::SetInteractable(button->GetSceneObject(), !blockedByTutorial);
        }
    }
    // Finishing at once is left open even when the tutorial locks the other two buttons.
    if (InstantFinishButton) {
        UIButton::SetInteractable(InstantFinishButton->GetSceneObject(), true);
    }
}

void GameItemMainInfoScreen::OnHidden() {
    Super::OnHidden();
    // The preview belongs to one showing: it is let go here and made anew by the next OnShowing.
    ReleasePreview();
    Signal<RequestBusyChangedSignal>::Event -= {this, &GameItemMainInfoScreen::BusyChanged};
}

void GameItemMainInfoScreen::OnPlayerStateChanged() {
    // A change that arrives while the screen is inactive needs no redraw, because OnShowing ends
    // with a full Refresh.
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void GameItemMainInfoScreen::OnPlayerStateChangedEvent(const PlayerStateChangedEvent& /*eventData*/) {
    OnPlayerStateChanged();
}

// Runs on every update, but RefreshUpgradingState returns early until the whole second changes, so
// the labels are rewritten about once a second.
void GameItemMainInfoScreen::WhenUpdated() {
    if (_Item && _Item->IsUpgrading()) {
        RefreshUpgradingState();
    }
}

// Redraws the parts that follow the item's level, upgrade and costs. It may be called at any time
// and as often as needed; without an item or its config it leaves the screen untouched.
void GameItemMainInfoScreen::Refresh() {
    if (!_Item || !_Item->Config()) {
        return;
    }
    BaseGameItem& item = *_Item;
    ItemData.Set(item);
    for (const Ref<LocalizeTextAssigner>& title : Title) {
        if (title) {
            title->SetDefaultLocaWithArgs({item.Name(), item.NextLevel()});
        }
    }
    if (TitleCurrLevel) {
        TitleCurrLevel->SetDefaultLocaWithArgs({item.Name(), item.Level});
    }

    _ItemState.SetState(EItemState::None);
    // The order of the tests decides which state wins. A running upgrade comes first, then locked,
    // then maximum level; an item that is none of these counts as unlocked.
    if (item.IsUpgrading()) {
        _ItemState.SetState(EItemState::Upgrading);
        RefreshUpgradingState();
    } else if (item.IsLocked()) {
        _ItemState.SetState(EItemState::Locked);
    } else if (item.IsMaxLevel()) {
        _ItemState.SetState(EItemState::MaxLevel);
        if (MaxLevelDesc) {
            MaxLevelDesc->SetDefaultLocaWithArgs({item.Name()});
        }
    } else {
        _ItemState.SetState(EItemState::Unlocked);
    }

    const Shared<InventoryItem> inventoryItem = AsInventoryItem(_Item);
    // An item that is not an inventory item has no upgrade cost to ask for, so the requirements
    // and the button lists below work with a default cost.
    const PurchaseCost costs =
        inventoryItem ? inventoryItem->GetCosts(InventoryItem::PurchaseAction::UpgradeItemOverTime) : PurchaseCost();
    for (const Ref<UIButton>& button : {BuyButton, UpgradeButton, InstantFinishButton}) {
        if (button) {
            button->SetLayout(UIButtonStyle::ELayout::BigCurrencyList);
        }
    }
    _UpgradableState.SetState(item.DoesUpgradeExist() ? EIsUpgradable::Upgradable : EIsUpgradable::NonUpgredable);
    // Passes the item's type and not the item, so the collecting is asked for by type. It comes
    // after the upgrade state has been set and before the requirements are drawn.
    if (item.HasUnconfirmedUpgrade()) {
        RewardsMenu::CollectAllUncollectedUpgrades(item.Type());
    }
    RefreshRequirements(costs);
    if (inventoryItem) {
        _ItemCategory.SetState(EItemCategory::InventoryItem);
    }
    _ItemType.SetState(EItemType::None);
    _ItemType.SetState(item.Type());
    RefreshShipPart();
    SetupPlayerIcon(PlayerIcon);
    // Comes after the item type and ship part states are set, because it logs an error if the
    // panel around the list is inactive for an item that has unlocks.
    RefreshNextUnlocks();
    for (const Ref<UIButton>& button : {BuyButton, UpgradeButton}) {
        if (button) {
            button->SetListData(costs.SpendableCosts);
        }
    }
    // The same labels serve two purposes. During an upgrade they hold the time left, written by
    // RefreshUpgradingState; otherwise they tell how long the next upgrade will take, and writing
    // that during an upgrade would overwrite the countdown.
    if (!item.IsUpgrading()) {
        SetUpdrageTime();
    }
}

// Sets the requirement state first and the texts after it. The relevant requirement is the one
// named on screen, while the unmet one only decides whether the state is affordable or not.
void GameItemMainInfoScreen::RefreshRequirements(const PurchaseCost& costs) {
    const PurchaseCost::LevelRequirement relevant = costs.TakeRelevantLevelRequirement();
    const PurchaseCost::LevelRequirement unmet = costs.FindFirstUnfulfilledLevelRequirement();
    _RequirementStates.SetState(ERequirementStates::None);
    // A running upgrade hides the requirements whatever the costs say. After that an unmet
    // requirement gives NonAffrodable, no relevant one gives NoRequirements, and a relevant one
    // with nothing unmet gives Affrodable.
    if (_Item->IsUpgrading()) {
        _RequirementStates.SetState(ERequirementStates::NoRequirements);
    } else if (unmet.Item && relevant.Item) {
        _RequirementStates.SetState(ERequirementStates::NonAffrodable);
    } else if (!relevant.Item) {
        _RequirementStates.SetState(ERequirementStates::NoRequirements);
    } else {
        _RequirementStates.SetState(ERequirementStates::Affrodable);
    }
    // Overrides whatever was chosen above: at maximum level there is no further upgrade to set
    // conditions for, so the state goes back to None.
    if (_Item->IsMaxLevel()) {
        _RequirementStates.SetState(ERequirementStates::None);
    }
    // Without a requirement to name, the plaques keep their text; it is the state set above that
    // tells the two cases apart.
    if (const auto plaque = RequirementPlaqueText(costs)) {
        for (const Ref<LocalizeTextAssigner>& label : RequirementPlaque) {
            if (label) {
                label->SetLocaWithArgs(plaque->first, plaque->second);
            }
        }
    }
    if (!relevant.Item || !relevant.Item->Config()) {
        return;
    }
    const std::string relevantName = relevant.Item->Name();
    for (const Ref<LocalizeTextAssigner>& requirement : Requirement) {
        if (requirement) {
            requirement->SetDefaultLocaWithArgs({relevantName, relevant.Level});
        }
    }
}

// Picks one of three formats. A relevant requirement that is not a hero gives its name and level.
// A hero together with an ordinary item gives the combined format, and a hero without one gives
// the hero's name alone.
auto GameItemMainInfoScreen::RequirementPlaqueText(const PurchaseCost& costs) const
    -> std::optional<std::pair<Ref<LocalizeTextAsset>, TextArguments>> {
    const PurchaseCost::LevelRequirement relevant = costs.TakeRelevantLevelRequirement();
    if (!relevant.Item || !relevant.Item->Config()) {
        return std::nullopt;
    }
    const std::string relevantName = relevant.Item->Name();
    if (relevant.Item->Type() != EItemType::Hero) {
        return std::pair(GameItemRequirementTextAsset, TextArguments{relevantName, relevant.Level});
    }
    // Takes the first requirement that is not a hero, in list order. If the relevant one is a hero
    // and the list also asks for a Forge at level 5, the result is the combined format with Forge,
    // 5 and the hero's name; the hero's level is not shown.
    const auto other = std::ranges::find_if(costs.LevelRequirements, [](const PurchaseCost::LevelRequirement& need) {
        return need.Item && need.Item->Config() && need.Item->Type() != EItemType::Hero;
    });
    // Beside other hero requirements alone there is no item to name, so the plaque names the hero only.
    if (costs.LevelRequirements.size() > 1 && other != costs.LevelRequirements.end()) {
        return std::pair(GameItemRequirementAndHeroTextAsset,
                         TextArguments{other->Item->Name(), ToText(other->Level), relevantName});
    }
    return std::pair(HeroRequirementTextAsset, TextArguments{relevantName});
}

// Finds out whether the item is one of the three ship parts with a panel of their own. Any other
// item, or the lack of a parts collection, ends in Others. The kitchen has no numbers to fill in,
// so its state is enough.
void GameItemMainInfoScreen::RefreshShipPart() {
    const Ref<ShipPartsCollection> parts = ShipPartsCollection::Instance();
    const Ref<BaseGameItemConfig> config = _Item->Config();
    if (parts && parts->IsEqualToShipPart(config, parts->DefenseSystem)) {
        ShowDefGenerator();
    } else if (parts && parts->IsEqualToShipPart(config, parts->Kitchen)) {
        _SpecialShipPart.SetState(EShipParts::Kitchen);
    } else if (parts && parts->IsEqualToShipPart(config, parts->Storage)) {
        ShowStorage();
    } else {
        _SpecialShipPart.SetState(EShipParts::Others);
    }
}

// Shows the camp's health at the item's level and what the next level adds. The state is set
// before any of the early returns, so the panel is chosen even if the numbers cannot be worked
// out.
void GameItemMainInfoScreen::ShowDefGenerator() {
    _SpecialShipPart.SetState(EShipParts::DefGenerator);
    // Loaded the first time it is needed and kept for as long as the screen exists.
    if (!_CampConfigInstance) {
        _CampConfigInstance = CampConfig.Load<GameModeConfig>();
    }
    const int level = _Item->Level;
    const int next = _Item->NextLevel();
    Dbg::Assert(static_cast<bool>(_CampConfigInstance), "The camp config is missing");
    Dbg::Assert(next >= level, "The next level lies below the current one");
    // Tests the asserted conditions again, so that the method also leaves where an assert does not
    // stop the program.
    if (!_CampConfigInstance || next < level) {
        return;
    }
    const std::vector<int>& bonus = _CampConfigInstance->CampHealthBonus;
    // The level needs no upper test of its own: it is at most next, and next is below the size of
    // the table.
    if (next < 0 || next >= std::ssize(bonus) || level < 0) {
        Dbg::Error("DefSystemHealth has less levels then def system game item has");
        return;
    }
    // The bonus table is indexed by level and holds totals, not steps. With a base of 1000 and
    // bonuses 0, 50 and 120, level 1 shows 1050, and the gain to level 2 is 1120 - 1050 = 70.
    const int now = _CampConfigInstance->CampHealth + bonus[level];
    if (Defence) {
        Defence->SetText(ToText(now));
    }
    ShowGain(DefenceChange, _CampConfigInstance->CampHealth + bonus[next] - now);
}

// Shows how many coins can be held at the item's level and what the next level adds, read from the
// level table of the coins' amount config.
void GameItemMainInfoScreen::ShowStorage() {
    _SpecialShipPart.SetState(EShipParts::Storage);
    if (!_StorageConfigInstance) {
        _StorageConfigInstance = StorageConfig.Load<DataAsset>();
    }
    Dbg::Assert(static_cast<bool>(_StorageConfigInstance), "The storage config is missing");
    if (!_StorageConfigInstance) {
        return;
    }
    const Ref<GameItemConfig> coins = MetaGameGlobalConfig::Instance()->Currencies.Coins_;
    if (!coins || !coins->AmountConfig || coins->AmountConfig->LevelTable.empty()) {
        return;
    }
    const auto& table = coins->AmountConfig->LevelTable;
    const int last = static_cast<int>(table.size()) - 1;
    // Clamping keeps a level beyond the table on its last row. With maxima of 100, 200 and 400,
    // levels 2 and 3 both read 400, so the gain is 0 and ShowGain hides it.
    const int now = table[std::clamp(_Item->Level, 0, last)].MaxAmount;
    const int next = table[std::clamp(_Item->NextLevel(), 0, last)].MaxAmount;
    if (CoinsVal) {
        CoinsVal->SetText(ToText(now));
    }
    ShowGain(CoinsValChange, next - now);
}

void GameItemMainInfoScreen::SetupPlayerIcon(Ref<Image> image) const {
    if (!image) {
        return;
    }
    // Only weapons are tied to a hero, whose large icon is shown beside them; for other types the
    // image is switched off.
    if (_Item->Type() != EItemType::Weapon) {
        image->GetSceneObject().SetActive(false);
        return;
    }
    const Ref<BaseGameItemConfig> hero = GameItemsLibrary::Instance().GetHeroForWeapon(_Item->Config());
    if (hero) {
        image->GetSceneObject().SetActive(true);
        image->SetSprite(hero->GetIconOrDefault("_Large"));
    }
}

// Lists what the item's next level unlocks, and hides both list and title when that is nothing. An
// item at maximum level is not looked up at all.
void GameItemMainInfoScreen::RefreshNextUnlocks() {
    std::vector<NextUnlockItemListElement::Model> unlocks;
    const std::vector<GameItemsLibrary::ItemLevel>* unlocked =
        _Item->IsMaxLevel() ? nullptr
                            : GameItemsLibrary::Instance().GetUnlockedItems(_Item->Config(), _Item->NextLevel());
    // The lookup returns a pointer, and null stands for no unlocks just as an empty list does.
    if (unlocked) {
        for (const GameItemsLibrary::ItemLevel& entry : *unlocked) {
            unlocks.push_back({.Canvas = GetCanvas(), .Config = entry.Config, .Level = entry.Level});
        }
    }
    if (!NextUnlockItemsList) {
        return;
    }
    NextUnlockItemsList->Show(unlocks);
    SceneObject& listObject = NextUnlockItemsList->GetSceneObject();
    // The list itself is switched below; what matters is whether the panel that holds it shows for this item.
    const Ref<Transform> panel = listObject.GetTransform().Parent();
    // Reports a layout that would swallow the unlocks: entries exist, but the parent is inactive,
    // so switching the list on below would not make them visible.
    if (!unlocks.empty() && panel && !panel->GetSceneObject().ActiveInHierarchy()) {
        Dbg::Error("Item {0} has unlocks, but Unlock-UI is not active for this item type", _Item->Name());
    }
    listObject.SetActive(!unlocks.empty());
    SetObjectActive(NextUnlockItemsTitle, !unlocks.empty());
    if (const Ref<ScrollView> scroll = NextUnlockItemsList->GetComponent<ScrollView>()) {
        // Five entries still fit, six scroll.
        const bool scrolls = std::ssize(unlocks) > MostUnlocksWithoutScrolling;
        // Goes back to the start before scrolling is turned off; a short list could otherwise stay
        // at the offset a longer one left behind, with no means to move it. A list that does
        // scroll keeps its position across refreshes.
        if (!scrolls) {
            scroll->SetNormalizedPosition(Vector2(0.0f, 0.0f));
        }
        scroll->SetEnabled(scrolls);
    }
}

void GameItemMainInfoScreen::ShowTime(TimeSpan time) {
    const std::string text = UIGameUtils::ToStringDynamicDHHMMSS_Localized(time, nullptr, true);
    for (const Ref<LocalizeTextAssigner>& label : UpgradingTimeText) {
        if (label) {
            label->SetText(text);
        }
    }
}

void GameItemMainInfoScreen::SetUpdrageTime() {
    // Without an upgrade config there is no duration to compute, and the labels are not written.
    if (const Shared<ItemPurchaseConfig> upgrade = _Item->GetUpgradeConfig()) {
        ShowTime(upgrade->CalculateFinishTime(*_Item));
    }
}

// Draws the countdown, the progress bars and the price of finishing at once, all at most once per
// whole second. Both Refresh and WhenUpdated call it, and _LastUpgradeSec is the memory they
// share.
void GameItemMainInfoScreen::RefreshUpgradingState() {
    const TimeSpan left = _Item->UpgradeTimeLeft();
    // Rounds down, so 59.9 and 59.1 seconds left both count as 59 and the second call returns
    // early; 58.9 gives 58 and draws again.
    const int seconds = static_cast<int>(std::floor(left.TotalSeconds()));
    if (seconds == _LastUpgradeSec) {
        return;
    }
    _LastUpgradeSec = seconds;
    ShowTime(left);
    const float remaining = _Item->UpgradeTimeNormalized();
    // The value is the share of time still to go, while the bars show the share that is done: 0.25
    // remaining fills them to 0.75. A negative value is not drawn.
    if (remaining >= 0.0f) {
        for (const Ref<Image>& bar : UpgradingProgress) {
            if (bar) {
                bar->SetFillAmount(1.0f - remaining);
            }
        }
    }
    // The price is asked for again with each new second, so the button follows the remaining time
    // and not the cost at the moment of opening.
    const Shared<InventoryItem> inventoryItem = AsInventoryItem(_Item);
    if (InstantFinishButton && inventoryItem) {
        InstantFinishButton->SetListData(
            inventoryItem->GetCosts(InventoryItem::PurchaseAction::InstantFinishUpgradeOverTime).SpendableCosts);
    }
}

// Builds the basic stat rows in three steps: one value per type, then the display config for that
// type, then a row for each basic value that has such a config.
void GameItemMainInfoScreen::FillItemStatsList() {
    const Shared<ItemLevelData> levelData = _Item->GetItemData(false);
    if (!levelData || !StatsBasicList) {
        return;
    }
    // By type, in the order of the first value of each type; a later value replaces the earlier one.
    std::vector<ItemLevelData::DescriptionValue> values;
    // The values A=1, B=2, A=3 become A=3, B=2: the later A takes over the place of the first, so
    // the order of rows stays stable.
    for (const ItemLevelData::DescriptionValue& value : levelData->DescValues) {
        const auto same = std::ranges::find(values, value.Type, &ItemLevelData::DescriptionValue::Type);
        if (same == values.end()) {
            values.push_back(value);
        } else {
            *same = value;
        }
    }
    const std::vector<Ref<TrapStatsConfig>> configs = TrapStatsConfig::CollectAllConfigs();
    if (configs.empty()) {
        return;
    }
    const bool upgradable = static_cast<bool>(AsInventoryItem(_Item));
    std::vector<StatsVisualData> rows;
    for (const ItemLevelData::DescriptionValue& value : values) {
        if (!value.IsBasic()) {
            continue;
        }
        // The collected configs may hold empty references, hence the test before the type is
        // compared. The first match wins, and a value without a match gets no row.
        const auto stat = std::ranges::find_if(configs, [&value](const Ref<TrapStatsConfig>& config) {
            return config && config->ValueType == value.Type;
        });
        if (stat != configs.end()) {
            ItemStatValue statValue;
            statValue.DescValue = value;
            statValue.Config = levelData->GetVerticalProgressionConfig();
            // The row takes a level one lower than the item's, so an item at level 1 passes 0.
            statValue.Level = _Item->Level - 1;
            rows.push_back({.Canvas = GetCanvas(), .Upgradable = upgradable, .Config = *stat, .Value = statValue});
        }
    }
    StatsBasicList->Show(rows);
}

// Requests a rendered model of the current item in the given image. The load arguments are kept in
// _CurrLoadingArgs, through which a later call or ReleasePreview reaches this preview again.
void GameItemMainInfoScreen::ShowRender2TexturePreview(Ref<RawImage> target) {
    const WeakAssetReference model = BaseGameItem::GetPrefab(_Item);
    // An item without a model has no preview, and the previous one goes.
    if (model.IsNullOrEmpty()) {
        ReleasePreview();
        return;
    }
    auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = model;
    args->Image = target;
    // The old arguments must be exchanged for the new before the preview is created; otherwise the
    // earlier preview would no longer be reachable for release.
    Render2TextureHelper::SetModel(_CurrLoadingArgs, args);
    UIModelPreviewRigManager::CreatePreview(args);
}

void GameItemMainInfoScreen::ReleasePreview() {
    // Uses the same exchange as a new preview, with null in place of new arguments.
    Render2TextureHelper::SetModel(_CurrLoadingArgs, nullptr);
}

// Sends nothing itself. The profile checks whether the upgrade is possible, and
// HandleUpgradeResults receives that answer along with StartUpgrade as the callback that makes the
// request.
void GameItemMainInfoScreen::OnUpgradeItemClicked() {
    const Shared<InventoryItem> item = AsInventoryItem(_Item);
    if (!item) {
        return;
    }
    UIGameUtils::HandleUpgradeResults(Profile().CheckIfCanReqUpgradeInventoryItem(item), *item,
                                      {this, &GameItemMainInfoScreen::StartUpgrade});
}

void GameItemMainInfoScreen::StartUpgrade(int spendPremiumAmountMax) {
    // Looks the item up again, since this runs as a callback and _Item may have changed since the
    // click. The amount passed in is the upper limit of premium currency the request may spend.
    if (const Shared<InventoryItem> item = AsInventoryItem(_Item)) {
        // The sound is handed over as the request's callback and is not played at the click.
        Profile().RequestUpgradeInventoryItem(UpgradeInventoryItemData(item, spendPremiumAmountMax),
                                              {this, &GameItemMainInfoScreen::PlayStartUpgradingSound});
    }
}

void GameItemMainInfoScreen::PlayStartUpgradingSound() {
    SoundManager::Play(GlobalSoundConfig::Instance()->ItemUpgradingStartSound, Vector3::Zero);
}

void GameItemMainInfoScreen::OnInstantUpgradeItemClicked() {
    // A click during a running request is dropped here, before the sound and before a second
    // request could go out.
    if (!_Item || _Item->IsBusy()) {
        return;
    }
    // The sound comes before the test, as the game has it.
    SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound, Vector3::Zero);
    if (!AsInventoryItem(_Item)) {
        return;
    }
    const TryQuickFinishResult result = Profile().RequestQuickFinishInventoryItem(_Item->ConfigId);
    // Too few resources lead to the shop. The other results need nothing from this method.
    if (result.Result == QuickFinishItemError::NotEnoughResources) {
        ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
    }
}

// Uses the profile's own check and reads nothing but its busy flag, so a finish that is impossible
// for another reason does not count as pending. Without an inventory item the answer is false.
bool GameItemMainInfoScreen::QuickFinishPending() const {
    const Shared<InventoryItem> item = AsInventoryItem(_Item);
    return item && Profile().CheckIfCanReqQuickFinishInventoryItem(item).Busy;
}

// The counterpart for the upgrade over time. The two are asked separately, so each button shows
// the busy state of its own kind of request.
bool GameItemMainInfoScreen::UpgradePending() const {
    const Shared<InventoryItem> item = AsInventoryItem(_Item);
    return item && Profile().CheckIfCanReqUpgradeInventoryItem(item).Busy;
}

// Recomputes the busy state of all three buttons on any signal, whichever request it was about, by
// asking the profile afresh.
void GameItemMainInfoScreen::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    const EMenuVisibility visibility = Visibility();
    // The subscription lasts until OnHidden, so a signal can arrive while the screen is neither
    // opening nor open; the buttons are then left alone, and the next OnShowing calls this method
    // again.
    if (visibility != EMenuVisibility::Showing && visibility != EMenuVisibility::Shown) {
        return;
    }
    if (InstantFinishButton) {
        InstantFinishButton->SetIsBusy(QuickFinishPending());
    }
    for (const Ref<UIButton>& button : {UpgradeButton, BuyButton}) {
        if (button) {
            button->SetIsBusy(UpgradePending());
        }
    }
}

} // namespace Vantreel
