/*
 * Copies the tallies of a fight from its session data into a request body and binds that body to
 * JSON.
 */
#include "metagame/island/FinishHordeAttackRequest.h"

#include "engine/json/JsonBinding.h"
#include "platform/telemetry/SessionTrackingData.h"

namespace Vantreel {

// A new value needs an entry here as well as in CreateFrom: without the first it is absent from
// the JSON, and without the second it goes out with its default, such as 0.
JSON_MEMBERS(FinishHordeAttackRequest, json) {
    json.MEMBER(KilledZombies, "killedZombies");
    json.MEMBER(KilledZombiesByPlayer, "killedZombiesByPlayer");
    json.MEMBER(KilledZombiesByTrap, "killedZombiesByTrap");
    json.MEMBER(SurvivorsRescued, "survivorsRescued");
    json.MEMBER(LostCampHp, "lostCampHp");
    json.MEMBER(PlayerWasDetected, "playerWasDetected");
    json.MEMBER(StarRating, "starRating");
    json.MEMBER(CompanionUsed, "companionUsed");
    json.MEMBER(ConsumablesUsedAmount, "consumablesUsed");
    json.MEMBER(ConsumedItemErrors, "consumedItemErrors");
    json.MEMBER(PurchasedItemErrors, "purchasedItemErrors");
    json.MEMBER(MutationType, "mutationType");
}

FinishHordeAttackRequest FinishHordeAttackRequest::CreateFrom(const SessionTrackingData& sessionData) {
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // reordering there has to be repeated here.
    return {
        .KilledZombies = sessionData.KilledZombies,
        .KilledZombiesByPlayer = sessionData.KilledZombiesByPlayer,
        .KilledZombiesByTrap = sessionData.KilledZombiesByTrap,
        .SurvivorsRescued = sessionData.SurvivorsRescued,
        .LostCampHp = sessionData.LostCampHp,
        .PlayerWasDetected = sessionData.PlayerWasDetected,
        .StarRating = sessionData.StarRating,
        .CompanionUsed = sessionData.CompanionUsed,
        .ConsumablesUsedAmount = sessionData.ConsumablesUsedAmount,
        .ConsumedItemErrors = sessionData.ConsumedItemErrors,
        .PurchasedItemErrors = sessionData.PurchasedItemErrors,
        .MutationType = sessionData.MutationType,
    };
}

} // namespace Vantreel
