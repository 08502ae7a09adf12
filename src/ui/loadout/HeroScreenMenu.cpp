/*
 * Shows the heroes on a 3D carousel and lets the player choose one, with its stats, level and
 * loadout power. The working copy is _LocalSetup: OnHeroChanged builds it from the profile's
 * client state, the companion, weapon and consumable pickers get the same shared object, and
 * SaveIfDirty sends it off while _Dirty is set. Swipes, drags and a fresh showing go through
 * OnHeroChanged, which ends in Refresh; Refresh redraws the labels and stat lists from the current
 * hero. The busy handler is attached in OnShowing and removed in OnHidden.
 */
#include "ui/loadout/HeroScreenMenu.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/audio/SoundManager.h"
#include "framework/rendering/RimLight.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "game/session/GameMain.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/ItemLevelData.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/items/display/TrapStatsConfig.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "network/session/SessionSignals.h"
#include "ui/island/HordeItemElement.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenBasicStat.h"
#include "ui/loadout/HeroScreenCompanionsMenu.h"
#include "ui/loadout/HeroScreenConsumablesMenu.h"
#include "ui/loadout/HeroScreenSpecialStat.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"
#include "ui/loadout/LoadoutItems.h"
#include "ui/loadout/LoadoutPickers.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/items/UIItemSortingUtils.h"
#include "ui/shop/offers/SpendGemsOffers.h"

namespace Vantreel {

REFLECT(HeroScreenMenu, type) {
    type.FIELD(HeroName)
        .FIELD(GameItems3DView)
        .FIELD(PlusIcon)
        .FIELD(UnlockRequirementText)
        .FIELD(SelectButton)
        .FIELD(PurchaseButton)
        .FIELD(RarityLevelText)
        .FIELD(_DamageTypeObject)
        .FIELD(_LoadoutPowerAmount)
        .FIELD(_DamageTypeList)
        .FIELD(BasicStats)
        .FIELD(SpecialStats)
        .FIELD(_RimLight)
        .FIELD(ArchipelagoConfig)
        .FIELD(ItemState)
        .HANDLER(EXTERN_OnPlayClicked)
        .HANDLER(EXTERN_OnBackClicked)
        .HANDLER(EXTERN_OnSwipeRight)
        .HANDLER(EXTERN_OnSwipeLeft)
        .HANDLER(EXTERN_StartDragMoving)
        .HANDLER(EXTERN_ProcessDragMoving)
        .HANDLER(EXTERN_EndDragMoving)
        .HANDLER(EXTERN_OnCompanionClicked)
        .HANDLER(EXTERN_OnWeaponClicked)
        .HANDLER(EXTERN_OnConsumable1Clicked)
        .HANDLER(EXTERN_OnConsumable2Clicked)
        .HANDLER(EXTERN_OnTryBuyConsumable1)
        .HANDLER(EXTERN_OnTryBuyConsumable2)
        .HANDLER(EXTERN_OnPurchaseLinkedShopItem);
}

namespace {

/// The basic values of an item after which the row has no separator line.
constexpr int LastBasicStatIndex = 3;

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

std::vector<Ref<TrapStatsConfig>> CollectStatConfigs() {
    return TrapStatsConfig::CollectAllConfigs();
}

} // namespace

// Ranks two heroes through a ladder of tests, where the first that tells them apart decides:
// config, inventory item, lock, purchase-only, shop item, sort key. A negative result puts a
// before b. The tests for missing objects also guard the dereferences below them.
int HeroScreenMenu::CompareHeroes(const Ref<BaseGameItemConfig>& a, const Ref<BaseGameItemConfig>& b) {
    const auto first = [](bool aFirst, bool bFirst) { return aFirst == bFirst ? 0 : (aFirst ? -1 : 1); };
    const auto configMissing = [](const Ref<BaseGameItemConfig>& config) {
        return !config || !config->ConfigId.IsValid();
    };
    // An order of 0 with a missing means that both are missing, so they rank as equal here and
    // neither is dereferenced further down.
    if (const int order = first(configMissing(a), configMissing(b)); order != 0 || configMissing(a)) {
        return order;
    }
    const Shared<InventoryItem> itemA = Profile().FindInventoryItem(a->ConfigId);
    const Shared<InventoryItem> itemB = Profile().FindInventoryItem(b->ConfigId);
    const auto itemMissing = [](const Shared<InventoryItem>& item) { return !item || !item->IsValid(); };
    if (const int order = first(itemMissing(itemA), itemMissing(itemB)); order != 0 || itemMissing(itemA)) {
        return order;
    }
    if (const int order = first(itemA->IsLocked(), itemB->IsLocked()); order != 0) {
        return order;
    }
    if (const int order = first(a->IsPurchaseableOnly(), b->IsPurchaseableOnly()); order != 0) {
        return order;
    }
    // Both sides agree on this flag by now, or the test above would have returned, so asking a
    // alone is enough.
    if (a->IsPurchaseableOnly()) {
        const Shared<ShopItem> shopA = IapController::Instance().GetShopItem(a->LinkedShopItemId());
        const Shared<ShopItem> shopB = IapController::Instance().GetShopItem(b->LinkedShopItemId());
        const auto shopMissing = [](const Shared<ShopItem>& item) { return !item || !item->IsValid(); };
        if (const int order = first(shopMissing(shopA), shopMissing(shopB)); order != 0 || shopMissing(shopA)) {
            return order;
        }
        if (const int order = first(shopA->IsPurchasableFor(Profile()), shopB->IsPurchasableFor(Profile()));
            order != 0) {
            return order;
        }
    }
    // The smaller key goes first: 3 against 5 gives -2.
    return UIItemSortingUtils::GetSortKey(*itemA) - UIItemSortingUtils::GetSortKey(*itemB);
}

void HeroScreenMenu::WhenCreated() {
    Super::WhenCreated();
    _ItemState = ActivityState<EItemState>(ItemState);
    _ArchipelagoConfig = ArchipelagoConfig.Load<Vantreel::ArchipelagoConfig>();
}

void HeroScreenMenu::WhenDestroyed() {
    // OnHidden removes the handler too; this covers a screen destroyed while still shown, whose
    // handler would otherwise point at a dead object.
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenMenu::BusyChanged};
    Super::WhenDestroyed();
}

