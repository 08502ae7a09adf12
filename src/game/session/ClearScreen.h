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

    Ref<Camera> GetCamera() const;
};

} // namespace Vantreel
