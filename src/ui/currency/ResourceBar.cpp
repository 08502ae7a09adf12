/*
 * Shows the player's resources in a bar and lets a screen hold back a displayed amount for a
 * while. Show subscribes to profile changes and sets the model; a later change starts
 * DelayedRefresh, which ends in Refresh, and that turns the configured rows into models for the
 * lists, whose elements draw them. Two snapshot lists are shared by all bars and rows: one has the
 * frozen amounts, the other the amounts last seen, which a row compares with the new amount to
 * decide on its spend effect. An amount has to be locked before the refresh that would reveal it,
 * and unlocked afterwards.
 */
#include "ui/currency/ResourceBar.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/math/Math.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/CoroutineManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/signals/Signal.h"
#include "framework/util/EngineTypesExtenstions.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/Tutorial.h"
#include "ui/currency/ResourceCollectEffectsManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {
namespace {

/// A figure of one config; configs match by identity.
struct ConfigAmount {
    // Keeps nothing alive: the stored pointer is only compared, not followed.
    const BaseGameItemConfig* Config = nullptr;
    int Amount = 0;
};

/// Shared by every bar, and kept over scene changes.
std::vector<ConfigAmount> lockedSnapshot;
/// -1 stands for a change that the bar did not see.
std::vector<ConfigAmount> oldSnapshot;

constexpr float FirstRefreshDelaySeconds = 0.5f;
constexpr float RefreshRetrySeconds = 0.1f;
/// Where a spend effect of a disabled row goes before it stops.
constexpr Vector3 EffectParking{10000, 10000, 10000};

// The result points into the vector, so it holds only until an entry is added or removed.
ConfigAmount* Find(std::vector<ConfigAmount>& list, const BaseGameItemConfig* config) {
    const auto found = std::ranges::find(list, config, &ConfigAmount::Config);
    return found == list.end() ? nullptr : &*found;
}

// AllCurrency is 6, that is 2 + 4, so it contains Coins and Gems but not Metal, as 6 & 1 is 0. All
// is -1, which has every bit set.
bool HasResource(ResourceBarResources mask, ResourceBarResource resource) {
    return (ToInt(mask) & ToInt(resource)) != 0;
}

} // namespace

REFLECT(ResourceBarValuesToShowPair, type) {
    type.FIELD(Res).FIELD(Config).FIELD(ShopCategory).FIELD(ShopItemConfig);
}

REFLECT(ResourceBar, type) {
    type.FIELD(CurrencyDB).FIELD(ResourcesList).FIELD(CurrencyList).FIELD(Builder).FIELD(BuilderConfig);
}

REFLECT(ResourceBarCurrencyElement, type) {
    type.FIELD(State)
        .FIELD(PlusButton)
        .FIELD(ItemData)
        .FIELD(Background)
        .FIELD(BGProgress)
        .FIELD(FlyTarget)
        .FIELD(RefillTimeText)
        .FIELD(ProgressGreenLevel)
        .FIELD(ProgressYellowLevel)
        .FIELD(ProgressRedLevel)
        .HANDLER(EXTERN_OnTriggerTooltip)
        .HANDLER(OnPlusButtonClick);
}

// The frozen-amount protocol

void ResourceBar::LockItemRefresh(Ref<BaseGameItemConfig> conf, int amount) {
    // The first lock wins. A second one would subtract from an amount that may have changed since,
    // so it is ignored until the config is unlocked.
    if (!conf || Find(lockedSnapshot, conf.Get())) {
        return;
    }
    const Shared<InventoryItem> item = PlayerProfile::Client().GetInventoryItem(conf->ConfigId);
    const int current = item ? item->Amount() : 0;
    // With 150 owned and an amount of 50 the bar goes on showing 100; with 20 owned it shows 0 and
    // not -30. An item that the player does not have counts as 0.
    lockedSnapshot.push_back({conf.Get(), std::max(0, current - amount)});
}

