/*
 * Lets the player choose, and buy, the consumable for one slot of a hero setup shared with the
 * opener. PickFromSetup settles the starting item, fills the carousel and calls Refresh, which
 * redraws the texts, lock state and buy button from _CurrSelectedItemId. Selecting writes that id
 * into the shared setup and sends the setup to the profile, closing on success and on error alike.
 * Buying goes through a check and then PurchaseConsumable, and leaves the setup alone. Busy marks
 * are read anew from the profile's checks when a busy signal arrives.
 */
#include "ui/loadout/HeroScreenConsumablesMenu.h"

#include "app/config/GlobalSoundConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/LoadoutItems.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/offers/SpendGemsOffers.h"

namespace Vantreel {

REFLECT(HeroScreenConsumablesMenu, type) {
    type.FIELD(ConsumableName)
        .FIELD(ConsumableDesc)
        .FIELD(BuyConsumableButton)
        .HANDLER(EXTERN_OnSelectButtonPressed)
        .HANDLER(EXTERN_OnTryBuyConsumable);
}

namespace {

/// The speed of the glint that calls for a purchase.
constexpr float BuyGlintSpeed = -0.25f;

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

} // namespace

// LocalSetup must be set here. An empty slot gets a replacement that is written into the setup at
// once, before the player selects anything, so the opener shares it too.
void HeroScreenConsumablesMenu::PickFromSetup() {
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    _CurrSelectedItemId = setup.GetConsumableConfigId(_DataModel.ConsumableId);
    if (!_CurrSelectedItemId.IsValid()) {
        _CurrSelectedItemId = HeroScreenMenu::TryTakeRandomConsumable(_DataModel.ConsumableId, setup);
        if (_CurrSelectedItemId.IsValid()) {
            setup.SetConsumable(_CurrSelectedItemId, _DataModel.ConsumableId);
        }
    }
    ListenToRequests();
    InitCarouselView();
    Refresh();
}

void HeroScreenConsumablesMenu::InitCarouselView() {
    // The other slot's consumable is left out, so that the two slots cannot end up with the same
    // item. With slot 0 open and item B in slot 1, B is not offered.
    const GameItemConfigIdentifier other =
        HeroScreenMenu::TakeOtherConsumable(_DataModel.ConsumableId, *_DataModel.LocalSetup);
    _CarouselItems = MakeShared<Items>();
    for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
        if (config && config->Type == EItemType::Consumable && !config->IsDeprecated && !(config->ConfigId == other)) {
            _CarouselItems->push_back(config);
        }
    }
    if (_CarouselItems->empty()) {
        return;
    }
    LoadoutPickers::SortAndFillUp(*_CarouselItems);
    // Sorting comes first, so the fallback is the front of the sorted list. It is set in this menu
    // only and reaches the setup once the player selects it.
    if (!_CurrSelectedItemId.IsValid()) {
        _CurrSelectedItemId = _CarouselItems->front()->ConfigId;
    }
    if (GameItems3DView) {
        const Ref<BaseGameItemConfig> selected =
            GameItemsLibrary::Instance().GetItem(_CurrSelectedItemId).As<GameItemConfig>();
        GameItems3DView->Show(_CarouselItems, selected, nullptr);
    }
}

void HeroScreenConsumablesMenu::Refresh() {
    const Shared<InventoryItem> item = ShownItem();
    if (!item) {
        return;
    }
    if (ConsumableName) {
        ConsumableName->SetLoca(item->Config()->GetNameLocAsset());
    }
    if (ConsumableDesc) {
        ConsumableDesc->SetLoca(item->Config()->GetDescLocAsset());
    }
    // Leftover stock makes a locked item count as unlocked: locked with 2 left still gets its buy
    // button set up, though that button is then not interactable.
    const bool unlocked = !item->IsLocked() || item->Amount() != 0;
    ShowLockState(unlocked);
    if (unlocked) {
        SetupBuyConsumableButton();
    }
    ShowDetails(item);
}

