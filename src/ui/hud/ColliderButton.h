#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A button in the world, pressed by a tap on its collider.
class ColliderButton final : public SceneBehaviour {
    REFLECTED(ColliderButton, SceneBehaviour);

public:
    /// Set by the object's owner.
    Callback<void()> ButtonAction;

    /// Called by the input controller when a tap hits the object.
    void Action();
};

} // namespace Vantreel
