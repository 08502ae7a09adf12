/*
 * Lets the player finish a running upgrade at once, for a camp item or an inventory item.
 * OnShowing stores the item, fills the button with the price or the free-boost title, and starts
 * listening for busy changes. OKClicked sends the request that fits the item's type and then
 * closes the menu. The type is decided by cast each time, and _FreeInstantBoost carries the
 * decision about a free boost from showing to clicking.
 */
#include "ui/campbuilding/InstantBuyMenu.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/signals/Signal.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "tutorial/Tutorial.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {

REFLECT(InstantBuyMenu, type) {
    type.FIELD(Text).FIELD(InstantFinishButton).HANDLER(OKClicked);
}

namespace {

Shared<CampItem> AsCampItem(const Shared<BaseGameItem>& item) {
    // Gives an empty pointer for a null item or one of another type, so callers use the result as
    // a type test.
    return std::dynamic_pointer_cast<CampItem>(item);
}

Shared<InventoryItem> AsInventoryItem(const Shared<BaseGameItem>& item) {
    return std::dynamic_pointer_cast<InventoryItem>(item);
}

void PlayGemsSound() {
    SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound, Vector3());
}

} // namespace

bool InstantBuyMenu::_InventoryRequestPending() const {
    return PlayerProfile::Client().CheckIfCanReqQuickFinishInventoryItem(AsInventoryItem(_GameItem)).Busy;
}

bool InstantBuyMenu::_CampBoostPending() const {
    return PlayerProfile::Client().CheckIfCanReqBoostCampItem(AsCampItem(_GameItem)).Busy;
}

void InstantBuyMenu::OnShowing(const Model& model) {
    Super::OnShowing(model);
    _GameItem = model.UpgradingGameItem;
    // Remembered so that OKClicked can tell whether the upgrade has ended or begun since the menu
    // opened.
    _IsUpgrading = _GameItem && _GameItem->IsUpgrading();
    // Cleared on every showing, because only the camp path sets it again; a free boost must not
    // carry over to the next item.
    _FreeInstantBoost = false;
    if (Text && _GameItem) {
        Text->SetLocaWithArgs(GlobalLocalizationConfigs::Instance()->InstantFinishThisText, {_GameItem->Name()});
    }
    if (AsCampItem(_GameItem)) {
        UpdateUICampBoosting();
    } else if (AsInventoryItem(_GameItem)) {
        UpdateUIInventoryUpgradeOverTime();
    }
    Signal<RequestBusyChangedSignal>::Event += {this, &InstantBuyMenu::OnRequestBusyChanged};
}

void InstantBuyMenu::UpdateUICampBoosting() {
    // Free only during a tutorial and while the saved count is below the limit. With a limit of 2,
    // saved counts of 0 and 1 are free and a count of 2 shows the price.
    _FreeInstantBoost = Tutorial::IsTutorialActive() && ServerSavegame::GetInt(FreeBoostsUsedKey, 0) <
                                                            GlobalTutorialConfig::Instance()->FreeInstantBoostCount;
    if (!InstantFinishButton) {
        return;
    }
    if (_FreeInstantBoost) {
        InstantFinishButton->SetLayout(UIButtonStyle::ELayout::Title);
        InstantFinishButton->SetTitle(Localize(GlobalLocalizationConfigs::Instance()->FreeBoost));
    } else {
        InstantFinishButton->SetLayout(UIButtonStyle::ELayout::CurrencyList);
        // The cast result is used unchecked: OnShowing calls this only after the same cast has
        // succeeded.
        InstantFinishButton->SetListData(AsCampItem(_GameItem)->GetBoostCost(/*instant=*/true).SpendableCosts);
    }
    InstantFinishButton->SetIsBusy(_CampBoostPending());
}

void InstantBuyMenu::UpdateUIInventoryUpgradeOverTime() {
    if (!InstantFinishButton) {
        return;
    }
    InstantFinishButton->SetLayout(UIButtonStyle::ELayout::CurrencyList);
    InstantFinishButton->SetListData(AsInventoryItem(_GameItem)
                                         ->GetCosts(InventoryItem::PurchaseAction::InstantFinishUpgradeOverTime)
                                         .SpendableCosts);
    InstantFinishButton->SetIsBusy(_InventoryRequestPending());
}

void InstantBuyMenu::OnRequestBusyChanged(const RequestBusyChangedSignal&) {
    // The signal does not say here which item it concerns, so the busy state is asked for again
    // for the stored item.
    if (!ShowingOrShown() || !_GameItem || !InstantFinishButton) {
        return;
    }
    InstantFinishButton->SetIsBusy(AsCampItem(_GameItem) ? _CampBoostPending() : _InventoryRequestPending());
}

void InstantBuyMenu::OKClicked() {
    if (!_GameItem || _GameItem->IsBusy()) {
        return;
    }
    // If the upgrade ended while the menu was open, there is nothing left to finish, so it closes
    // without a request.
    if (_GameItem->IsUpgrading() != _IsUpgrading) {
        Close();
        return;
    }
    PlayGemsSound();
    std::optional<QuickFinishItemError> refusal;
    if (const Shared<CampItem> campItem = AsCampItem(_GameItem)) {
        // The callback takes a copy of the flag and does not capture the menu, so it does not
        // depend on the menu still being there when it runs.
        const bool free = _FreeInstantBoost;
        const TryQuickFinishResult result = PlayerProfile::Client().RequestQuickFinishCampItem(campItem, [free] {
            if (free) {
                // The used count rises only when the callback runs, and is saved at once so that
                // the next showing counts this boost.
                ServerSavegame::SetInt(FreeBoostsUsedKey, ServerSavegame::GetInt(FreeBoostsUsedKey, 0) + 1);
                ServerSavegame::Save();
            }
        });
        refusal = result.Result;
    } else if (const Shared<InventoryItem> inventoryItem = AsInventoryItem(_GameItem)) {
        refusal = PlayerProfile::Client().RequestQuickFinishInventoryItem(inventoryItem->ConfigId).Result;
    }
    // An empty refusal never equals an error value, so the shop opens only when resources are
    // lacking. The menu closes whatever the outcome.
    if (refusal == QuickFinishItemError::NotEnoughResources) {
        ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
    }
    PlayGemsSound();
    Close();
}

void InstantBuyMenu::StopListening() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &InstantBuyMenu::OnRequestBusyChanged};
}

void InstantBuyMenu::OnHidden() {
    // WhenDestroyed does the same, since a menu can be destroyed without being hidden first and
    // its handler would stay on the static event.
    StopListening();
    Super::OnHidden();
}

void InstantBuyMenu::WhenDestroyed() {
    StopListening();
    Super::WhenDestroyed();
}

} // namespace Vantreel
