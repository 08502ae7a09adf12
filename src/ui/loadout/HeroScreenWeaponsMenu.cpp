#include "ui/loadout/HeroScreenWeaponsMenu.h"

#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/island/HordeItemElement.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/LoadoutPickers.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

REFLECT(HeroScreenWeaponsMenu, type) {
    type.FIELD(GameItems3DView)
        .FIELD(WeaponName)
        .FIELD(WeaponDesc)
        .FIELD(UnlockItemRequiredText)
        .FIELD(UnlockHeroRequiredText)
        .FIELD(UnlockRequirementText)
        .FIELD(SelectButton)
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
        .HANDLER(EXTERN_OnBackClicked);
}

namespace {

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

bool ShowingOrNext(EMenuVisibility visibility) {
    return visibility == EMenuVisibility::Showing || visibility == EMenuVisibility::Shown;
}

} // namespace

void HeroScreenWeaponsMenu::WhenCreated() {
    Super::WhenCreated();
    _ItemState = ActivityState<EItemState>(ItemState);
}

void HeroScreenWeaponsMenu::WhenDestroyed() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenWeaponsMenu::BusyChanged};
    Super::WhenDestroyed();
}

void HeroScreenWeaponsMenu::OnShowing(const DataModel& model) {
    _DataModel = model;
    if (GameItems3DView) {
        GameItems3DView->GetSceneObject().SetActive(true);
    }
    Super::OnShowing(model);
    if (!_DataModel.LocalSetup) {
        return;
    }
    _CurrSelectedWeaponConfId = BaseGameItemConfig::IdOf(_DataModel.LocalSetup->SelectedWeaponConfig);
    if (!_CurrSelectedWeaponConfId.IsValid()) {
        _CurrSelectedWeaponConfId = _DataModel.LocalSetup->SelectedWeaponConfigId;
    }
    BusyChanged({});
    Signal<RequestBusyChangedSignal>::Event += {this, &HeroScreenWeaponsMenu::BusyChanged};
    Refresh();
    InitCarouselView();
}

void HeroScreenWeaponsMenu::InitCarouselView() {
    const Ref<PlayerHeroConfig> hero = PlayerHeroLibrary::FindHeroConfig(_DataModel.LocalSetup->HeroConfigId);
    _CarouselItems = MakeShared<LoadoutPickers::Items>();
    if (hero) {
        std::ranges::copy_if(hero->Weapons, std::back_inserter(*_CarouselItems),
                             [](const Ref<BaseGameItemConfig>& weapon) { return static_cast<bool>(weapon); });
    }
    if (_CarouselItems->empty()) {
        Dbg::Error("No wepoan defined for player. Eatch player should have at least one weapon");
        return;
    }
    LoadoutPickers::SortAndFillUp(*_CarouselItems);
    const Ref<GameItemConfig> selected =
        GameItemsLibrary::Instance().GetItem(_CurrSelectedWeaponConfId).As<GameItemConfig>();
    if (!selected) {
        Dbg::Error("Weapon Carousel expects only Weapon items to show, but item with id {0} was given!",
                   _CurrSelectedWeaponConfId);
        return;
    }
    if (GameItems3DView) {
        GameItems3DView->Show(_CarouselItems, selected, nullptr);
    }
}

void HeroScreenWeaponsMenu::Refresh() {
    if (!_CurrSelectedWeaponConfId.IsValid() || !ShowingOrNext(Visibility()) || !_DataModel.LocalSetup) {
        return;
    }
    const Shared<InventoryItem> item = Profile().GetInventoryItem(_CurrSelectedWeaponConfId);
    if (!item || !item->Config()) {
        return;
    }
    if (WeaponName) {
        WeaponName->SetLoca(item->Config()->GetNameLocAsset());
    }
    if (WeaponDesc) {
        WeaponDesc->SetLoca(item->Config()->GetDescLocAsset());
    }
    const bool unlocked = !item->IsLocked();
    _ItemState.SetState(unlocked ? EItemState::Unlocked : EItemState::Locked);
    if (SelectButton) {
        SelectButton->SetInteractable(unlocked);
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
        _LoadoutPowerAmount->SetText(Utils::ToSeparatedString(GetLoadoutPower(_CurrSelectedWeaponConfId)));
    }
}

