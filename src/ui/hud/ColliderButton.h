#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A button in the world, pressed by a tap on its collider.
class ColliderButton final : public SceneBehaviour {
    REFLECTED(ColliderButton, SceneBehaviour);

public:
    Callback<void()> ButtonAction;

    void Action();
};

} // namespace Vantreel
