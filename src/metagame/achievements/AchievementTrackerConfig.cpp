/*
 * Binds the settings that all tracker kinds share.
 */
#include "metagame/achievements/AchievementTrackerConfig.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

REFLECT(AchievementTrackerConfig, type) {
    type.FIELD(TackerName).FIELD(Id);
}

JSON_MEMBERS(AchievementTrackerConfig, json) {
    json.MEMBER(Id, "configId");
    // Computed by the virtual method, so it is written but never read back.
    json.WriteOnly("isServerTracker", &AchievementTrackerConfig::IsServerTracker);
}

} // namespace Vantreel
