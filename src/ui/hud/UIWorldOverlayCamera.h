#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Camera;
}

namespace Vantreel {

/// Gives its camera the main camera's view in every frame, so that UI placed in the world renders from the same view.
class UIWorldOverlayCamera final : public SceneBehaviour {
    REFLECTED(UIWorldOverlayCamera, SceneBehaviour);

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    Ref<Camera> _CachedCamera;
    Ref<Transform> _CachedTransform;
    /// Looked up again only while missing.
    Ref<Camera> _CachedMainCamera;
    Ref<Transform> _CachedMainCameraTransform;
};

} // namespace Vantreel
