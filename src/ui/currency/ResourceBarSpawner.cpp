/*
 * Fits the shared resource bar to the canvas above this object, once at start and again on each
 * Show, which then also displays the chosen resources. Without a bar these calls leave the screen
 * as it is.
 */
#include "ui/currency/ResourceBarSpawner.h"

#include "engine/ui/Canvas.h"

namespace Vantreel {

REFLECT(ResourceBarSpawner, type) {
    type.FIELD(ResourcesToShow);
}

void ResourceBarSpawner::WhenStarted() {
    if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
        Refresh(*bar);
    }
}

void ResourceBarSpawner::Show() {
    if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
        Refresh(*bar);
        bar->Show(ResourcesToShow);
    }
}

void ResourceBarSpawner::CreatePreview() {
    Show();
}

void ResourceBarSpawner::SetInteractable(bool interactable) {
    // Stored even when there is no bar, so that a later Refresh can still apply it.
    _Interactable = interactable;
    if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
        bar->SetInteractable(interactable);
    }
}

void ResourceBarSpawner::Refresh(ResourceBar& bar) const {
    bar.GetTransform().SetLocalScale(Vector3::One);
    bar.SetInteractable(_Interactable);
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<Canvas> barCanvas = bar.GetCanvas();
    // If either canvas is missing, the bar keeps its present camera and sorting order.
    if (canvas && barCanvas) {
        barCanvas->SetWorldCamera(canvas->WorldCamera());
        barCanvas->SetSortingOrder(canvas->SortingOrder());
    }
}

} // namespace Vantreel
