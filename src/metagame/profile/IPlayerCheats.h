/*
 * Declares an abstract set of operations that alter the items, currency, boxes, cooldowns and
 * counters of a profile. An implementation has to supply every operation, since all of them are
 * pure virtual. Only the two currency operations return a response handle; the others report
 * through callbacks or not at all.
 */
#pragma once

#include "metagame/items/ItemTypes.h"
#include "metagame/profile/OperationResults.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class BoxItem;

/// The server's development operations, which change a test player's profile outright.
class IPlayerCheats {
public:
    virtual ~IPlayerCheats() = default;

    /// `onFinish` runs whatever the outcome.
    virtual void CheatInceraseItemLevel(const GameItemConfigIdentifier& configId, ResultCallback<> onFinish,
                                        int offset) = 0;
    virtual void CheatItemAmount(const GameItemConfigIdentifier& configId, int amountToAdd) = 0;
    virtual Shared<RestResponse<>> CheatCurrency(int amount, ResultCallback<> onSuccess,
                                                 ErrorResponseCallback onError) = 0;
    // This overload takes no callbacks, so the returned response is all that the signature offers
    // for following the request.
    virtual Shared<RestResponse<>> CheatCurrency(const GameItemConfigIdentifier& configId, int amount) = 0;
    // There is a callback for success only; the signature has no way to report a failure.
    virtual void CheatUnlockItems(int unlockLevel, EItemType specificType, ResultCallback<> onSuccess) = 0;

    virtual void CheatObtainGachaBox() = 0;
    /// The notifications of `boxItems` are scheduled anew.
    virtual void CheatReduceGachaBoxOpeningTimes(const std::vector<Shared<BoxItem>>& boxItems) = 0;
    virtual void CheatResetBonusBox(ErrorResponseCallback onError) = 0;
    virtual void CheatResetBonusBoxes(ErrorResponseCallback onError) = 0;
    virtual void CheatResetEarnedRewardsCounter() = 0;

    virtual void CheatResetLeaveCooldown(ErrorResponseCallback onError) = 0;
    virtual void CheatSetPlayerLastLoginDate(const std::string& playerId, int inactiveStage, ResultCallback<> onSuccess,
                                             ErrorResponseCallback onError) = 0;
    virtual void CheatUnlockAllIslands() = 0;
    // The index is a plain integer and not a `CounterType`, so the compiler does not check that it
    // names a counter.
    virtual void CheatSetCounter(int counterIndex, int value) = 0;
    virtual void CheatDecreaseShopCardSellingDayOffset() = 0;
    virtual void CheatIncreaseShopCardSellingDayOffset() = 0;
};

} // namespace Vantreel
