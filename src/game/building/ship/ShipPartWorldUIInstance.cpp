/*
 * Drives the widget over a ship part from the player's inventory. `Init` takes the part's own
 * item, derives from it the category of items that the part upgrades, and collects the owned items
 * of that category. `Refresh` then sets the upgrade hint and calls `UpdateGameItemsUI`, which
 * picks the item to show and fills the list of those waiting to be collected. Later updates come
 * from two signals and, while an upgrade runs, from a timer in `WhenUpdated`.
 */
#include "game/building/ship/ShipPartWorldUIInstance.h"

#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "game/building/ship/ShipPartsCollection.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/freeflow/FreeFlowTriggers.h"
#include "ui/campbuilding/ShipWorldUIGameItemView.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"

namespace Vantreel {

REFLECT(ShipPartWorldUIInstance, type) {
    type.FIELD(SlectButton).FIELD(GameItemVC).FIELD(ShipMenuName).FIELD(ItemData).FIELD(UpgradesAvailable);
    type.FIELD(UnlockItemsCountainer).FIELD(UnlockItemsCount).FIELD(Ship).FIELD(Weapons).FIELD(Traps).FIELD(Consumable);
}

namespace {

/// While an item is being upgraded, its view is brought up to date this often, in seconds of game time.
constexpr float UpgradingRefreshSeconds = 1.0f;

// The config is tested before the id, and callers rely on it when they go on to use `Config()`.
bool IsValidItem(const Shared<BaseGameItem>& item) {
    return item && item->Config() && item->ItemId().IsValid();
}

} // namespace

bool ShipPartWorldUIInstance::IsIntroduction(const BaseGameItem& item) {
    return item.Type() == EItemType::Trap && item.IsUnconfirmedFirstLevel();
}

// Needs a trap with a config. Level data counts from 0, so `Get(0)` is the first level; without it
// the title and description are empty, while the pros and cons still come from the config.
IntroTrapZombieScreen::Model ShipPartWorldUIInstance::Introduction(const Shared<BaseGameItem>& trap) {
    const Shared<ItemLevelData> firstLevel = trap->Config()->Get(0);
    return {.Title = firstLevel ? Localize(firstLevel->Name) : std::string(),
            .Desc = firstLevel ? Localize(firstLevel->Desc) : std::string(),
            .Hitpoints = -1,
            .ProCons = trap->Config()->ProsAndCons,
            .Zombie = nullptr,
            .Trap = trap};
}

void ShipPartWorldUIInstance::WhenCreated() {
    Signal<PlayerStateChangedEvent>::Event += {this, &ShipPartWorldUIInstance::OnPlayerStateChanged};
    Signal<BaseGameItem::UpgradeConfirmedEvent>::Event +=
        {this, &ShipPartWorldUIInstance::OnSomeItemHasUpgradeConfirmed};
}

// Each handler added in `WhenCreated` has to be removed here with the same pair of object and
// method, or the signal would keep a handler to a destroyed widget.
void ShipPartWorldUIInstance::WhenDestroyed() {
    Signal<PlayerStateChangedEvent>::Event -= {this, &ShipPartWorldUIInstance::OnPlayerStateChanged};
    Signal<BaseGameItem::UpgradeConfirmedEvent>::Event -=
        {this, &ShipPartWorldUIInstance::OnSomeItemHasUpgradeConfirmed};
}

// The order matters: `TrackItems` needs the category, `Refresh` needs the tracked items, and
// `QueueIntroductions` reads the waiting list that `Refresh` has filled. A null item leaves the
// widget as it was.
void ShipPartWorldUIInstance::Init(const Shared<BaseGameItem>& item) {
    if (!item) {
        return;
    }
    _Item = item;
    ItemData.Set(*item);
    _UpgradeItemCategory = item->Config()->ProvideUpgradeToItem;
    ShowTitle();
    TrackItems();
    if (item->Config()->TutorialArrowIdShipPart != TutorialArrowId::Arrow_Invalid) {
        // Inactive children are searched too, so an arrow that is still hidden can be registered.
        // Only the first one found is used.
        if (const auto arrows = GetComponentsInChildren<TutorialArrow>(EInactive::Include); !arrows.empty()) {
            arrows.front()->Register(item->Config()->TutorialArrowIdShipPart);
        }
    }
    Refresh();
    QueueIntroductions();
}

void ShipPartWorldUIInstance::ShowTitle() {
    if (!ShipMenuName) {
        return;
    }
    const ShipPartsCollection& parts = *ShipPartsCollection::Instance();
    const Ref<GameItemConfig> config = _Item->Config();
    // The first match wins. A part that is none of these four keeps the title it already has.
    for (const auto& [part, title] : {std::pair{&parts.Bridge, Ship}, std::pair{&parts.Foundry, Traps},
                                      std::pair{&parts.Workbench, Weapons}, std::pair{&parts.Laboratory, Consumable}}) {
        if (parts.IsEqualToShipPart(config, *part)) {
            ShipMenuName->SetLoca(title);
            return;
        }
    }
}

// Only `Init` calls this, so the list holds the items owned at that moment, in the order of the
// library. `Refresh` reads their state again but does not rebuild the list.
void ShipPartWorldUIInstance::TrackItems() {
    _TrackedGameItems.clear();
    const PlayerProfile& profile = PlayerProfile::Client();
    for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
        if (!config || config->Type != _UpgradeItemCategory) {
            continue;
        }
        if (const Shared<InventoryItem> item = profile.FindInventoryItem(config->ConfigId)) {
            _TrackedGameItems.push_back(item);
        }
    }
}