void HeroScreenMenu::OnShowing(const DataModel& model) {
    Super::OnShowing(model);
    if (GameItems3DView) {
        GameItems3DView->GetSceneObject().SetActive(true);
    }
    if (SelectButton) {
        SelectButton->SetIsBusy(AttackPending());
    }
    // The model's hero counts only when nothing is selected. OnClosePressed resets the selection,
    // so reopening after a close takes the model's hero, while a screen that was merely hidden
    // keeps its own.
    if (!_CurrSelectedHeroConfId.IsValid()) {
        _CurrSelectedHeroConfId = model.SelectedHero;
    }
    const bool introducesNewHeroes = GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction;
    if (introducesNewHeroes) {
        _NewHeros.clear();
        for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
            if (!config || config->Type != EItemType::Hero) {
                continue;
            }
            const Shared<InventoryItem> item = Profile().FindInventoryItem(config->ConfigId);
            if (item && item->IsUnconfirmedItem()) {
                _NewHeros.push_back(config);
            }
        }
    }
    // Coming back from the background keeps _LocalSetup with the edits a picker made in it;
    // OnHeroChanged would replace it with one built from the client state. Otherwise the first new
    // hero takes precedence over the current selection.
    if (TransitionDetails() == EMenuTransitionDetails::RestoringFromBackground) {
        Refresh();
    } else if (introducesNewHeroes && !_NewHeros.empty()) {
        OnHeroChanged(_NewHeros.front()->ConfigId);
    } else {
        OnHeroChanged(_CurrSelectedHeroConfId);
    }
    // Runs after the hero is settled, because the carousel opens on _CurrSelectedHeroConfId.
    ShowCarousel();
    if (_RimLight) {
        _RimLight->SendToGpu();
    }
    Signal<RequestBusyChangedSignal>::Event += {this, &HeroScreenMenu::BusyChanged};
}

void HeroScreenMenu::ShowCarousel() {
    if (!GameItems3DView) {
        return;
    }
    _CarouselItems = MakeShared<LoadoutPickers::Items>();
    for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
        if (config && config->Type == EItemType::Hero) {
            _CarouselItems->push_back(config);
        }
    }
    std::ranges::stable_sort(*_CarouselItems, [](const Ref<BaseGameItemConfig>& a, const Ref<BaseGameItemConfig>& b) {
        return CompareHeroes(a, b) < 0;
    });
    // Too few heroes for the ring would leave it empty.
    LoadoutPickers::FillUp(*_CarouselItems);
    GameItems3DView->Show(_CarouselItems, GameItemsLibrary::Instance().GetItem(_CurrSelectedHeroConfId), nullptr);
}

