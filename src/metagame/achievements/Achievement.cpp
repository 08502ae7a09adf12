#include "metagame/achievements/Achievement.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(Achievement, json) {
    json.MEMBER(ConfigId, "achievementConfigId");
    json.MEMBER(LastKnownTrackerCounter, "trackerCounter");
}

} // namespace Vantreel
