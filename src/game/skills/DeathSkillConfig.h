#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// `None` leaves the body to the skill's animation; `Breakdown` is a ragdoll without the blow's force.
ENUM(EDeathMode, None, Ragdoll, Breakdown, VanishImmediately);
/// With `Random`, only some of the other parts are cut off.
FLAGS(EDismemberFlags, None = 0, Head = 1, Torso = 2, Arm = 4, Leg = 8, Random = 128);

/// How a death skill treats the body.
class DeathSkillConfig final : public DataAsset {
    REFLECTED(DeathSkillConfig, DataAsset);

public:
    EDeathMode Mode = EDeathMode::None;
    float RagdollForceMultiplier = 1.0f;
    EDismemberFlags Dismember = EDismemberFlags::None;
};

} // namespace Vantreel
