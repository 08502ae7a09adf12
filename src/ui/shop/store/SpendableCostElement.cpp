/*
 * Turns one spendable cost into a state, a sprite and a text. Creation, SetModel and Refresh all
 * go through Init first, so the state is bound whichever of them comes first. An empty cost list
 * changes nothing, and the price shown before stays.
 */
#include "ui/shop/store/SpendableCostElement.h"

#include "engine/ui/Image.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/InventoryItem.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

REFLECT(SpendableCostElement, type) {
    type.FIELD(ItemState).FIELD(Icon).FIELD(TextAmount);
}

void SpendableCostElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

void SpendableCostElement::Init() {
    // std::exchange sets the flag and hands back its old value, so only the first call gets past
    // here.
    if (std::exchange(_Initialized, true)) {
        return;
    }
    _ItemState = ActivityState<EState>(ItemState);
}

void SpendableCostElement::SetModel(const PurchaseCost& cost) {
    Init();
    if (!cost.SpendableCosts.empty()) {
        Refresh(cost.SpendableCosts.front());
    }
}

void SpendableCostElement::Refresh(const PurchaseCost::SpendableCost& cost) {
    Init();
    const bool isMarked = GlobalUIConfig::Instance()->RedCurrencyNumbers && !cost.IsFullfilled();
    _ItemState.SetState(isMarked ? EState::Inactive : EState::Active);
    // Without an item the icons keep their last sprite, while the amount is still updated.
    if (cost.Item) {
        UIExtensions::SetSprite(Icon, cost.Item->Icon());
    }
    UIExtensions::SetText(TextAmount, Utils::ToSeparatedString(cost.Amount));
}

} // namespace Vantreel
