#pragma once

#include "metagame/items/PurchaseCost.h"
#include "network/errors/BackendErrorCode.h"
#include "network/errors/OperationErrors.h"

// What the `CheckIfCan...` tests answer. `RequestBusy` is the weakest code: any refusal that the client can see
// replaces it, while the busy flag goes on reporting the lock.

namespace Vantreel {

class BaseGameItem;

/// Whether an operation may be requested now.
template <class Code>
struct TryResult {
    /// A request that holds the operation's lock is under way.
    bool Busy = false;
    Code Result = Code::NoError;

    static TryResult ByLock(bool busy) { return {busy, busy ? Code::RequestBusy : Code::NoError}; }
    static TryResult Refused(Code code) { return {false, code}; }

    bool IsAllowed() const { return Result == Code::NoError; }
    /// Nothing but the lock has spoken against the operation so far.
    bool IsAllowedOrBusy() const { return IsAllowed() || Result == Code::RequestBusy; }
    std::string ToString() const { return EnumName(Result); }
};

/// The same for an operation that has a price.
template <class Code>
struct TryPricedResult : TryResult<Code> {
    TryPricedResult(TryResult<Code> result = {}) : TryResult<Code>(result) {}

    /// None when the test ended before it came to the price.
    std::optional<PurchaseCost> Costs;
};

/// The answer about an upgrade or a boost.
struct TryUpgradeResult : TryPricedResult<UpgradeItemError> {
    using TryPricedResult::TryPricedResult;

    /// When all builders are busy, the item whose upgrade ends soonest.
    Shared<BaseGameItem> BlockingUpgradingItem;
};

using TryPlaceResult = TryPricedResult<PlaceCampItemError>;
using TryQuickFinishResult = TryPricedResult<QuickFinishItemError>;
using TryPurchaseResult = TryPricedResult<PurchaseItemError>;
using TryGachaRequestResult = TryPricedResult<GachaRequestError>;

using TrySellResult = TryResult<SellCampItemError>;
using TryCancelUpgradeResult = TryResult<CancelUpgradeItemError>;
using TryConsumeItemResult = TryResult<ConsumeItemError>;
using TrySelectHeroResult = TryResult<SelectHeroError>;
using EmergencyCallResult = TryResult<EmergencyCallError>;
using TryUnlockCompanionResult = TryResult<UnlockCompanionError>;
using TryUseCompanionResult = TryResult<UseCompanionError>;
using TryRequestAvailableCompanionsResult = TryResult<BackendErrorCode>;
using TryCollectRewardResult = TryResult<CollectRewardError>;
using TryFriendResult = TryResult<FriendError>;
using TryKickResult = TryResult<FriendError>;
using TryAdminMessagesResult = TryResult<RequestAdminMessageError>;
using TryRequestProfileResult = TryResult<RequestProfileError>;
using TryChangePlayernameResult = TryResult<ChangePlayernameError>;

/// Receives an operation's outcome. It may always be empty.
template <class... Payload>
using ResultCallback = Callback<void(const Payload&...)>;

} // namespace Vantreel
