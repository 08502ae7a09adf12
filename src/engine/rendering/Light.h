#pragma once

#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Sunlight along its object's forward axis. A camera is lit by one light only.
class Light final : public Component {
    REFLECTED(Light, Component);

public:
    Engine::Color Color{1, 0.96f, 0.88f};
    float Intensity = 0.75f;
    bool CastsShadows = true;
    LayerMask CullingMask = LayerMask::Everything;

    /// Of the lights that shine on any of `layers`, the one enabled last.
    static Ref<Light> Shining(LayerMask layers);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Engine
