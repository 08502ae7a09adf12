/*
 * Fills one price row and reports the row's width to the layout. SetModel picks the state, writes
 * icon and amount, then measures; WhenUpdated measures again after the transform has changed.
 * BindState comes first on both the creation and the model path.
 */
#include "ui/shop/store/SpendableCostListElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/InventoryItem.h"
#include "ui/menus/GlobalUIConfig.h"

namespace Vantreel {

REFLECT(SpendableCostListElement, type) {
    type.FIELD(State).FIELD(ItemIcon).FIELD(ItemAmount);
}

void SpendableCostListElement::WhenCreated() {
    Super::WhenCreated();
    BindState();
}

void SpendableCostListElement::BindState() {
    // A row in a hidden list gets its model before its creation hook has run.
    if (!_ActivityState) {
        _ActivityState = ActivityState(State);
        // None is set only at the first binding, so a creation hook that runs after SetModel does
        // not wipe out the state chosen there.
        _ActivityState.SetState(EState::None);
    }
}

void SpendableCostListElement::SetModel(const PurchaseCost::SpendableCost& cost) {
    BindState();
    const bool isMarked = GlobalUIConfig::Instance()->RedCurrencyNumbers && !cost.IsFullfilled();
    _ActivityState.SetState(isMarked ? EState::Unavailable : EState::Available);
    if (cost.Item) {
        UIExtensions::SetSprite(ItemIcon, cost.Item->Icon());
    }
    UIExtensions::SetText(ItemAmount, Utils::ToSeparatedString(cost.Amount));
    CalculateSize();
}

void SpendableCostListElement::WhenUpdated() {
    if (GetTransform().HasChanged()) {
        CalculateSize();
        // Clearing the flag keeps later updates from measuring again until the next change.
        GetTransform().SetHasChanged(false);
    }
}

void SpendableCostListElement::CalculateSize() const {
    const Ref<HorizontalLayoutGroup> layout = GetComponent<HorizontalLayoutGroup>();
    const Ref<LayoutElement> element = GetComponent<LayoutElement>();
    if (!layout || !element) {
        return;
    }

    float width = 0.0f;
    for (const Transform* child : GetTransform().ChildrenInPlace()) {
        if (const Ref<RectTransform> part = RectTransformOf(*child); part && child->GetSceneObject().ActiveSelf()) {
            // Inactive children take no room. Spacing is added after each part, the last included:
            // widths 40 and 60 with spacing 5 give 110.
            width += part->Width() + layout->Spacing();
        }
    }
    element->SetMinWidth(width);
}

} // namespace Vantreel
