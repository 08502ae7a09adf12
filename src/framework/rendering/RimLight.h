#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The light that outlines a previewed model, along this object's forward axis.
class RimLight final : public SceneBehaviour {
    REFLECTED(RimLight, SceneBehaviour);

public:
    Engine::Color Color = Engine::Color::White;

    /// Makes this the rim light of everything that is drawn from now on.
    void SendToGpu() const;
};

} // namespace Vantreel
