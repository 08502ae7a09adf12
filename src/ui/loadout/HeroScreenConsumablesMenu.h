#pragma once

#include "ui/loadout/HeroScreenPickerMenu.h"

namespace Vantreel {

class LocalizeTextAssigner;
class PlayerHeroSetup;
class UIButton;
struct RequestBusyChangedSignal;

/// The slot whose consumable the picker chooses, and the setup it edits; the opener owns the setup.
struct HeroScreenConsumablesMenuModel {
    /// 0 or 1.
    int ConsumableId = 0;
    Shared<PlayerHeroSetup> LocalSetup{};
};

/// The choice of the consumable of one slot, on the item carousel, with the shown item's texts, stats and the power
/// the setup would have with it. It also sells the shown consumable.
class HeroScreenConsumablesMenu final
    : public HeroScreenPickerMenu<HeroScreenConsumablesMenu, HeroScreenConsumablesMenuModel> {
    REFLECTED(HeroScreenConsumablesMenu,
              HeroScreenPickerMenu<HeroScreenConsumablesMenu, HeroScreenConsumablesMenuModel>);

public:
    using DataModel = HeroScreenConsumablesMenuModel;

    Ref<LocalizeTextAssigner> ConsumableName;
    Ref<LocalizeTextAssigner> ConsumableDesc;
    Ref<UIButton> BuyConsumableButton;

    void EXTERN_OnSelectButtonPressed();
    void EXTERN_OnTryBuyConsumable();

    void OnConsumableChanged(const GameItemConfigIdentifier& /*id*/) { Refresh(); }
    void Refresh() override;

    const GameItemConfigIdentifier& CurrSelectedConsumConfId() const { return _CurrSelectedItemId; }

private:
    void PickFromSetup() override;
    int GetLoadoutPower(const GameItemConfigIdentifier& candidate) const override;
    bool _RequestPending() const override;
    void BusyChanged(const RequestBusyChangedSignal& signal) override;

    void InitCarouselView();
    void SetupBuyConsumableButton();
    void PurchaseConsumable(int gems);
    bool _UpdateHeroSetupPending() const;
    bool _PurchaseRequestPending() const;
};

} // namespace Vantreel
