/*
 * Binds the settings of the achievements that the server counts, for assets and for the JSON
 * export. Each kind writes the shared members first and then its own, if it has any.
 */
#include "metagame/achievements/ServerTrackers.h"

#include "engine/json/JsonBinding.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

REFLECT(ServerTrackerConfig, type) {}

REFLECT(ItemLevelTrackerConfig, type) {
    type.FIELD(GameItemConfigs);
}

JSON_MEMBERS(ItemLevelTrackerConfig, json) {
    // Names `AchievementTrackerConfig` and not the direct base, because `ServerTrackerConfig`
    // declares no JSON record.
    json.Extends<AchievementTrackerConfig>();
    // Only the ids are exported, not the configs, so the list can't be read back from them.
    json.WriteOnly("itemConfigIds", &ItemLevelTrackerConfig::JsonExportItemConfigIds);
}

std::vector<std::string> ItemLevelTrackerConfig::JsonExportItemConfigIds() const {
    std::vector<std::string> ids;
    for (const Ref<GameItemConfig>& config : GameItemConfigs) {
        // Of three entries, one empty and one without a valid id, a single id is exported.
        if (config && config->ConfigId.IsValid()) {
            ids.push_back(config->ConfigId.Id());
        }
    }
    return ids;
}

REFLECT(PerfectHealthTrackerConfig, type) {
    type.FIELD(MissionType);
}

JSON_MEMBERS(PerfectHealthTrackerConfig, json) {
    json.Extends<AchievementTrackerConfig>();
    json.MEMBER(MissionType, "missionType");
}

REFLECT(IslandCompletedTrackerConfig, type) {}

JSON_MEMBERS(IslandCompletedTrackerConfig, json) {
    json.Extends<AchievementTrackerConfig>();
}

REFLECT(SurvivorRescuedTrackerConfig, type) {}

JSON_MEMBERS(SurvivorRescuedTrackerConfig, json) {
    json.Extends<AchievementTrackerConfig>();
}

REFLECT(UndetectedTrackerConfig, type) {
    type.FIELD(MissionType);
}

JSON_MEMBERS(UndetectedTrackerConfig, json) {
    json.Extends<AchievementTrackerConfig>();
    json.MEMBER(MissionType, "missionType");
}

} // namespace Vantreel
