#pragma once

#include "ui/loadout/HeroScreenPickerMenu.h"

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;
class PlayerHeroSetup;
struct RequestBusyChangedSignal;

/// The setup whose weapon the picker chooses; the opener owns it.
struct HeroScreenWeaponsMenuModel {
    Shared<PlayerHeroSetup> LocalSetup{};
};

/// The choice of the hero's weapon, on the item carousel, with the shown weapon's texts, stats and the power the setup
/// would have with it.
class HeroScreenWeaponsMenu final : public HeroScreenPickerMenu<HeroScreenWeaponsMenu, HeroScreenWeaponsMenuModel> {
    REFLECTED(HeroScreenWeaponsMenu, HeroScreenPickerMenu<HeroScreenWeaponsMenu, HeroScreenWeaponsMenuModel>);

public:
    using DataModel = HeroScreenWeaponsMenuModel;

    Ref<LocalizeTextAssigner> WeaponName;
    Ref<LocalizeTextAssigner> WeaponDesc;
    // Not driven by code.
    Ref<LocalizeTextAsset> UnlockItemRequiredText;
    Ref<LocalizeTextAsset> UnlockHeroRequiredText;

    void EXTERN_OnSelectButtonPressed();

    void OnWeaponChanged(const GameItemConfigIdentifier& /*id*/) { Refresh(); }
    void Refresh() override;

    const GameItemConfigIdentifier& CurrSelectedWeaponConfId() const { return _CurrSelectedItemId; }

private:
    void PickFromSetup() override;
    int GetLoadoutPower(const GameItemConfigIdentifier& candidate) const override;
    bool _RequestPending() const override;
    void BusyChanged(const RequestBusyChangedSignal& signal) override;

    void InitCarouselView();
};

} // namespace Vantreel