void HeroScreenConsumablesMenu::SetupBuyConsumableButton() {
    if (!BuyConsumableButton) {
        return;
    }
    if (!_CurrSelectedItemId.IsValid()) {
        BuyConsumableButton->GetSceneObject().SetActive(false);
        return;
    }
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedItemId);
    Dbg::Assert(static_cast<bool>(item), "The shown consumable has no inventory item");
    if (!item) {
        return;
    }
    // The picker's own setup: the hero screen's may be unset or another hero's when the loadout opened the picker.
    const GameItemConfigIdentifier& hero = _DataModel.LocalSetup->HeroConfigId;
    const int takeable = item->GetActionSessionAmountFor(hero);
    const int limit = item->ActionSessionMaxAmount(hero);
    BuyConsumableButton->SetListData(
        item->GetCosts(InventoryItem::PurchaseAction::BuyConsumableBeforeAction).SpendableCosts);
    BuyConsumableButton->SetInteractable(
        item->IsAffordable(InventoryItem::PurchaseAction::BuyConsumableBeforeAction, 0) && !item->IsLocked());
    // Either number at zero starts the glint: takeable 0 with limit 3 gives 0 and plays it,
    // takeable 2 with limit 3 gives 2 and stops it.
    if (std::min(takeable, limit) == 0) {
        BuyConsumableButton->PlayGlintEffect(true, BuyGlintSpeed);
    } else {
        BuyConsumableButton->StopGlintEffect();
    }
    BuyConsumableButton->GetSceneObject().SetActive(true);
}

// Rates by swapping the candidate into the shared setup and back, so the setup changes for a
// moment although the method is const. The old id has to be restored before returning, or a mere
// preview would become the slot's choice.
int HeroScreenConsumablesMenu::GetLoadoutPower(const GameItemConfigIdentifier& candidate) const {
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    const int slot = _DataModel.ConsumableId;
    const GameItemConfigIdentifier remembered = setup.GetConsumableConfigId(slot);
    setup.SetConsumable(candidate, slot);
    const int rating = setup.GetLoadoutPowerRating();
    setup.SetConsumable(remembered, slot);
    return rating;
}

void HeroScreenConsumablesMenu::EXTERN_OnSelectButtonPressed() {
    if (!SelectButton || !SelectButton->Interactable() || !_DataModel.LocalSetup) {
        return;
    }
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedItemId);
    // The same rule as in Refresh: an item both locked and out of stock cannot be chosen, so the
    // menu closes with the setup untouched.
    if (!item || (item->IsLocked() && item->Amount() < 1)) {
        Close();
        return;
    }
    item->ConfirmItem(true);
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    setup.SetConsumable(_CurrSelectedItemId, _DataModel.ConsumableId);
    setup.LinkToPlayer(Profile().ClientState);
    Profile().RequestUpdateHeroSetup(setup, {this, &HeroScreenConsumablesMenu::Close},
                                     {this, [this](const Shared<ErrorResponse>&) { Close(); }});
}

void HeroScreenConsumablesMenu::EXTERN_OnTryBuyConsumable() {
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedItemId);
    if (!item) {
        return;
    }
    UIGameUtils::HandlePurchaseResults(
        Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(_CurrSelectedItemId)), *item,
        {this, &HeroScreenConsumablesMenu::PurchaseConsumable});
}

void HeroScreenConsumablesMenu::PurchaseConsumable(int gems) {
    Profile().RequestPurchaseConsumableItem(
        LoadoutItems::PurchaseData(_CurrSelectedItemId, gems),
        {this, [] { SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound, Vector3::Zero); }});
}

// Reads the busy flag out of the profile's own check, so this menu keeps no flag that could go
// stale.
bool HeroScreenConsumablesMenu::_UpdateHeroSetupPending() const {
    return _DataModel.LocalSetup && Profile().CheckIfCanUpdateHeroSetup(*_DataModel.LocalSetup).Busy;
}

bool HeroScreenConsumablesMenu::_PurchaseRequestPending() const {
    // The validity test comes first, so no purchase check is made for an empty selection.
    return _CurrSelectedItemId.IsValid() &&
           Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(_CurrSelectedItemId)).Busy;
}

bool HeroScreenConsumablesMenu::_RequestPending() const {
    return _PurchaseRequestPending() || _UpdateHeroSetupPending();
}

void HeroScreenConsumablesMenu::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    if (!IsShowingOrShown()) {
        return;
    }
    // Each button follows its own request, so a running purchase does not mark the select button
    // busy.
    if (SelectButton) {
        SelectButton->SetIsBusy(_UpdateHeroSetupPending());
    }
    if (BuyConsumableButton) {
        BuyConsumableButton->SetIsBusy(_PurchaseRequestPending());
    }
}

} // namespace Vantreel