// Drops the entry but redraws nothing: the true amount appears at the next refresh, which the
// caller has to start or wait for.
void ResourceBar::UnlockItemRefresh(Ref<BaseGameItemConfig> conf) {
    std::erase_if(lockedSnapshot, [&](const ConfigAmount& entry) { return entry.Config == conf.Get(); });
}

// The entries go first, because the redraw reads them. Passing false redraws without the
// comparison that plays spend effects.
void ResourceBar::UnlockAllItemRefresh() {
    lockedSnapshot.clear();
    if (const Ref<ResourceBar> bar = Instance()) {
        bar->Refresh(false);
    }
}

// If nothing is frozen, oldAmount is left as it was. The row's SetModel relies on this: it passes
// the true amount in and gets back either that or the frozen one.
bool ResourceBar::GetLockedItemAmount(const BaseGameItemConfig* conf, int& oldAmount) {
    const ConfigAmount* const entry = Find(lockedSnapshot, conf);
    if (entry) {
        oldAmount = entry->Amount;
    }
    return entry != nullptr;
}

void ResourceBar::RefreshSnapshot(const BaseGameItemConfig* conf, int amount) {
    if (ConfigAmount* const entry = Find(oldSnapshot, conf)) {
        entry->Amount = amount;
    } else {
        oldSnapshot.push_back({conf, amount});
    }
}

// False means that this config has not been recorded so far; oldAmount then keeps the caller's
// value.
bool ResourceBar::GetItemAmount(const BaseGameItemConfig* conf, int& oldAmount) {
    const ConfigAmount* const entry = Find(oldSnapshot, conf);
    if (entry) {
        oldAmount = entry->Amount;
    }
    return entry != nullptr;
}

// The bar

void ResourceBar::WhenCreated() {
    Super::WhenCreated();
    // The canvas takes the sorting order of the menu it is moved onto; the bar, and the icons that fly onto it, are
    // drawn over that menu.
    if (const Ref<Canvas> canvas = GetCanvas()) {
        canvas->WinsTies = true;
    }
    _BarCanvasGroup = GetCanvasGroup();
    if (!_BarCanvasGroup) {
        _BarCanvasGroup = GetComponentInChildren<CanvasGroup>(EInactive::Include);
    }
    // The bar starts transparent, and with a canvas group IsActive stays false until the alpha is
    // raised.
    SetGlobalHidden(true);
}

void ResourceBar::WhenDestroyed() {
    StopListening();
    Super::WhenDestroyed();
}

// A hidden bar takes no further changes until Show subscribes it again.
void ResourceBar::OnHidden() {
    Super::OnHidden();
    StopListening();
}

void ResourceBar::Show(EResourcesToShow resToShow) {
    // Once only, however often a menu shows the bar.
    StopListening();
    Signal<PlayerStateChangedEvent>::Event += {this, &ResourceBar::OnPlayerStateChangedEvent};
    GetSceneObject().SetActive(true);
    SetModel(resToShow);
}

void ResourceBar::CloseMenu() {
    const Ref<ResourceBar> bar = Instance();
    if (!bar) {
        return;
    }
    bar->StopListening();
    bar->GetSceneObject().SetActive(false);
    // Resets _ShowMode, so that the next Show with some resource finds a different mask and fills
    // the rows again.
    bar->SetModel(EResourcesToShow::None);
    // A DelayedRefresh that is still waiting finds this false and ends without refreshing, unless
    // a new change has set it again.
    bar->_IsRefreshing = false;
}

void ResourceBar::StopListening() {
    Signal<PlayerStateChangedEvent>::Event -= {this, &ResourceBar::OnPlayerStateChangedEvent};
}