int HeroScreenWeaponsMenu::GetLoadoutPower(const GameItemConfigIdentifier& candidate) const {
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    const GameItemConfigIdentifier remembered = setup.SelectedWeaponConfigId;
    setup.ChangeWeaponTo(candidate);
    const int rating = setup.GetLoadoutPowerRating();
    setup.ChangeWeaponTo(remembered);
    return rating;
}

void HeroScreenWeaponsMenu::EXTERN_StartDragMoving(PointerEventData& eventData) {
    _Drag.Start(GameItems3DView.Get(), eventData.Position);
}

void HeroScreenWeaponsMenu::EXTERN_ProcessDragMoving(PointerEventData& eventData) {
    _Drag.Move(GameItems3DView.Get(), eventData.Position);
}

void HeroScreenWeaponsMenu::EXTERN_EndDragMoving(PointerEventData& eventData) {
    AfterTurn(_Drag.End(GameItems3DView.Get(), eventData.Position));
}

void HeroScreenWeaponsMenu::EXTERN_OnSwipeRight() {
    AfterTurn(LoadoutPickers::Swipe(Visibility() == EMenuVisibility::Shown, GameItems3DView.Get(),
                                    _CurrSelectedWeaponConfId, true));
}

void HeroScreenWeaponsMenu::EXTERN_OnSwipeLeft() {
    AfterTurn(LoadoutPickers::Swipe(Visibility() == EMenuVisibility::Shown, GameItems3DView.Get(),
                                    _CurrSelectedWeaponConfId, false));
}

void HeroScreenWeaponsMenu::AfterTurn(bool turned) {
    if (GameItems3DView && LoadoutPickers::TakeCentre(turned, *GameItems3DView, _CurrSelectedWeaponConfId)) {
        Refresh();
    }
}

void HeroScreenWeaponsMenu::ConfirmCurrent() {
    LoadoutPickers::ConfirmItem(_CurrSelectedWeaponConfId);
}

void HeroScreenWeaponsMenu::EXTERN_OnSelectButtonPressed() {
    if (!SelectButton || !SelectButton->Interactable() || !_DataModel.LocalSetup) {
        return;
    }
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedWeaponConfId);
    if (!item || item->IsLocked()) {
        Close();
        return;
    }
    item->ConfirmItem(true);
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    setup.ChangeWeaponTo(_CurrSelectedWeaponConfId);
    setup.LinkToPlayer(Profile().ClientState);
    Profile().RequestUpdateHeroSetup(setup, {this, &HeroScreenWeaponsMenu::Close},
                                     {this, [this](const Shared<ErrorResponse>&) { Close(); }});
}

void HeroScreenWeaponsMenu::EXTERN_OnBackClicked() {
    ConfirmCurrent();
    Close();
}

bool HeroScreenWeaponsMenu::_RequestPending() const {
    return _DataModel.LocalSetup && Profile().CheckIfCanUpdateHeroSetup(*_DataModel.LocalSetup).Busy;
}

void HeroScreenWeaponsMenu::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    if (SelectButton && ShowingOrNext(Visibility())) {
        SelectButton->SetIsBusy(_RequestPending());
    }
}

void HeroScreenWeaponsMenu::Close() {
    if (!_RequestPending()) {
        Super::Close();
    }
}

void HeroScreenWeaponsMenu::OnHidden() {
    Super::OnHidden();
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenWeaponsMenu::BusyChanged};
    if (GameItems3DView) {
        GameItems3DView->GetSceneObject().SetActive(false);
        GameItems3DView->CleanUp();
    }
}

void HeroScreenWeaponsMenu::OnPlayerStateChanged() {
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void HeroScreenWeaponsMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent& /*eventData*/) {
    OnPlayerStateChanged();
}

} // namespace Vantreel
