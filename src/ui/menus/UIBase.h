#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/menus/UIUtils.h"

namespace Vantreel {

/// The base of the game's menus, lists, buttons and other screen parts.
class UIBase : public UIBehaviour {
    REFLECTED(UIBase, UIBehaviour);

public:
    /// Fills the component with sample content, for an authoring tool.
    virtual void CreatePreview() {}
    void CreatePreviewFromControlPanel() { CreatePreview(); }

    void SetActive(bool active) { UIUtils::SetActive(GetSceneObject(), active); }
    static void SetActive(Ref<SceneObject> object, bool active) { UIUtils::SetActive(object, active); }

    using UIBehaviour::SetEnabled;
    static void SetEnabled(Ref<Component> component, bool enabled) { UIUtils::SetEnabled(component, enabled); }

    /// Without a container the copy becomes a child of this object.
    template <class T>
    Ref<T> InstantiateUI(const Ref<T>& prefab, Ref<Transform> container = nullptr,
                         int siblingIndex = UIUtils::LastSibling) const {
        return UIUtils::InstantiateUI(prefab, container ? container : Ref<Transform>(GetTransform()), siblingIndex);
    }
};

} // namespace Vantreel