// The object stays active while it is transparent, and DelayedRefresh waits for the alpha to rise
// again. Without a canvas group the call has no effect.
void ResourceBar::SetGlobalHidden(bool isHidden) {
    if (!_BarCanvasGroup) {
        return;
    }
    _BarCanvasGroup->SetAlpha(isHidden ? 0.0f : 1.0f);
    _BarCanvasGroup->SetBlocksRaycasts(!isHidden);
    _BarCanvasGroup->SetInteractable(!isHidden);
}

bool ResourceBar::IsActive() const {
    return GetSceneObject().ActiveInHierarchy() && (!_BarCanvasGroup || _BarCanvasGroup->Alpha() > 0);
}

void ResourceBar::SetModel(const EResourcesToShow& mask) {
    Super::SetModel(mask);
    const EResourcesToShow previous = _ShowMode;
    _ShowMode = mask;
    const bool isBelowCampVisits =
        PlayerProfile::Client().CampLevel() < GlobalTutorialConfig::Instance()->CampVisitUnlockCampLevel;
    // The builders are taken out on the tutorial island below the unlock level: a mask of 21 (1 +
    // 4 + 16) becomes 21 & ~16 = 5, which leaves metal and gems.
    if (isBelowCampVisits && IslandTutorialManager::IsOnTutorialIsland()) {
        _ShowMode = static_cast<EResourcesToShow>(ToInt(_ShowMode) & ~ToInt(EResource::Builders));
    }
    // A mask equal to the stored one leaves the rows alone; their amounts then follow from profile
    // changes or a direct Refresh.
    if (mask != previous) {
        Refresh(false);
    }
}

// Builds the models from the profile as it is now, so one refresh covers all changes made before
// it. The flag travels in each model and permits the rows to play spend effects.
void ResourceBar::Refresh(bool isPlayerProfileRefresh) {
    std::vector<ResourceBarCurrencyModel> resources;
    std::vector<ResourceBarCurrencyModel> currencies;
    for (const EValuesToShowPair& row : CurrencyDB) {
        // Builders are skipped here because they have their own lists and config further down.
        if (!HasResource(_ShowMode, row.Res) || row.Res == EResource::Builders) {
            continue;
        }
        const bool isCurrency = row.Res == EResource::Coins || row.Res == EResource::Gems;
        ResourceBarCurrencyModel model{
            .Item = row.Config ? PlayerProfile::Client().FindInventoryItem(row.Config->ConfigId) : nullptr,
            .CategoryToShow = row.ShopCategory,
            .ShopItemConfig = row.ShopItemConfig,
            .ShowBg = isCurrency,
            .IsProfileAutoRefresh = isPlayerProfileRefresh};
        (isCurrency ? currencies : resources).push_back(std::move(model));
    }
    if (ResourcesList) {
        ResourcesList->Show(resources);
        ResourcesList->GetSceneObject().SetActive(!resources.empty());
    }
    const bool showsBuilders = HasResource(_ShowMode, EResource::Builders);
    for (const Ref<UIList>& builders : Builder) {
        if (!builders) {
            continue;
        }
        builders->GetSceneObject().SetActive(showsBuilders);
        if (showsBuilders && BuilderConfig) {
            const std::vector<Shared<InventoryItem>> rows{
                PlayerProfile::Client().FindInventoryItem(BuilderConfig->ConfigId)};
            builders->Show(rows);
        }
    }
    for (const Ref<UIList>& list : CurrencyList) {
        if (list) {
            list->Show(currencies);
        }
    }
    // Collected after the lists are filled, so that buttons of new rows are included and take on
    // the current setting. Done earlier, new rows could react while the bar is locked.
    _Buttons = GetComponentsInChildren<UIButton>(EInactive::Include);
    for (const Ref<UIButton>& button : _Buttons) {
        button->SetInteractable(_Interactable);
    }
}

