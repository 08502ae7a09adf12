#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class BoxItemConfig;

/// The bonus box, which the local player's kills fill a few times a day. While its feature is off it never fills.
struct BonusBoxHolder {
    JSON_RECORD(BonusBoxHolder);

    ENUM(EState, InProgress, Fullfilled, Cooldown, Busy);

    DateTime LastOpenedTime;
    /// On the current server day.
    int TimesOpenedAmount = 0;

    Ref<BoxItemConfig> Config() const;

    // In kills.
    int MaxAmount() const;
    int CurrentAmount() const;
    /// From 0 to 1.
    float Progress() const;

    bool HasOpeningsLeft() const;
    /// Once the day's openings are used up, the time until the next server day.
    TimeSpan RemainingCooldown() const;
    bool IsCoolingDown() const;
    /// The request that opens it is under way.
    bool IsBusy() const;
    EState State() const;
};

} // namespace Vantreel
