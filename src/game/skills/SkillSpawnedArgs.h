#pragma once

#include "game/operations/OperationContext.h"

namespace Vantreel {

class SpawnActorConfig;

/// What a spawn operation hands to the actor that it has spawned.
struct SkillSpawnedArgs {
    Ref<SpawnActorConfig> Config;
    /// `Self` is the spawned actor and `LastSelf` its spawner.
    OperationContext OpContext;
    /// Seconds; 0 or less is no limit.
    float Lifetime = 0.0f;
    bool IsPooled = false;
};

} // namespace Vantreel
