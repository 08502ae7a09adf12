#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class RectTransform;
class TextLabel;
} // namespace Engine

namespace Vantreel {

/// Keeps a UI element on another element's position, or at a distance from its left edge.
class FollowElement final : public SceneBehaviour {
    REFLECTED(FollowElement, SceneBehaviour);

public:
    Ref<RectTransform> Target;
    /// Follow the target's left edge instead of its position.
    bool LeftAlignment = false;
    /// In the target's local units; used only with `LeftAlignment`.
    float xOffset = 0.0f;

private:
    void WhenUpdated() override;
};

/// Keeps a UI element at the left edge of the text that a label draws.
class AlignToTextElement final : public SceneBehaviour {
    REFLECTED(AlignToTextElement, SceneBehaviour);

public:
    Ref<TextLabel> Target;
    /// Added to the text's edge, in the label's local units.
    float xOffset = 0.0f;

private:
    void WhenUpdated() override;
};

} // namespace Vantreel
