#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Camera;
}

namespace Vantreel {

/// The fall-back camera that clears the screen while no main camera is active.
class ClearScreen final : public SceneBehaviour {
    REFLECTED(ClearScreen, SceneBehaviour);

public:
    static Ref<ClearScreen> Instance();

    /// Empty for an instance that was placed in a scene.
    Ref<Camera> GetCamera() const { return _Camera; }

private:
    static void ApplicationStartMethod();

    void WhenLateUpdated() override;

    static inline Ref<ClearScreen> _Instance;

    Ref<Camera> _Camera;
};

} // namespace Vantreel