void ResourceBar::SetInteractable(bool interactable) {
    if (std::exchange(_Interactable, interactable) == interactable) {
        return;
    }
    // The buttons date from the last refresh, so an entry may be empty by now.
    for (const Ref<UIButton>& button : _Buttons) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

std::string ResourceBar::GetCurrencyProductId(EResource type) const {
    // The enum value serves as a position counted from 1: Coins is 2 and reads index 1, Gems is 4
    // and reads index 3. Metal, at 1, fails the first test, and a table too short for the position
    // gives an empty id.
    const int position = ToInt(type);
    if (position < 2 || std::ssize(CurrencyDB) < position) {
        return {};
    }
    // The table is read by position: the coins row is expected at 1 and the gems row at 3.
    const EValuesToShowPair& row = CurrencyDB[static_cast<std::size_t>(position - 1)];
    if ((row.Res != EResource::Coins && row.Res != EResource::Gems) || !row.ShopItemConfig) {
        return {};
    }
    return row.ShopItemConfig->ProductId;
}

void ResourceBar::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    // Each change starts a routine of its own; _IsRefreshing settles which of them refreshes.
    CoroutineManager::StartSafeCoroutine(DelayedRefresh(this));
}

Routine ResourceBar::DelayedRefresh(Ref<ResourceBar> bar) {
    bar->_IsRefreshing = true;
    co_yield RealSeconds(FirstRefreshDelaySeconds);
    // An inactive or transparent bar is not refreshed; the routine looks again every 0.1 s for as
    // long as that lasts.
    while (bar && (!bar->GetSceneObject().ActiveInHierarchy() || !bar->IsActive())) {
        co_yield RealSeconds(RefreshRetrySeconds);
    }
    // The bar is moved between menus, so it may have no canvas above it for a time; the rows are
    // filled only once it has one.
    while (bar && !EngineTypesExtenstions::GetComponentRecursiveInParent<Canvas>(&bar->GetTransform())) {
        co_yield RealSeconds(RefreshRetrySeconds);
    }
    if (!bar) {
        co_yield NextFrame;
        co_return;
    }
    if (bar->_IsRefreshing) {
        bar->Refresh(true);
    }
    bar->_IsRefreshing = false;
}

// A currency row

void ResourceBarCurrencyElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

void ResourceBarCurrencyElement::Init() {
    // A list may give an element its model before the element's own creation step has run.
    if (!_State) {
        _State = ActivityState<EState>(State);
    }
}

void ResourceBarCurrencyElement::WhenStarted() {
    if (PlusButton) {
        PlusButton->SetOnClickListener({this, &ResourceBarCurrencyElement::OnPlusButtonClick});
    }
}

