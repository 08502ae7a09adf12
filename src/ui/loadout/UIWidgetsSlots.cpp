/*
 * Instantiates a widget and offers it to the pivots in list order until one accepts it, hiding the
 * placeholder image of the pivots it passes.
 */
#include "ui/loadout/UIWidgetsSlots.h"

#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "framework/util/SetupComponents.h"

namespace Vantreel {

REFLECT(UIWidgetsSlots, type) {
    type.FIELD(Widget).FIELD(Pivots);
}

namespace {

void HideAnchorImage(const UIWidgetSlotPivot& pivot) {
    if (const Ref<Image> image = pivot.GetComponent<Image>()) {
        image->SetEnabled(false);
    }
}

} // namespace

void UIWidgetsSlots::WhenStarted() {
    for (const Ref<UIWidgetSlotPivot>& pivot : Pivots) {
        if (pivot) {
            HideAnchorImage(*pivot);
        }
    }
}

Ref<SceneObject> UIWidgetsSlots::CreateNewInstance() const {
    if (Widget.IsNullOrEmpty()) {
        return {};
    }
    return ContentManager::Instantiate<SceneObject>(Widget);
}

Ref<SceneObject> UIWidgetsSlots::AddItemToFreeSlot() {
    const Ref<SceneObject> instance = CreateNewInstance();
    if (!instance) {
        return {};
    }
    for (const Ref<UIWidgetSlotPivot>& pivot : Pivots) {
        if (!pivot) {
            continue;
        }
        // Repeats what WhenStarted does, because an item may be added before that has run. The
        // image is hidden even if this pivot then turns the widget down.
        HideAnchorImage(*pivot);
        if (pivot->TryAdd(instance->GetTransform())) {
            break;
        }
    }
    instance->SetActive(true);
    return instance;
}

} // namespace Vantreel
