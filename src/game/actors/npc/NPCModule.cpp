/*
 * Describes a module, a set of agent configs with amounts, and checks that its models can be
 * spawned.
 */
#include "game/actors/npc/NPCModule.h"

#include "framework/content/ContentManager.h"
#include "game/actors/Agent.h"
#include "game/actors/AgentConfig.h"

namespace Vantreel {

REFLECT(NPCModule::ModuleZombie, type) {
    type.FIELD(AgentConfig).FIELD(Amount).FIELD(RunGroup);
}

REFLECT(NPCModule, type) {
    type.FIELD(SpatialSpread).FIELD(AgentConfigs);
}

// Sums the amounts uncapped, while `SpawnModule` caps each at 20: amounts of 25 and 5 count as 30,
// though 25 agents spawn.
int NPCModule::GetTotalAgentCount() const {
    int count = 0;
    for (const ModuleZombie& entry : AgentConfigs) {
        count += entry.Amount;
    }
    return count;
}

bool NPCModule::Verify() const {
    // A module without entries passes; an entry without models fails.
    return std::ranges::all_of(AgentConfigs, [](const ModuleZombie& entry) {
        if (!entry.AgentConfig || entry.AgentConfig->PrefabContainer.Items.empty()) {
            return false;
        }
        return std::ranges::all_of(entry.AgentConfig->PrefabContainer.Items, [](const PrefabItem& item) {
            const Ref<SceneObject> model = ContentManager::Load<SceneObject>(item.Prefab);
            return model && model->GetComponent<Agent>();
        });
    });
}

} // namespace Vantreel