void ShipPartWorldUIInstance::QueueIntroductions() const {
    const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance();
    if (!hud) {
        return;
    }
    for (const Shared<BaseGameItem>& item : _CurrWaitForCollectItem) {
        if (IsIntroduction(*item)) {
            hud->AddIntroModel(Introduction(item));
        }
    }
}

void ShipPartWorldUIInstance::Lock() {
    if (SlectButton) {
        SlectButton->SetInteractable(false);
    }
}

void ShipPartWorldUIInstance::Unlock() {
    if (SlectButton) {
        SlectButton->SetInteractable(true);
    }
}

// The player state signal is connected from creation on and can arrive before `Init`; without an
// item there is no category to look for.
void ShipPartWorldUIInstance::Refresh() {
    if (!_Item) {
        return;
    }
    const ShipPartsCollection& parts = *ShipPartsCollection::Instance();
    bool upgradable = false;
    // Goes through the whole inventory, not the tracked items. The hull and the cabin never raise
    // the hint, even if their type matches.
    for (const Shared<InventoryItem>& item : PlayerProfile::Client().InventoryItems()) {
        if (item->Type() != _UpgradeItemCategory || parts.IsHull(item->Config()) ||
            parts.IsEqualToShipPart(item->Config(), parts.Cabin)) {
            continue;
        }
        // Items that rise by cards have no upgrade over time to ask about.
        upgradable = upgradable || (item->Config()->UpgradeType == EUpgradeType::OVER_TIME &&
                                    item->IsAvailable(InventoryItem::PurchaseAction::UpgradeItemOverTime));
    }
    if (UpgradesAvailable) {
        UpgradesAvailable->SetActive(upgradable);
    }
    // Only ever set here, not cleared: this widget having nothing to upgrade says nothing about
    // the others.
    if (upgradable) {
        FreeFlowUnlockedItems::UnlockedItems = true;
    }
    UpdateGameItemsUI();
}

// A running upgrade comes first. With three tracked items, the second upgrading and the third
// waiting, the view shows the second and the waiting list stays empty.
void ShipPartWorldUIInstance::UpdateGameItemsUI() {
    _CurrWaitForCollectItem.clear();
    _IsSomeItemUpgrading = false;
    const ShipPartsCollection& parts = *ShipPartsCollection::Instance();
    const auto shows = [&parts](const Shared<BaseGameItem>& item) {
        return IsValidItem(item) && !parts.IsHull(item->Config());
    };
    for (const Shared<BaseGameItem>& item : _TrackedGameItems) {
        if (shows(item) && item->IsUpgrading()) {
            if (GameItemVC) {
                GameItemVC->SetModel(item);
            }
            _IsSomeItemUpgrading = true;
            return;
        }
    }
    for (const Shared<BaseGameItem>& item : _TrackedGameItems) {
        if (shows(item) && item->HasUnconfirmedUpgrade()) {
            _CurrWaitForCollectItem.push_back(item);
        }
    }
    // With two items waiting, the count reads 2 and the view shows the first of them.
    const bool waiting = !_CurrWaitForCollectItem.empty();
    if (UnlockItemsCountainer) {
        UnlockItemsCountainer->SetActive(waiting);
    }
    if (waiting && UnlockItemsCount) {
        UnlockItemsCount->SetText(static_cast<int>(_CurrWaitForCollectItem.size()));
    }
    // With nothing waiting, the first tracked item is shown. If there is none, or it is not valid,
    // the view keeps its last model.
    const Shared<BaseGameItem> shown = waiting ? _CurrWaitForCollectItem.front()
                                       : !_TrackedGameItems.empty() && IsValidItem(_TrackedGameItems.front())
                                           ? _TrackedGameItems.front()
                                           : nullptr;
    if (shown && GameItemVC) {
        GameItemVC->SetModel(shown);
    }
}

void ShipPartWorldUIInstance::WhenUpdated() {
    if (!_IsSomeItemUpgrading) {
        return;
    }
    // With frames of 0.4 seconds the sum goes 0.4, 0.8, 1.2, so the third frame updates; the extra
    // 0.2 is dropped. Once `UpdateGameItemsUI` finds no upgrade running, it leaves the flag false
    // and this polling stops.
    _Timer += Time::DeltaTime();
    if (_Timer > UpgradingRefreshSeconds) {
        _Timer = 0.0f;
        UpdateGameItemsUI();
    }
}

// The signal comes for any item, not just those tracked here, so a widget whose container is
// switched off skips the work.
void ShipPartWorldUIInstance::OnSomeItemHasUpgradeConfirmed(const BaseGameItem::UpgradeConfirmedEvent&) {
    if (UnlockItemsCountainer && UnlockItemsCountainer->ActiveSelf()) {
        UpdateGameItemsUI();
    }
}

} // namespace Vantreel
