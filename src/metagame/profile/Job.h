#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItem;
struct ItemPurchaseConfig;

/// The running upgrade of an inventory item, or the running boost of a camp item.
struct Job {
    JSON_RECORD(Job);

    bool InstantFinish = false;
    DateTime StartTime;
    int TargetLevel = 0;

    /// What times the job: a camp item's buy configuration, and any other item's upgrade configuration.
    static Shared<ItemPurchaseConfig> GetConfig(const BaseGameItem& baseItem);
};

} // namespace Vantreel
