#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/shop/ShopItemConfig.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class RawImage;
}

namespace Vantreel {

class BoxItem;
class LocalizeTextAssigner;
class UIButton;
class UIList;
struct RequestBusyChangedSignal;

/// The box that the pop-up is about.
struct UnlockingBoxPopupModel {
    Shared<BoxItem> Box{};
};

/// A locked or opening box: its name, possible contents and time, with the offer to start the opening, to finish it
/// at once for gems, or to hire another worker in the shop.
class UnlockingBoxPopup final : public UIMenu<UnlockingBoxPopup, UnlockingBoxPopupModel> {
    REFLECTED(UnlockingBoxPopup, UIMenu<UnlockingBoxPopup, UnlockingBoxPopupModel>);

public:
    using Model = UnlockingBoxPopupModel;

    ENUM(EUnlockingType, StartUnlocking, QuickFinish, OtherBoxUnlocking_InstantOpenBox, HireWorker);

    ActivityStateProperty<EUnlockingType> UnlockingType;
    Ref<LocalizeTextAssigner> Title;
    Ref<RawImage> BoxImage;
    /// Takes the number of cards.
    Ref<LocalizeTextAssigner> CardsText;
    Ref<UIList> Contents;
    Ref<UIList> ResourceContents;
    std::vector<Ref<LocalizeTextAssigner>> TimeText;
    Ref<UIButton> StartUnlockingBtn;
    Ref<UIButton> SpendGemsBtn;
    /// Where the hire button leads.
    ShopCategory _CategoryToShow = ShopCategory::None;
    /// Shop items that sell a worker, in order of preference.
    std::vector<Ref<ShopItemConfig>> _ShopItemConfigs;

    void OnUnlockClick();
    void OnSpendGemsClick();
    void OnHireClick();

    EUnlockingType ShownType() const { return _UnlockingType.State(); }
    int ShownCosts() const { return _ShownCosts; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    void OnHiding() override;
    void OnClosing() override;
    void OnShown() override;
    void OnShowing(const Model& model) override;
    using UIMenu::OnShowing;

    bool _StartOpenRequestPending() const;
    bool _FinishOpenRequestPending() const;
    void OnRequestBusyChanged(const RequestBusyChangedSignal& signal);
    void RefreshBusy();
    void Draw();

    ActivityState<EUnlockingType> _UnlockingType;
    Shared<MenuCharacter::LoadArgs> _LoadingArgs;
    int _ShownCosts = -1;
    std::int64_t _LastTotalSeconds = -1;
    bool _WasBannerShown = false;
};

} // namespace Vantreel
