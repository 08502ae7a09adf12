#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

struct SessionTrackingData;

/// The body that books the result of a fight.
struct FinishHordeAttackRequest {
    JSON_RECORD(FinishHordeAttackRequest);

    static FinishHordeAttackRequest CreateFrom(const SessionTrackingData& sessionData);

    int KilledZombies = 0;
    int KilledZombiesByPlayer = 0;
    int KilledZombiesByTrap = 0;
    int SurvivorsRescued = 0;
    int LostCampHp = 0;
    bool PlayerWasDetected = false;
    int StarRating = 0;
    bool CompanionUsed = false;
    int ConsumablesUsedAmount = 0;
    /// By item id: what was used or bought in the fight but could not be booked then.
    OrderedMap<std::string, int> ConsumedItemErrors;
    OrderedMap<std::string, int> PurchasedItemErrors;
    int MutationType = 0;
};

} // namespace Vantreel