void ResourceBarCurrencyElement::SetModel(const DataModel& model) {
    Init();
    // Without an item nothing changes, _Model included, so the row keeps what it showed before.
    if (!model.Item) {
        return;
    }
    _Model = model;
    const InventoryItem& item = *model.Item;
    const Ref<GameItemConfig> config = item.Config();
    GetSceneObject().SetName("ResourceBarCurrencyElement: " + (config ? config->GetName() : std::string()));

    if (model.CategoryToShow != ShopCategory::None) {
        _State.SetState(EState::WithButton);
        // The shop counts as locked only during a tutorial and below the configured camp level.
        // The row stays in the WithButton state and loses just the button object, so its fill bar
        // keeps the shorter scale.
        const bool isShopLocked =
            Tutorial::IsTutorialActive() &&
            PlayerProfile::Client().CampLevel() < GlobalTutorialConfig::Instance()->ShopUnlockCampLevel;
        if (PlusButton) {
            PlusButton->GetSceneObject().SetActive(!isShopLocked);
        }
    } else {
        _State.SetState(EState::NoButton);
    }
    if (Background) {
        Background->GetSceneObject().SetActive(model.ShowBg);
    }

    // Both figures start from the true amount and are overwritten only if a snapshot has an entry:
    // shownAmount by the frozen one, oldAmount by the one last seen.
    int shownAmount = item.Amount();
    ResourceBar::GetLockedItemAmount(config.Get(), shownAmount);
    int oldAmount = item.Amount();
    if (!ResourceBar::GetItemAmount(config.Get(), oldAmount)) {
        ResourceBar::RefreshSnapshot(config.Get(), item.Amount());
    }
    // With nothing frozen, 200 seen before and 150 now, the effect plays and 150 is recorded. A
    // second row for the same config then compares 150 with 150 and plays nothing. An inactive row
    // neither plays nor records, which leaves the comparison to a later refresh.
    if (model.IsProfileAutoRefresh && GetSceneObject().ActiveInHierarchy()) {
        if (oldAmount > shownAmount) {
            OnResourceSubstracted();
        }
        ResourceBar::RefreshSnapshot(config.Get(), item.Amount());
    }

    // The row displays a copy, so that a frozen amount can be written into it without touching the
    // player's own item.
    _ClonedBaseGameitem = item.Clone(true, _ClonedBaseGameitem).Cast<InventoryItem>();
    _ClonedBaseGameitem->SetAmount(shownAmount);
    ItemData.Set(*_ClonedBaseGameitem);
    ShowProgress(shownAmount);

    _RefillTime = item.GetTimeWhenAmountRefield();
    if (RefillTimeText) {
        // Measured by the server's clock; with no refill time, or one already past, the label
        // stays off.
        RefillTimeText->GetSceneObject().SetActive(_RefillTime && *_RefillTime > Session::ServerTime());
    }
    if (FlyTarget && config) {
        FlyTarget->RegisterFlyTarget(config);
    }
}

// Runs after _Model and _State are set, because the limit comes from the one and the scale of the
// fill from the other.
void ResourceBarCurrencyElement::ShowProgress(int shownAmount) {
    if (!BGProgress) {
        return;
    }
    const InventoryItem& item = *_Model.Item;
    BGProgress->GetSceneObject().SetActive(item.HasMaxAmount());
    // A row in the WithButton state fills to 0.75 at most, and the colour limits shrink with it.
    // At 20 of 100 the ratio is 0.2 and the fill 0.15; green would start at 0.3 * 0.75 = 0.225 and
    // yellow starts at 0.15 * 0.75 = 0.1125, so the bar is yellow. The colour thus depends on the
    // ratio alone.
    const float maximumFill = _State.State() == EState::WithButton ? 0.75f : 1.0f;
    const auto scale = [maximumFill](float ratio) { return Math::Lerp(0, maximumFill, ratio); };
    const int maxAmount = item.MaxAmount();
    // A maximum of 0 counts as full, which also avoids dividing by zero.
    const float ratio = maxAmount > 0 ? static_cast<float>(shownAmount) / static_cast<float>(maxAmount) : 1.0f;
    const float fill = scale(ratio);
    BGProgress->SetFillAmount(fill);
    if (fill >= scale(0.3f)) {
        BGProgress->SetColor(ProgressGreenLevel);
    } else if (fill >= scale(0.15f)) {
        BGProgress->SetColor(ProgressYellowLevel);
    } else {
        BGProgress->SetColor(ProgressRedLevel);
    }
}

// Gives 0 until a first model with an item has arrived.
int ResourceBarCurrencyElement::ShownAmount() const {
    return _ClonedBaseGameitem ? _ClonedBaseGameitem->Amount() : 0;
}

void ResourceBarCurrencyElement::WhenUpdated() {
    Super::WhenUpdated();
    // The refill label shows for the frame of its filling only.
    if (_RefillTime) {
        _RefillTime.reset();
        if (RefillTimeText) {
            RefillTimeText->GetSceneObject().SetActive(false);
        }
    }
    const Ref<ResourceBar> bar = ResourceBar::Instance();
    if (!_Model.Item || !bar) {
        return;
    }
    // Written anew in each frame while the bar is locked. At the next automatic refresh -1 is not
    // above a shown amount of 0 or more, so no effect plays, and the true amount replaces it.
    if (!bar->Interactable()) {
        // Changes made while the bar does not react play no spend effect.
        ResourceBar::RefreshSnapshot(_Model.Item->Config().Get(), -1);
    }
}

