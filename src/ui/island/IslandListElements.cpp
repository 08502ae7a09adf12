/*
 * Fills two small list elements from their models: a raid result gets an icon and an amount, a
 * progress notch gets its width. The raid element also sizes itself from its active children,
 * after a new model and again when its transform reports a change.
 */
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "ui/island/ProgressNotchElement.h"
#include "ui/island/RaidListElement.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(RaidListElement, type) {
    type.FIELD(ItemIcon).FIELD(ItemAmount).FIELD(_HorLayout).FIELD(_LayoutElement);
}

REFLECT(ProgressNotchElement, type) {
    type.FIELD(LayoutElement);
}

void RaidListElement::SetModel(const PlayerCampRaidEvent::Raidresult& raid) {
    const Ref<BaseGameItemConfig> config =
        GameItemsLibrary::Instance().GetItem(GameItemConfigIdentifier(raid.ConfigId));
    // An item that the library lacks still shows its amount, without an icon.
    const Ref<Sprite> icon = config && config->Default() ? config->Default()->ItemIcon.Load<Sprite>() : nullptr;
    for (const Ref<Image>& image : ItemIcon) {
        if (image) {
            image->SetSprite(icon);
        }
    }
    for (const Ref<LocalizeTextAssigner>& amount : ItemAmount) {
        if (amount) {
            // The sign is dropped: an amount of -30 is shown as 30.
            amount->SetText(std::abs(raid.Amount));
        }
    }
    CalculateSize();
}

void RaidListElement::WhenUpdated() {
    Super::WhenUpdated();
    if (GetTransform().HasChanged()) {
        CalculateSize();
        // Cleared by hand, so that one change leads to one resize and not to one per frame.
        GetTransform().SetHasChanged(false);
    }
}

// Looks up both layout components on first use and leaves the width alone if either is absent.
void RaidListElement::CalculateSize() {
    if (!_HorLayout) {
        _HorLayout = GetComponent<HorizontalLayoutGroup>();
    }
    if (!_LayoutElement) {
        _LayoutElement = GetComponent<Engine::LayoutElement>();
    }
    if (!_HorLayout || !_LayoutElement) {
        return;
    }
    float width = 0;
    for (const Ref<Transform>& child : GetTransform().Children()) {
        const Ref<RectTransform> rect = child.As<RectTransform>();
        if (rect && rect->GetSceneObject().ActiveSelf()) {
            // Spacing is added once per active child, the last one included: widths of 40 and 60
            // with a spacing of 5 give 110.
            width += rect->SizeDelta().x + _HorLayout->Spacing();
        }
    }
    _LayoutElement->SetMinWidth(width);
}

void ProgressNotchElement::SetModel(const Model& model) {
    if (LayoutElement) {
        LayoutElement->SetMinWidth(model.Space);
        LayoutElement->SetPreferredWidth(model.Space);
    }
}

} // namespace Vantreel