void HeroScreenMenu::OnHidden() {
    Super::OnHidden();
    if (GameItems3DView) {
        GameItems3DView->GetSceneObject().SetActive(false);
        GameItems3DView->CleanUp();
    }
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenMenu::BusyChanged};
}

void HeroScreenMenu::OnPlayerStateChanged() {
    if (GetSceneObject().ActiveInHierarchy()) {
        Refresh();
    }
}

void HeroScreenMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent& /*eventData*/) {
    OnPlayerStateChanged();
}

bool HeroScreenMenu::AttackPending() const {
    const std::string hordeId = GameMain::IslandHordeId();
    // Without a horde id there is nothing to attack, so the answer is false and the island is not
    // asked.
    return !hordeId.empty() && Island::Client().CheckIfCanAttackHorde(hordeId).Busy;
}

void HeroScreenMenu::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    const EMenuVisibility visibility = Visibility();
    if (SelectButton && (visibility == EMenuVisibility::Showing || visibility == EMenuVisibility::Shown)) {
        SelectButton->SetIsBusy(AttackPending());
    }
}

// Makes heroId the current hero: an id with no inventory item changes nothing, otherwise the setup
// is rebuilt, marked for saving if the hero is unlocked, and shown.
void HeroScreenMenu::OnHeroChanged(const GameItemConfigIdentifier& heroId) {
    if (!Profile().FindInventoryItem(heroId)) {
        return;
    }
    // Has to precede the change of _CurrSelectedHeroConfId, since it confirms the hero being left,
    // not the new one.
    ConfirmCurrent();
    // A new object, not an update of the old one, so a picker still holding the former setup no
    // longer edits what this screen will save.
    _LocalSetup = MakeShared<PlayerHeroSetup>();
    _LocalSetup->DefaultOrUpdateFrom(Profile().ClientState, heroId);
    // Showing an unlocked hero is enough to make the setup due for saving, even with nothing
    // edited. A locked hero leaves it unmarked, so just looking at one sends nothing.
    _Dirty = !Profile().FindInventoryItem(heroId)->IsLocked();
    if (_LocalSetup->HeroConfigId.IsValid()) {
        _CurrSelectedHeroConfId = _LocalSetup->HeroConfigId;
    }
    Refresh();
}

void HeroScreenMenu::Refresh() {
    if (!GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedHeroConfId);
    if (!item || !item->Config()) {
        return;
    }
    if (HeroName) {
        HeroName->SetLoca(item->Config()->GetNameLocAsset());
    }
    _ItemState.SetState(item->IsLocked() ? EItemState::Locked : EItemState::Unlocked);
    if (SelectButton) {
        SelectButton->SetInteractable(!item->IsLocked());
    }
    SetLevelAndRarityForLabel(RarityLevelText, item);
    std::vector<HordeItemModel> damageTypes;
    UIGameUtils::AddOrSkipDamageType(item, damageTypes, GetCanvas(), true);
    if (_DamageTypeList) {
        _DamageTypeList->Show(damageTypes);
    }
    if (_DamageTypeObject) {
        _DamageTypeObject->SetActive(!damageTypes.empty());
    }
    FillItemStats(item, BasicStats, SpecialStats);
    // The handler ignores its signal, so an empty one serves to bring the select button's busy
    // mark up to date.
    BusyChanged({});
    if (_LoadoutPowerAmount && _LocalSetup) {
        _LoadoutPowerAmount->SetText(Utils::ToSeparatedString(GetLoadoutPower(*_LocalSetup, _CurrSelectedHeroConfId)));
    }
}

// Rates the setup as if heroId were its hero, then changes the hero back. The caller's object is
// altered in between, so the second ChangeHeroTo must stay ahead of the return.
int HeroScreenMenu::GetLoadoutPower(PlayerHeroSetup& setup, const GameItemConfigIdentifier& heroId) {
    const GameItemConfigIdentifier remembered = setup.HeroConfigId;
    setup.ChangeHeroTo(heroId);
    const int rating = setup.GetLoadoutPowerRating();
    setup.ChangeHeroTo(remembered);
    return rating;
}

