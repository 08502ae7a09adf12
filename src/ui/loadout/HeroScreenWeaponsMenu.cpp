/*
 * Lets the player choose a weapon for the setup in the model, which is shared with the opener.
 * PickFromSetup takes the setup's current weapon as the item on display, starts listening for
 * requests, draws the details and then fills the carousel with the hero's weapons. Turning the
 * carousel changes only the displayed item; the setup itself takes the weapon when the select
 * button is pressed. That press also sends the setup to the server, and the menu closes when the
 * answer arrives.
 */
#include "ui/loadout/HeroScreenWeaponsMenu.h"

#include "framework/core/Dbg.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {

REFLECT(HeroScreenWeaponsMenu, type) {
    type.FIELD(WeaponName)
        .FIELD(WeaponDesc)
        .FIELD(UnlockItemRequiredText)
        .FIELD(UnlockHeroRequiredText)
        .HANDLER(EXTERN_OnSelectButtonPressed);
}

namespace {

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

} // namespace

// The base class calls this only with a setup present, so LocalSetup is used unchecked. The id
// comes from the setup's weapon config, or from the stored id when that gives no valid one. It
// must be settled first, since both Refresh and InitCarouselView read it.
void HeroScreenWeaponsMenu::PickFromSetup() {
    _CurrSelectedItemId = BaseGameItemConfig::IdOf(_DataModel.LocalSetup->SelectedWeaponConfig);
    if (!_CurrSelectedItemId.IsValid()) {
        _CurrSelectedItemId = _DataModel.LocalSetup->SelectedWeaponConfigId;
    }
    ListenToRequests();
    Refresh();
    InitCarouselView();
}

void HeroScreenWeaponsMenu::InitCarouselView() {
    const Ref<PlayerHeroConfig> hero = PlayerHeroLibrary::FindHeroConfig(_DataModel.LocalSetup->HeroConfigId);
    _CarouselItems = MakeShared<Items>();
    if (hero) {
        // Null weapon entries are dropped, so a hero whose list holds nothing else ends in the
        // empty case below, just like an unknown hero.
        std::ranges::copy_if(hero->Weapons, std::back_inserter(*_CarouselItems),
                             [](const Ref<BaseGameItemConfig>& weapon) { return static_cast<bool>(weapon); });
    }
    if (_CarouselItems->empty()) {
        Dbg::Error("No wepoan defined for player. Eatch player should have at least one weapon");
        return;
    }
    LoadoutPickers::SortAndFillUp(*_CarouselItems);
    // The cast gives null when the id is unknown or belongs to another kind of item, and the
    // carousel is then not filled.
    const Ref<GameItemConfig> selected = GameItemsLibrary::Instance().GetItem(_CurrSelectedItemId).As<GameItemConfig>();
    if (!selected) {
        Dbg::Error("Weapon Carousel expects only Weapon items to show, but item with id {0} was given!",
                   _CurrSelectedItemId);
        return;
    }
    if (GameItems3DView) {
        GameItems3DView->Show(_CarouselItems, selected, nullptr);
    }
}

void HeroScreenWeaponsMenu::Refresh() {
    const Shared<InventoryItem> item = ShownItem();
    if (!item) {
        return;
    }
    if (WeaponName) {
        WeaponName->SetLoca(item->Config()->GetNameLocAsset());
    }
    if (WeaponDesc) {
        WeaponDesc->SetLoca(item->Config()->GetDescLocAsset());
    }
    ShowLockState(!item->IsLocked());
    ShowDetails(item);
}

// Although const, this changes the shared setup for a moment: with weapon A in the setup and B as
// candidate, B goes in, the rating is read and A goes back. The old id is copied by value because
// ChangeWeaponTo changes the setup it comes from. An early return between the two changes would
// leave the candidate in the opener's setup.
int HeroScreenWeaponsMenu::GetLoadoutPower(const GameItemConfigIdentifier& candidate) const {
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    const GameItemConfigIdentifier remembered = setup.SelectedWeaponConfigId;
    setup.ChangeWeaponTo(candidate);
    const int rating = setup.GetLoadoutPowerRating();
    setup.ChangeWeaponTo(remembered);
    return rating;
}

void HeroScreenWeaponsMenu::EXTERN_OnSelectButtonPressed() {
    if (!SelectButton || !SelectButton->Interactable() || !_DataModel.LocalSetup) {
        return;
    }
    const Shared<InventoryItem> item = Profile().FindInventoryItem(_CurrSelectedItemId);
    // A weapon that is not owned or still locked closes the picker with the setup unchanged and no
    // request sent.
    if (!item || item->IsLocked()) {
        Close();
        return;
    }
    item->ConfirmItem(true);
    PlayerHeroSetup& setup = *_DataModel.LocalSetup;
    // The choice goes into the shared setup before the request is sent, so the opener can see it
    // without waiting for the server.
    setup.ChangeWeaponTo(_CurrSelectedItemId);
    setup.LinkToPlayer(Profile().ClientState);
    // Success and error both end in Close, which asks _RequestPending again and closes only once
    // the setup's update no longer counts as busy.
    Profile().RequestUpdateHeroSetup(setup, {this, &HeroScreenWeaponsMenu::Close},
                                     {this, [this](const Shared<ErrorResponse>&) { Close(); }});
}

bool HeroScreenWeaponsMenu::_RequestPending() const {
    // Without a setup nothing can be pending, so Close is not held back.
    return _DataModel.LocalSetup && Profile().CheckIfCanUpdateHeroSetup(*_DataModel.LocalSetup).Busy;
}

void HeroScreenWeaponsMenu::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    if (SelectButton && IsShowingOrShown()) {
        // The state is asked of the profile and not read from the signal, which is why
        // ListenToRequests can call this with an empty one.
        SelectButton->SetIsBusy(_RequestPending());
    }
}

} // namespace Vantreel
