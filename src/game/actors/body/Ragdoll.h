#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The limp body that takes the place of a dead agent.
class Ragdoll final : public SceneBehaviour {
    REFLECTED(Ragdoll, SceneBehaviour);

public:
    /// Hands its bodies to the simulation, or takes them back.
    void SetRagdollEnabled(bool enabled);
    void AddForce(Vector3 direction, float force);
};

} // namespace Vantreel