// Saves first and closes from the callback, on success and on error alike. With nothing to save,
// SaveIfDirty calls onSuccess at once and the screen closes right away.
void HeroScreenMenu::EXTERN_OnPlayClicked() {
    if (!SelectButton || !SelectButton->Interactable()) {
        return;
    }
    ConfirmCurrent();
    // The carousel stays until the screen hides: a refused save leaves it open and whole.
    SaveIfDirty({this, &HeroScreenMenu::OnClosePressed}, {this, &HeroScreenMenu::OnClosePressed});
}

// Going back is not a cancel: OnClosePressed still sends a setup that is marked dirty.
void HeroScreenMenu::EXTERN_OnBackClicked() {
    OnClosePressed();
}

// True means that a request went out. False covers two cases: nothing to save, where onSuccess has
// already been called, and a refused request, where this method itself calls neither callback and
// _Dirty stays set for the next attempt.
bool HeroScreenMenu::SaveIfDirty(Callback<void()> onSuccess, Callback<void()> onError) {
    if (!_Dirty || !_LocalSetup) {
        SafeCall(onSuccess);
        return false;
    }
    const TrySelectHeroResult sent = Profile().RequestUpdateHeroSetup(
        *_LocalSetup, onSuccess, {this, [onError](const Shared<ErrorResponse>&) { SafeCall(onError); }});
    // A refused request sends nothing, so the selection stays pending.
    if (!sent.IsAllowed()) {
        return false;
    }
    _Dirty = false;
    return true;
}

void HeroScreenMenu::OnClosePressed() {
    CloseMenu();
    SaveIfDirty(nullptr, nullptr);
    _CurrSelectedHeroConfId.Reset();
    if (GameItems3DView) {
        GameItems3DView->CleanUp();
    }
}

void HeroScreenMenu::ConfirmCurrent() {
    if (!_CurrSelectedHeroConfId.IsValid()) {
        return;
    }
    if (const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedHeroConfId)) {
        item->ConfirmItem(true);
    }
}

void HeroScreenMenu::EXTERN_OnSwipeRight() {
    if (Visibility() != EMenuVisibility::Shown || !GameItems3DView) {
        return;
    }
    ConfirmCurrent();
    GameItems3DView->ShowNext();
    if (GameItems3DView->CurrSelectedItem) {
        OnHeroChanged(GameItems3DView->CurrSelectedItem->ConfigId);
    }
}

void HeroScreenMenu::EXTERN_OnSwipeLeft() {
    if (Visibility() != EMenuVisibility::Shown || !GameItems3DView) {
        return;
    }
    ConfirmCurrent();
    GameItems3DView->ShowPrev();
    if (GameItems3DView->CurrSelectedItem) {
        OnHeroChanged(GameItems3DView->CurrSelectedItem->ConfigId);
    }
}

void HeroScreenMenu::EXTERN_StartDragMoving(PointerEventData& eventData) {
    _Drag.Start(GameItems3DView.Get(), eventData.Position);
}

void HeroScreenMenu::EXTERN_ProcessDragMoving(PointerEventData& eventData) {
    _Drag.Move(GameItems3DView.Get(), eventData.Position);
}

void HeroScreenMenu::EXTERN_EndDragMoving(PointerEventData& eventData) {
    if (_Drag.End(GameItems3DView.Get(), eventData.Position) && GameItems3DView->CurrSelectedItem) {
        OnHeroChanged(GameItems3DView->CurrSelectedItem->ConfigId);
    }
}

void HeroScreenMenu::EXTERN_OnCompanionClicked() {
    // The picker shares this very setup object, so what it writes there shows up here without
    // being copied back.
    HeroScreenCompanionsMenu::Show({.LocalSetup = _LocalSetup});
}

void HeroScreenMenu::EXTERN_OnWeaponClicked() {
    HeroScreenWeaponsMenu::Show({.LocalSetup = _LocalSetup});
}

void HeroScreenMenu::EXTERN_OnConsumable1Clicked() {
    HeroScreenConsumablesMenu::Show({.ConsumableId = 0, .LocalSetup = _LocalSetup});
}

// The buttons are numbered from 1 and the slots from 0, so the second button opens slot 1.
void HeroScreenMenu::EXTERN_OnConsumable2Clicked() {
    HeroScreenConsumablesMenu::Show({.ConsumableId = 1, .LocalSetup = _LocalSetup});
}

void HeroScreenMenu::EXTERN_OnTryBuyConsumable1() {
    TryBuyConsumable(0);
}

