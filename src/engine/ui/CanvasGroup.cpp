/*
 * Holds a group's alpha, lock and touch settings and tells the behaviours below when a change
 * matters to them. Setters compare old and new state and call `NotifyTree`, which visits the
 * object first and then its children, depth first. `AllowsInteraction` goes the other way, up
 * through the parents, and caches nothing.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Log.h"

namespace Engine {

REFLECT(CanvasGroup, type) {
    type.FIELD(_Alpha).FIELD(_Interactable).FIELD(_BlocksRaycasts);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Only crossing the visibility threshold is announced: 0.5 to 0.3 notifies nobody, 0.3 to 0
    // does.
    const bool wasVisible = _Alpha > Math::Epsilon;
    _Alpha = Math::Clamp01(alpha);
    if (wasVisible != (_Alpha > Math::Epsilon)) {
        NotifyTree(GetTransform());
    }
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_Interactable, interactable) != interactable) {
        NotifyTree(GetTransform());
    }
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (std::exchange(_BlocksRaycasts, blocks) != blocks) {
        NotifyTree(GetTransform());
    }
}

bool CanvasGroup::AllowsInteraction(const Component& component) {
    for (const Transform* node = &component.GetTransform(); node; node = node->Parent().Get()) {
        // One locked group anywhere above is enough, and an unlocked inner group cannot undo it.
        // Disabled groups do not count.
        if (const auto* group = FindEnabled<CanvasGroup>(*node); group && !group->_Interactable) {
            return false;
        }
    }
    return true;
}

void CanvasGroup::WhenEnabled() {
    NotifyTree(GetTransform());
}

void CanvasGroup::WhenDisabled() {
    // While `Enabled()` still holds, the group itself was not switched off, and the tree is not
    // told.
    if (!Enabled()) {
        NotifyTree(GetTransform());
    }
}

// Both walk by index, since whoever is told may add components and children.
void CanvasGroup::NotifyComponentsOf(const SceneObject& object) {
    const Ref<RectTransform> rect = RectTransformOf(object);
    // Once the rectangle has started, inactive and disabled behaviours are told too; before that,
    // or without a rectangle, only active ones.
    const bool hasStarted = rect && rect->_HasStarted;
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        auto* const behaviour = ObjectCast<UIBehaviour>(object.Components()[index]);
        if (behaviour && (hasStarted || behaviour->IsActiveAndEnabled())) {
            Guarded("WhenCanvasGroupChanged", behaviour, [&] { behaviour->WhenCanvasGroupChanged(); });
        }
    }
}

void CanvasGroup::NotifyTree(const Transform& root) {
    NotifyComponentsOf(root.GetSceneObject());
    for (int index = 0; index < root.ChildCount(); ++index) {
        NotifyTree(root.GetChild(index));
    }
}

} // namespace Engine
