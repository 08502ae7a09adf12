#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class UIButton;

/// Lets the button on its object glint exactly while it is usable.
class UIButtonPlayGlintEffect final : public SceneBehaviour {
    REFLECTED(UIButtonPlayGlintEffect, SceneBehaviour);

    void WhenStarted() override;
    void WhenUpdated() override;

    float _AnimationSpeed = -0.25f;
    Ref<UIButton> _Button;
};

} // namespace Vantreel