void HeroScreenMenu::EXTERN_OnTryBuyConsumable2() {
    TryBuyConsumable(1);
}

void HeroScreenMenu::TryBuyConsumable(int slot) {
    if (!_LocalSetup) {
        return;
    }
    // Kept in a field because PurchaseConsumable receives only the gem amount and has to find the
    // item there.
    _LastRequestedItem = _LocalSetup->GetConsumableConfigId(slot);
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_LastRequestedItem);
    if (!item) {
        return;
    }
    UIGameUtils::HandlePurchaseResults(
        Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(_LastRequestedItem)), *item,
        {this, &HeroScreenMenu::PurchaseConsumable});
}

void HeroScreenMenu::PurchaseConsumable(int gems) {
    Profile().RequestPurchaseConsumableItem(
        LoadoutItems::PurchaseData(_LastRequestedItem, gems),
        {this, [] { SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound, Vector3::Zero); }});
}

// Splits the level's description values into basic and special rows and fills both lists. Without
// a basic list, stat configs, item, config or level data it returns early and leaves the lists as
// they were. The special list is optional.
void HeroScreenMenu::FillItemStats(const Shared<BaseGameItem>& item, Ref<UIList> basicList, Ref<UIList> specialList) {
    if (!basicList) {
        return;
    }
    // The pickers fill their lists also while no hero screen exists.
    std::vector<Ref<TrapStatsConfig>> collected;
    // Points either at the screen's cache or at the local vector, so the cached configs are not
    // copied. The local vector is declared outside the branch because the lookup below still reads
    // through this pointer.
    const std::vector<Ref<TrapStatsConfig>>* configs = &collected;
    if (const Ref<HeroScreenMenu> screen = Instance()) {
        if (screen->_AllTrapsConfigs.empty()) {
            screen->_AllTrapsConfigs = CollectStatConfigs();
        }
        configs = &screen->_AllTrapsConfigs;
    } else {
        collected = CollectStatConfigs();
    }
    if (configs->empty() || !item || !item->Config()) {
        return;
    }
    const Shared<ItemLevelData> levelData = item->Config()->GetOrDefault(false);
    if (!levelData) {
        return;
    }
    const Ref<ConfigWithVerticalProgression> progression = levelData->GetVerticalProgressionConfig();
    // The first config with the type wins. No match gives an empty Ref, and the value then gets no
    // row.
    const auto statConfigFor = [configs](EValueType type) {
        const auto found = std::ranges::find_if(
            *configs, [type](const Ref<TrapStatsConfig>& config) { return config && config->ValueType == type; });
        return found == configs->end() ? Ref<TrapStatsConfig>() : *found;
    };
    std::vector<HeroScreenBasicStat::Data> basics;
    std::vector<HeroScreenSpecialStat::Data> specials;
    int basicIndex = 0;
    for (const ItemLevelData::DescriptionValue& value : levelData->DescValues) {
        if (value.IsBasic()) {
            if (const Ref<TrapStatsConfig> stat = statConfigFor(value.Type)) {
                // Level is passed counting from 0: an item at level 1 hands over 0.
                basics.push_back({.Stat = value,
                                  .Config = progression,
                                  .Level = item->Level - 1,
                                  .StatData = stat,
                                  .IsLast = basicIndex == LastBasicStatIndex});
            }
            // Counts basic values, also those without a stat config, so IsLast goes by the
            // position in the data and not by the row. If value 1 has no config, the rows are
            // values 0, 2 and 3, and value 3 still gets the mark. With three basic values or
            // fewer, no row gets it.
            ++basicIndex;
        } else if (value.IsSpecial()) {
            if (const Ref<TrapStatsConfig> stat = statConfigFor(value.Type)) {
                specials.push_back({.StatData = stat});
            }
        }
    }
    basicList->Show(basics);
    if (specialList) {
        specialList->Show(specials);
    }
}

void HeroScreenMenu::SetLevelAndRarityForLabel(Ref<TextLabel> label, const Shared<BaseGameItem>& item) {
    LoadoutItems::SetLevelAndRarity(label, item);
}

void HeroScreenMenu::SetLevelAndRarityForButton(Ref<UIButton> button, const Shared<BaseGameItem>& item) const {
    if (button && item) {
        LoadoutItems::SetItemButton(button, item->ConfigId, item->Level, _CurrSelectedHeroConfId);
    }
}

