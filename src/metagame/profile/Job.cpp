/*
 * Binds a job's fields to JSON and picks its configuration by the item's runtime type.
 */
#include "metagame/profile/Job.h"

#include "engine/json/JsonBinding.h"
#include "metagame/items/CampItem.h"

namespace Vantreel {

JSON_MEMBERS(Job, json) {
    json.MEMBER(InstantFinish, "instantFinish");
    json.MEMBER(StartTime, "startTime");
    json.MEMBER(TargetLevel, "targetLevel");
}

// The pointer cast yields null for other types instead of throwing.
Shared<ItemPurchaseConfig> Job::GetConfig(const BaseGameItem& baseItem) {
    return dynamic_cast<const CampItem*>(&baseItem) ? baseItem.GetBuyConfig() : baseItem.GetUpgradeConfig();
}

} // namespace Vantreel
