#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class AgentConfig;

/// A crowd that one module marker spawns around itself: so many agents of each config.
class NPCModule final : public DataAsset {
    REFLECTED(NPCModule, DataAsset);

public:
    struct ModuleZombie {
        REFLECTED_VALUE(ModuleZombie);

        Ref<Vantreel::AgentConfig> AgentConfig;
        int Amount = 1;
        /// You can split agents up into different run groups, so some can run while others walk for the same marker.
        int RunGroup = 1;
    };

    /// How far apart the agents stand: the square of it scales the rings of places that they are spread over.
    float SpatialSpread = 1.618f;
    /// List of configs to spawn with related amount.
    std::vector<ModuleZombie> AgentConfigs;

    int GetTotalAgentCount() const;
    /// Every entry has a config whose models all load and carry an agent.
    bool Verify() const;
};

} // namespace Vantreel
