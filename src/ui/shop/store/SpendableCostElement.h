#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/PurchaseCost.h"
#include "ui/menus/UIBase.h"

namespace Engine {
class Image;
}

namespace Vantreel {

class LocalizeTextAssigner;

/// Shows one price: the first amount of a cost, with its currency's icon, marked when the player lacks it.
class SpendableCostElement final : public UIBase {
    REFLECTED(SpendableCostElement, UIBase);

public:
    ENUM(EState, Active, Inactive);

    ActivityStateProperty<EState> ItemState;
    std::vector<Ref<Image>> Icon;
    std::vector<Ref<LocalizeTextAssigner>> TextAmount;

    /// Binds the state; it runs once, at creation or at the first model.
    void Init();
    /// Shows the first spendable cost, if there is one.
    void SetModel(const PurchaseCost& cost);
    void Refresh(const PurchaseCost::SpendableCost& cost);

    EState ShownState() const { return _ItemState.State(); }

private:
    void WhenCreated() override;

    ActivityState<EState> _ItemState;
    bool _Initialized = false;
};

} // namespace Vantreel
