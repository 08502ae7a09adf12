#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class BaseGameItem;
class LocalizeTextAssigner;
class UIButton;
struct RequestBusyChangedSignal;

/// The item whose running upgrade is to finish at once: a placed trap or a ship part.
struct InstantBuyMenuModel {
    InstantBuyMenuModel() = default;
    explicit InstantBuyMenuModel(Shared<BaseGameItem> upgradingGameItem)
        : UpgradingGameItem(std::move(upgradingGameItem)) {}

    Shared<BaseGameItem> UpgradingGameItem{};
};

/// Offers to finish a running upgrade at once for gems, or for free during the tutorial's first finishes.
class InstantBuyMenu final : public UIMenu<InstantBuyMenu, InstantBuyMenuModel> {
    REFLECTED(InstantBuyMenu, UIMenu<InstantBuyMenu, InstantBuyMenuModel>);

public:
    using Model = InstantBuyMenuModel;

    /// The server savegame's count of the tutorial's free finishes.
    static constexpr const char* FreeBoostsUsedKey = "FreeBoostsUsed";

    Ref<LocalizeTextAssigner> Text;
    Ref<UIButton> InstantFinishButton;

    bool IsFreeInstantBoost() const { return _FreeInstantBoost; }
    void OKClicked();

private:
    void WhenDestroyed() override;
    void OnHidden() override;
    void OnShowing(const Model& model) override;

    bool _InventoryRequestPending() const;
    bool _CampBoostPending() const;
    void UpdateUICampBoosting();
    void UpdateUIInventoryUpgradeOverTime();
    void OnRequestBusyChanged(const RequestBusyChangedSignal& signal);
    void StopListening();

    Shared<BaseGameItem> _GameItem;
    bool _IsUpgrading = false;
    bool _FreeInstantBoost = false;
};

} // namespace Vantreel