// The other of slot 0 is slot 1 and the reverse. A different number gives Invalid without reading
// the setup.
GameItemConfigIdentifier HeroScreenMenu::TakeOtherConsumable(int slot, const PlayerHeroSetup& setup) {
    if (slot == 0) {
        return setup.GetConsumableConfigId(1);
    }
    if (slot == 1) {
        return setup.GetConsumableConfigId(0);
    }
    return GameItemConfigIdentifier::Invalid;
}

// Nothing random happens: the first unlocked consumable in inventory order that has stock and is
// not in the other slot wins. Failing that, the last one without stock is returned, or Invalid if
// there is none. With A at 0, B at 0 and C at 2 it gives C; without C it gives B.
GameItemConfigIdentifier HeroScreenMenu::TryTakeRandomConsumable(int slot, const PlayerHeroSetup& setup) {
    const GameItemConfigIdentifier other = TakeOtherConsumable(slot, setup);
    GameItemConfigIdentifier withoutStock = GameItemConfigIdentifier::Invalid;
    for (const Shared<InventoryItem>& item : Profile().InventoryItems()) {
        if (!item || !item->Config() || item->IsLocked() || item->Type() != EItemType::Consumable ||
            item->ConfigId == other) {
            continue;
        }
        if (item->Amount() >= 1) {
            return item->ConfigId;
        }
        withoutStock = item->ConfigId;
    }
    return withoutStock;
}

// Finds the first island whose rewards include the item; the player's progress plays no part in
// it. An empty Ref means no archipelago config or no such island.
Ref<IslandConfig> HeroScreenMenu::GetPlayerIsland(const GameItemConfigIdentifier& itemId) const {
    if (!_ArchipelagoConfig) {
        return {};
    }
    for (const Ref<IslandConfig>& island : _ArchipelagoConfig->Islands()) {
        if (island && std::ranges::any_of(island->Rewards, [&itemId](const GameItemReward& reward) {
                return reward.ItemConfig.ConfigId() == itemId;
            })) {
            return island;
        }
    }
    return {};
}

void HeroScreenMenu::SetConsumabableButton(Ref<UIButton> button, Ref<UIButton> buyButton, int slot) {
    if (!_LocalSetup || !button) {
        return;
    }
    GameItemConfigIdentifier configId = _LocalSetup->GetConsumableConfigId(slot);
    Shared<InventoryItem> item = Profile().FindInventoryItem(configId);
    // This goes beyond display: a missing or locked consumable is replaced in _LocalSetup itself,
    // so a later save carries the replacement.
    if (!item || item->IsLocked()) {
        configId = TryTakeRandomConsumable(slot, *_LocalSetup);
        if (configId.IsValid()) {
            _LocalSetup->SetConsumable(configId, slot);
        }
        item = Profile().FindInventoryItem(configId);
    }
    const bool exists = item && item->Config();
    button->GetSceneObject().SetActive(exists);
    if (buyButton) {
        buyButton->GetSceneObject().SetActive(exists);
    }
    if (!exists) {
        return;
    }
    button->SetIcon(item->Config()->GetIconOrDefault());
    button->SetLayout(UIButtonStyle::ELayout::RarityLevel);
    const int maximum = item->ActionSessionMaxAmount(_CurrSelectedHeroConfId);
    // The count is capped at the maximum: 7 owned with a maximum of 3 reads 3/3, while 1 owned
    // reads 1/3.
    button->SetTitle(Format("{0}/{1}", std::min(item->Amount(), maximum), maximum));
    if (buyButton) {
        buyButton->SetListData(item->GetCosts(InventoryItem::PurchaseAction::BuyConsumableBeforeAction).SpendableCosts);
        buyButton->SetInteractable(item->IsAffordable(InventoryItem::PurchaseAction::BuyConsumableBeforeAction));
        // Overrides the visibility set above: with a maximum of 3, an unlocked item shows the buy
        // button at 2 owned and hides it at 3.
        buyButton->GetSceneObject().SetActive(item->Amount() < maximum && !item->IsLocked());
    }
}

// Answers for one slot's consumable; without a setup there is no item to ask about, so nothing
// counts as pending.
bool HeroScreenMenu::_RequestPending(int slot) const {
    if (!_LocalSetup) {
        return false;
    }
    const GameItemConfigIdentifier configId = _LocalSetup->GetConsumableConfigId(slot);
    return Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(configId)).Busy;
}

} // namespace Vantreel
