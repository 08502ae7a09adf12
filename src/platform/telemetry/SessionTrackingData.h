#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The counts of one fight, with which its result is booked.
struct SessionTrackingData {
    int KilledZombies = 0;
    int KilledZombiesByPlayer = 0;
    int KilledZombiesByTrap = 0;
    int SurvivorsRescued = 0;
    bool PlayerWasDetected = false;
    int LostCampHp = 0;
    int StarRating = 0;
    int MutationType = 0;
    bool CompanionUsed = false;
    int ConsumablesUsedAmount = 0;

    // Counts by item id.
    OrderedMap<std::string, int> ConsumedItems;
    OrderedMap<std::string, int> ConsumedItemErrors;
    OrderedMap<std::string, int> PurchasedItemErrors;
    OrderedMap<std::string, int> UnlockCompanionErrors;
};

} // namespace Vantreel
