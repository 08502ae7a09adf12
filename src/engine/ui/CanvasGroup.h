#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

/// Fades, locks or lets touches through everything on and below its object. Nested groups add up.
class CanvasGroup final : public Component {
    REFLECTED(CanvasGroup, Component);

public:
    /// Clamped to 0..1. An invisible group still takes touches.
    float Alpha() const { return _Alpha; }
    void SetAlpha(float alpha);

    bool Interactable() const { return _Interactable; }
    void SetInteractable(bool interactable);

    bool BlocksRaycasts() const { return _BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

    /// No enabled group on the component's object or above it is locked.
    static bool AllowsInteraction(const Component& component);

private:
    friend class RectTransform;

    void WhenEnabled() override;
    void WhenDisabled() override;

    static void NotifyComponentsOf(const SceneObject& object);
    static void NotifyTree(const Transform& root);

    float _Alpha = 1;
    bool _Interactable = true;
    bool _BlocksRaycasts = true;
};

} // namespace Engine
