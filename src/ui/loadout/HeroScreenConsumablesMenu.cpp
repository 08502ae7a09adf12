#include "ui/loadout/HeroScreenConsumablesMenu.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/island/HordeItemElement.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/LoadoutItems.h"
#include "ui/loadout/LoadoutPickers.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/offers/SpendGemsOffers.h"

namespace Vantreel {

REFLECT(HeroScreenConsumablesMenu, type) {
    type.FIELD(GameItems3DView)
        .FIELD(ConsumableName)
        .FIELD(ConsumableDesc)
        .FIELD(UnlockRequirementText)
        .FIELD(SelectButton)
        .FIELD(BuyConsumableButton)
        .FIELD(RarityLevelText)
        .FIELD(_DamageTypeObject)
        .FIELD(_LoadoutPowerAmount)
        .FIELD(_DamageTypeList)
        .FIELD(BasicStats)
        .FIELD(ProsCons)
        .FIELD(ItemState)
        .HANDLER(EXTERN_StartDragMoving)
        .HANDLER(EXTERN_ProcessDragMoving)
        .HANDLER(EXTERN_EndDragMoving)
        .HANDLER(EXTERN_OnSwipeRight)
        .HANDLER(EXTERN_OnSwipeLeft)
        .HANDLER(EXTERN_OnSelectButtonPressed)
        .HANDLER(EXTERN_OnBackClicked)
        .HANDLER(EXTERN_OnTryBuyConsumable);
}

namespace {

/// The speed of the glint that calls for a purchase.
constexpr float BuyGlintSpeed = -0.25f;

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

bool ShowingOrNext(EMenuVisibility visibility) {
    return visibility == EMenuVisibility::Showing || visibility == EMenuVisibility::Shown;
}

} // namespace

void HeroScreenConsumablesMenu::WhenCreated() {
    Super::WhenCreated();
    _ItemState = ActivityState<EItemState>(ItemState);
}

void HeroScreenConsumablesMenu::WhenDestroyed() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenConsumablesMenu::BusyChanged};
    Super::WhenDestroyed();
}

void HeroScreenConsumablesMenu::OnShowing(const DataModel& model) {
    _DataModel = model;
    if (GameItems3DView) {
        GameItems3DView->GetSceneObject().SetActive(true);
    }
    Super::OnShowing(model);
    if (!_DataModel.LocalSetup) {
        return;
    }
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    _CurrSelectedConsumConfId = setup.GetConsumableConfigId(_DataModel.ConsumableId);
    if (!_CurrSelectedConsumConfId.IsValid()) {
        _CurrSelectedConsumConfId = HeroScreenMenu::TryTakeRandomConsumable(_DataModel.ConsumableId, setup);
        if (_CurrSelectedConsumConfId.IsValid()) {
            setup.SetConsumable(_CurrSelectedConsumConfId, _DataModel.ConsumableId);
        }
    }
    BusyChanged({});
    Signal<RequestBusyChangedSignal>::Event += {this, &HeroScreenConsumablesMenu::BusyChanged};
    InitCarouselView();
    Refresh();
}

void HeroScreenConsumablesMenu::InitCarouselView() {
    const GameItemConfigIdentifier other =
        HeroScreenMenu::TakeOtherConsumable(_DataModel.ConsumableId, *_DataModel.LocalSetup);
    _CarouselItems = MakeShared<LoadoutPickers::Items>();
    for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
        if (config && config->Type == EItemType::Consumable && !config->IsDeprecated && !(config->ConfigId == other)) {
            _CarouselItems->push_back(config);
        }
    }
    if (_CarouselItems->empty()) {
        return;
    }
    LoadoutPickers::SortAndFillUp(*_CarouselItems);
    if (!_CurrSelectedConsumConfId.IsValid()) {
        _CurrSelectedConsumConfId = _CarouselItems->front()->ConfigId;
    }
    if (GameItems3DView) {
        const Ref<BaseGameItemConfig> selected =
            GameItemsLibrary::Instance().GetItem(_CurrSelectedConsumConfId).As<GameItemConfig>();
        GameItems3DView->Show(_CarouselItems, selected, nullptr);
    }
}

void HeroScreenConsumablesMenu::Refresh() {
    if (!_CurrSelectedConsumConfId.IsValid() || !ShowingOrNext(Visibility()) || !_DataModel.LocalSetup) {
        return;
    }
    const Shared<InventoryItem> item = Profile().GetInventoryItem(_CurrSelectedConsumConfId);
    if (!item || !item->Config()) {
        return;
    }
    if (ConsumableName) {
        ConsumableName->SetLoca(item->Config()->GetNameLocAsset());
    }
    if (ConsumableDesc) {
        ConsumableDesc->SetLoca(item->Config()->GetDescLocAsset());
    }
    const bool unlocked = !item->IsLocked() || item->Amount() != 0;
    _ItemState.SetState(unlocked ? EItemState::Unlocked : EItemState::Locked);
    if (SelectButton) {
        SelectButton->SetInteractable(unlocked);
    }
    if (unlocked) {
        SetupBuyConsumableButton();
    }
    std::vector<HordeItemModel> damageTypes;
    UIGameUtils::AddOrSkipDamageType(item, damageTypes, GetCanvas(), true);
    if (_DamageTypeList) {
        _DamageTypeList->Show(damageTypes);
    }
    if (_DamageTypeObject) {
        _DamageTypeObject->SetActive(!damageTypes.empty());
    }
    HeroScreenMenu::SetLevelAndRarityForLabel(RarityLevelText, item);
    LoadoutPickers::ShowProsAndCons(ProsCons, *item);
    HeroScreenMenu::FillItemStats(item, BasicStats, nullptr);
    if (_LoadoutPowerAmount) {
        _LoadoutPowerAmount->SetText(Utils::ToSeparatedString(GetLoadoutPower(_CurrSelectedConsumConfId)));
    }
}

