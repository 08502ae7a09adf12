#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class CampItem;
class LocalizeTextAssigner;
class UIList;

/// The trap to sell, and what selling it is.
struct SellTrapMenuModel {
    SellTrapMenuModel() = default;
    SellTrapMenuModel(Shared<Vantreel::CampItem> campItem, Callback<void()> okPressed)
        : CampItem(std::move(campItem)), OkPressed(std::move(okPressed)) {}

    Shared<Vantreel::CampItem> CampItem{};
    /// Runs only from the confirm button.
    Callback<void()> OkPressed{};
};

/// Asks whether to sell a placed trap, and shows what comes back.
class SellTrapMenu final : public UIMenu<SellTrapMenu, SellTrapMenuModel> {
    REFLECTED(SellTrapMenu, UIMenu<SellTrapMenu, SellTrapMenuModel>);

public:
    using Model = SellTrapMenuModel;

    ENUM(WidgetState, Normal, Free);

    ActivityStateProperty<WidgetState> State;
    Ref<LocalizeTextAssigner> SellTextLoca;
    Ref<LocalizeTextAssigner> SellFreeTextLoca;
    Ref<UIList> ResourceListView;

    WidgetState ShownState() const { return _WidgetState.State(); }
    void OKClicked();

private:
    void WhenCreated() override;
    void OnShowing(const Model& model) override;

    ActivityState<WidgetState> _WidgetState;
    Callback<void()> _OnOK;
};

} // namespace Vantreel
