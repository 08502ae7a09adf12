#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/PurchaseCost.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIListElement.h"

namespace Vantreel {

/// One price on a button: the currency's icon and the amount.
class SpendableCostListElement final : public UIListElement<PurchaseCost::SpendableCost> {
    REFLECTED(SpendableCostListElement, UIListElement<PurchaseCost::SpendableCost>);

public:
    ENUM(EState, None = -1, Available, Unavailable);

    ActivityStateProperty<EState> State;
    std::vector<Ref<Image>> ItemIcon;
    std::vector<Ref<LocalizeTextAssigner>> ItemAmount;

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void SetModel(const PurchaseCost::SpendableCost& cost) override;

    void BindState();
    /// Asks the list for the room that the row's parts take.
    void CalculateSize() const;

    ActivityState<EState> _ActivityState;
};

} // namespace Vantreel