void HeroScreenConsumablesMenu::SetupBuyConsumableButton() {
    if (!BuyConsumableButton) {
        return;
    }
    if (!_CurrSelectedConsumConfId.IsValid()) {
        BuyConsumableButton->GetSceneObject().SetActive(false);
        return;
    }
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedConsumConfId);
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
    if (std::min(takeable, limit) == 0) {
        BuyConsumableButton->PlayGlintEffect(true, BuyGlintSpeed);
    } else {
        BuyConsumableButton->StopGlintEffect();
    }
    BuyConsumableButton->GetSceneObject().SetActive(true);
}

int HeroScreenConsumablesMenu::GetLoadoutPower(const GameItemConfigIdentifier& candidate) const {
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    const int slot = _DataModel.ConsumableId;
    const GameItemConfigIdentifier remembered = setup.GetConsumableConfigId(slot);
    setup.SetConsumable(candidate, slot);
    const int rating = setup.GetLoadoutPowerRating();
    setup.SetConsumable(remembered, slot);
    return rating;
}

void HeroScreenConsumablesMenu::EXTERN_StartDragMoving(PointerEventData& eventData) {
    _Drag.Start(GameItems3DView.Get(), eventData.Position);
}

void HeroScreenConsumablesMenu::EXTERN_ProcessDragMoving(PointerEventData& eventData) {
    _Drag.Move(GameItems3DView.Get(), eventData.Position);
}

void HeroScreenConsumablesMenu::EXTERN_EndDragMoving(PointerEventData& eventData) {
    AfterTurn(_Drag.End(GameItems3DView.Get(), eventData.Position));
}

void HeroScreenConsumablesMenu::EXTERN_OnSwipeRight() {
    AfterTurn(LoadoutPickers::Swipe(Visibility() == EMenuVisibility::Shown, GameItems3DView.Get(),
                                    _CurrSelectedConsumConfId, true));
}

void HeroScreenConsumablesMenu::EXTERN_OnSwipeLeft() {
    AfterTurn(LoadoutPickers::Swipe(Visibility() == EMenuVisibility::Shown, GameItems3DView.Get(),
                                    _CurrSelectedConsumConfId, false));
}

void HeroScreenConsumablesMenu::AfterTurn(bool turned) {
    if (GameItems3DView && LoadoutPickers::TakeCentre(turned, *GameItems3DView, _CurrSelectedConsumConfId)) {
        Refresh();
    }
}

void HeroScreenConsumablesMenu::ConfirmCurrent() {
    LoadoutPickers::ConfirmItem(_CurrSelectedConsumConfId);
}

void HeroScreenConsumablesMenu::EXTERN_OnSelectButtonPressed() {
    if (!SelectButton || !SelectButton->Interactable() || !_DataModel.LocalSetup) {
        return;
    }
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedConsumConfId);
    if (!item || (item->IsLocked() && item->Amount() < 1)) {
        Close();
        return;
    }
    item->ConfirmItem(true);
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    setup.SetConsumable(_CurrSelectedConsumConfId, _DataModel.ConsumableId);
    setup.LinkToPlayer(Profile().ClientState);
    Profile().RequestUpdateHeroSetup(setup, {this, &HeroScreenConsumablesMenu::Close},
                                     {this, [this](const Shared<ErrorResponse>&) { Close(); }});
}

void HeroScreenConsumablesMenu::EXTERN_OnBackClicked() {
    ConfirmCurrent();
    Close();
}

void HeroScreenConsumablesMenu::EXTERN_OnTryBuyConsumable() {
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedConsumConfId);
    if (!item) {
        return;
    }
    UIGameUtils::HandlePurchaseResults(
        Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(_CurrSelectedConsumConfId)), *item,
        {this, &HeroScreenConsumablesMenu::PurchaseConsumable});
}

void HeroScreenConsumablesMenu::PurchaseConsumable(int gems) {
    Profile().RequestPurchaseConsumableItem(
        LoadoutItems::PurchaseData(_CurrSelectedConsumConfId, gems),
        {this, [] { SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound, Vector3::Zero); }});
}

bool HeroScreenConsumablesMenu::_UpdateHeroSetupPending() const {
    return _DataModel.LocalSetup && Profile().CheckIfCanUpdateHeroSetup(*_DataModel.LocalSetup).Busy;
}

bool HeroScreenConsumablesMenu::_PurchaseRequestPending() const {
    return _CurrSelectedConsumConfId.IsValid() &&
           Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(_CurrSelectedConsumConfId)).Busy;
}

bool HeroScreenConsumablesMenu::_RequestPending() const {
    return _PurchaseRequestPending() || _UpdateHeroSetupPending();
}

void HeroScreenConsumablesMenu::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    if (!ShowingOrNext(Visibility())) {
        return;
    }
    if (SelectButton) {
        SelectButton->SetIsBusy(_UpdateHeroSetupPending());
    }
    if (BuyConsumableButton) {
        BuyConsumableButton->SetIsBusy(_PurchaseRequestPending());
    }
}

void HeroScreenConsumablesMenu::Close() {
    if (!_RequestPending()) {
        Super::Close();
    }
}

void HeroScreenConsumablesMenu::OnHidden() {
    Super::OnHidden();
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenConsumablesMenu::BusyChanged};
    if (GameItems3DView) {
        GameItems3DView->GetSceneObject().SetActive(false);
        GameItems3DView->CleanUp();
    }
}

void HeroScreenConsumablesMenu::OnPlayerStateChanged() {
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void HeroScreenConsumablesMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent& /*eventData*/) {
    OnPlayerStateChanged();
}

} // namespace Vantreel