void ResourceBarCurrencyElement::WhenDisabled() {
    // The effect is created with a position only and is not tied to this row, so the row has to
    // end it itself. It is moved away before the stop, so nothing it may still draw appears at the
    // row's place.
    if (_EffectHandle.IsValid()) {
        _EffectHandle.SetPosition(EffectParking);
        _EffectHandle.Stop(/*asAuthored=*/true);
    }
    Super::WhenDisabled();
}

// Configs match by identity, and only gems, coins and metal have an effect; anything else gives an
// empty reference, on which OnResourceSubstracted plays nothing. The null test keeps a missing
// config from matching a currency that is not set.
WeakAssetReference ResourceBarCurrencyElement::GetEffectForConfig(const BaseGameItemConfig* config) {
    const MetaGameGlobalConfig::Currency& currencies = MetaGameGlobalConfig::Instance()->Currencies;
    const GlobalConfig& global = *GlobalConfig::Instance();
    if (config && config == currencies.Gems.Get()) {
        return global.SpendGemsEffect;
    }
    if (config && config == currencies.Coins_.Get()) {
        return global.SpendCoinsEffect;
    }
    if (config && config == currencies.Metal.Get()) {
        return global.SpendMetalEffect;
    }
    return {};
}

// SetModel calls this after storing _Model, since the effect is chosen by the item's config.
void ResourceBarCurrencyElement::OnResourceSubstracted() {
    if (!GetSceneObject().ActiveInHierarchy() || !_Model.Item) {
        return;
    }
    const WeakAssetReference effect = GetEffectForConfig(_Model.Item->Config().Get());
    if (effect.IsNullOrEmpty()) {
        return;
    }
    // The effect appears where flying icons land, or at the row itself if it has no such target.
    const Vector3 position = FlyTarget ? FlyTarget->GetTransform().Position() : GetTransform().Position();
    _EffectHandle = EffectManager::CreateInstance(effect, position, Quaternion::Identity);
    _EffectHandle.Play();
}

bool ResourceBarCurrencyElement::IsSpendEffectPlaying() const {
    return _EffectHandle.IsValid();
}

void ResourceBarCurrencyElement::OnPlusButtonClick() {
    const Ref<ShopUi> shop = ShopUi::Instance();
    if (!shop) {
        return;
    }
    // The row's category and product choose the place in the shop; without a shop item the product
    // id is empty.
    const ShopUiModel model(_Model.CategoryToShow, _Model.ShopItemConfig ? _Model.ShopItemConfig->ProductId : "",
                            nullptr);
    // A shop that is already open only changes its tab.
    if (shop->GetSceneObject().ActiveInHierarchy()) {
        shop->ChangeTab(model, true);
    } else {
        ShopUi::Show(model);
    }
}

void ResourceBarCurrencyElement::EXTERN_OnTriggerTooltip() {
    const Ref<Canvas> canvas = EngineTypesExtenstions::GetComponentRecursiveInParent<Canvas>(&GetTransform());
    // The tooltip takes a screen position, and the canvas's camera is needed to turn the row's
    // world position into one. If canvas, camera, item or config is missing, no tooltip opens.
    if (!canvas || !canvas->WorldCamera() || !_Model.Item || !_Model.Item->Config()) {
        return;
    }
    const Ref<GameItemConfig> config = _Model.Item->Config();
    DefaultTooltip::Show({.SpawnerCanvas = canvas,
                          .Title = config->GetName(),
                          .Desc = config->GetDesc(),
                          .Position = canvas->WorldCamera()->WorldToScreenPoint(GetTransform().Position()),
                          .RefObject = this,
                          .CloseOnRelease = true});
}

} // namespace Vantreel
