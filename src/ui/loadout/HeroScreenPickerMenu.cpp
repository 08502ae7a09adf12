/*
 * Runs the item carousel and the detail panel that the weapon and consumable pickers share.
 * Showing stores the model and, if it holds a setup, hands over to the derived picker's
 * PickFromSetup, which chooses the item on display. Drags and swipes end in AfterTurn, which may
 * move _CurrSelectedItemId and then calls Refresh. The derived Refresh can build on ShownItem,
 * ShowLockState and ShowDetails. Closing is held back while the derived picker reports a pending
 * request, and hiding undoes the signal subscription and puts the carousel away.
 */
#include "ui/loadout/HeroScreenPickerMenu.h"

#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/island/HordeItemElement.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenConsumablesMenu.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::WhenCreated() {
    Super::WhenCreated();
    // ShowLockState switches states through _ItemState, so this assignment has to come before the
    // first refresh.
    _ItemState = ActivityState<EItemState>(ItemState);
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::WhenDestroyed() {
    // Repeats the removal in OnHidden, so that a picker destroyed while still listening leaves no
    // handler bound to a dead object.
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenPickerMenu::BusyChanged};
    Super::WhenDestroyed();
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::OnShowing(const ModelType& model) {
    // The model is stored before anything else, because ShownItem and the derived pickers read the
    // setup from _DataModel and not from the argument.
    _DataModel = model;
    if (GameItems3DView) {
        GameItems3DView->GetSceneObject().SetActive(true);
    }
    Super::OnShowing(model);
    // Without a setup nothing is picked, and ShownItem also returns nothing, so later refreshes
    // find no item to draw.
    if (_DataModel.LocalSetup) {
        PickFromSetup();
    }
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::ListenToRequests() {
    // The signal only reports changes, so the buttons are first brought up to date by hand. A
    // request that was already running when the picker opened would otherwise not show until the
    // next change.
    BusyChanged({});
    Signal<RequestBusyChangedSignal>::Event += {this, &HeroScreenPickerMenu::BusyChanged};
}

template <class DerivedType, class ModelType>
bool HeroScreenPickerMenu<DerivedType, ModelType>::IsShowingOrShown() const {
    const EMenuVisibility visibility = this->Visibility();
    return visibility == EMenuVisibility::Showing || visibility == EMenuVisibility::Shown;
}

template <class DerivedType, class ModelType>
Shared<InventoryItem> HeroScreenPickerMenu<DerivedType, ModelType>::ShownItem() const {
    // Showing counts as well as Shown, so a refresh made while the menu is still opening can fill
    // it. The config is checked further down so that callers may use the returned item's config
    // without a test of their own.
    if (!_CurrSelectedItemId.IsValid() || !IsShowingOrShown() || !_DataModel.LocalSetup) {
        return nullptr;
    }
    Shared<InventoryItem> item = PlayerProfile::Client().GetInventoryItem(_CurrSelectedItemId);
    if (!item || !item->Config()) {
        return nullptr;
    }
    return item;
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::ShowLockState(bool unlocked) {
    _ItemState.SetState(unlocked ? EItemState::Unlocked : EItemState::Locked);
    // The interactable flag is more than looks: the weapon picker's select handler reads it back
    // and ignores presses while it is off.
    if (SelectButton) {
        SelectButton->SetInteractable(unlocked);
    }
}

// The item must not be null, as it is dereferenced for the pros and cons. The power is computed
// for _CurrSelectedItemId rather than for the item passed in, so both have to mean the same item,
// as they do when it comes from ShownItem.
template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::ShowDetails(const Shared<InventoryItem>& item) {
    std::vector<HordeItemModel> damageTypes;
    UIGameUtils::AddOrSkipDamageType(item, damageTypes, this->GetCanvas(), true);
    if (_DamageTypeList) {
        _DamageTypeList->Show(damageTypes);
    }
    if (_DamageTypeObject) {
        // An item that adds no damage type gets an empty list, and the surrounding object is
        // hidden with it.
        _DamageTypeObject->SetActive(!damageTypes.empty());
    }
    HeroScreenMenu::SetLevelAndRarityForLabel(RarityLevelText, item);
    LoadoutPickers::ShowProsAndCons(ProsCons, *item);
    // The null third argument leaves out the special stat rows, for which the pickers have no
    // list.
    HeroScreenMenu::FillItemStats(item, BasicStats, nullptr);
    if (_LoadoutPowerAmount) {
        _LoadoutPowerAmount->SetText(Utils::ToSeparatedString(GetLoadoutPower(_CurrSelectedItemId)));
    }
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::EXTERN_StartDragMoving(PointerEventData& eventData) {
    _Drag.Start(GameItems3DView.Get(), eventData.Position);
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::EXTERN_ProcessDragMoving(PointerEventData& eventData) {
    _Drag.Move(GameItems3DView.Get(), eventData.Position);
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::EXTERN_EndDragMoving(PointerEventData& eventData) {
    // Start and Move only feed the drag; the item on display can change only here, once the finger
    // lifts and End reports whether the carousel turned.
    AfterTurn(_Drag.End(GameItems3DView.Get(), eventData.Position));
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::EXTERN_OnSwipeRight() {
    // Only Shown is passed as true, which is stricter than IsShowingOrShown: a menu still opening
    // does not count as ready for a swipe.
    AfterTurn(LoadoutPickers::Swipe(this->Visibility() == EMenuVisibility::Shown, GameItems3DView.Get(),
                                    _CurrSelectedItemId, true));
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::EXTERN_OnSwipeLeft() {
    AfterTurn(LoadoutPickers::Swipe(this->Visibility() == EMenuVisibility::Shown, GameItems3DView.Get(),
                                    _CurrSelectedItemId, false));
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::AfterTurn(bool turned) {
    // The view is tested first because TakeCentre takes it by reference. Refresh runs only when
    // TakeCentre reports true, so a drag that changes nothing does not redraw the details.
    if (GameItems3DView && LoadoutPickers::TakeCentre(turned, *GameItems3DView, _CurrSelectedItemId)) {
        Refresh();
    }
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::ConfirmCurrent() {
    LoadoutPickers::ConfirmItem(_CurrSelectedItemId);
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::EXTERN_OnBackClicked() {
    // The item is confirmed even when Close then refuses because a request is pending; the menu
    // stays open in that case.
    ConfirmCurrent();
    Close();
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::Close() {
    // A refused close is not remembered. Whoever wants the menu gone has to call again after the
    // request has ended, as the weapon picker does from its request callbacks.
    if (!_RequestPending()) {
        Super::Close();
    }
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::OnHidden() {
    Super::OnHidden();
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenPickerMenu::BusyChanged};
    if (GameItems3DView) {
        GameItems3DView->GetSceneObject().SetActive(false);
        GameItems3DView->CleanUp();
    }
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::OnPlayerStateChanged() {
    if (this->IsActiveAndEnabled()) {
        Refresh();
    }
}

template <class DerivedType, class ModelType>
void HeroScreenPickerMenu<DerivedType, ModelType>::OnPlayerStateChangedEvent(
    const PlayerStateChangedEvent& /*eventData*/) {
    OnPlayerStateChanged();
}

// The member definitions live in this source file, so the linker finds them only for the pickers
// instantiated here. A further picker built on this template needs its own line and the include of
// its header.
template class HeroScreenPickerMenu<HeroScreenWeaponsMenu, HeroScreenWeaponsMenuModel>;
template class HeroScreenPickerMenu<HeroScreenConsumablesMenu, HeroScreenConsumablesMenuModel>;

} // namespace Vantreel
