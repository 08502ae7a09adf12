/*
 * Loads a template, instantiates it under the container and keeps the copy in Instance, so that a
 * later call can replace it. Creation and the preview both go through CreateNestedInstance.
 */
#include "ui/menus/widgets/UINestedPrefab.h"

#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

REFLECT(UINestedPrefab, type) {
    type.FIELD(ElementPrefab).FIELD(Container).FIELD(SpawAsFirstSibling).FIELD(RenameTo).FIELD(Instance);
}

void UINestedPrefab::WhenCreated() {
    Super::WhenCreated();
    CreateNestedInstance();
}

void UINestedPrefab::CreateNestedInstance() {
    // Comes first, so that a repeated call doesn't leave two copies behind.
    DestroyNestedInstance();
    if (ElementPrefab.IsNullOrEmpty()) {
        Dbg::Error(this, "{0} has invalid ElementPrefab: {1}", Name(), ElementPrefab);
    }

    const int siblingIndex = SpawAsFirstSibling ? 0 : UIUtils::LastSibling;
    Instance = InstantiateUI(ContentManager::Load<SceneObject>(ElementPrefab), Container, siblingIndex);
    if (!Instance) {
        Dbg::Error(this, "Failed to create instance of %{0}%", ElementPrefab);
    } else if (!RenameTo.empty()) {
        Instance->SetName(RenameTo);
    }
}

void UINestedPrefab::DestroyNestedInstance() {
    // Instance is cleared before the destruction begins, so nothing that runs during it can reach
    // the old copy through this field.
    Destroy(std::exchange(Instance, nullptr));
}

} // namespace Vantreel
