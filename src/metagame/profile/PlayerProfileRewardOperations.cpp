/*
 * Carries the player's box, reward, companion and emergency call requests to the remote
 * connection. Most operations come as a pair: a check that asks the connection and may add tests
 * on local state, and a request that runs this check, sends only when it allows, and returns the
 * check's result either way. The caller thus learns of a refusal from the return value, while the
 * server's answer comes later through the callbacks. The emergency call operations differ in that
 * they pass the request on whatever their check says, and return the result for information.
 */
#include "metagame/profile/PlayerProfile.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/math/Math.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "metagame/profile/IPlayerConnection.h"
#include "network/errors/NetworkErrorUI.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

constexpr float SecondsPerMinute = 60;

// Adapts a callback that wants only the reward list to the full response. The callback is captured
// by copy, because the answer may arrive after the requesting method has returned.
ResultCallback<ItemRewardResponse> ReportRewards(ResultCallback<std::vector<GameItemReward>> onSuccess) {
    return [onSuccess](const ItemRewardResponse& response) { onSuccess(response.RewardItems); };
}

// The box must have a config. The caller in this class gets it from FindGachaBox, which returns no
// box without one.
int GemsToOpenNow(const BoxItem& box) {
    // A locked box has not begun to open, so it is priced for its whole opening time, adjusted for
    // server speed: 4 hours at speed 2 count as 2 hours, or 120 minutes. A box that is no longer
    // locked is priced for what remains.
    const TimeSpan timeLeft =
        box.IsLocked() ? TimeSpan::FromHours(box.Config()->HoursToOpen / MetaGameGlobalConfig::ServerGameSpeed)
                       : box.OpeningTimeLeft();
    // A started minute is charged in full, so 61 seconds count as 2 minutes and zero seconds as 0.
    const int minutes = Math::CeilToInt(static_cast<float>(timeLeft.TotalSeconds()) / SecondsPerMinute);
    return MonetizationConfig::Instance()->GetCostForMinutesForBoxItems(minutes);
}

// A failed spawn is shown as an ordinary error. Every other code goes to the session's handler for
// connection errors.
void ShowSpawnError(const Shared<ErrorResponse>& response) {
    const ErrorResult<BackendErrorCode> error(response);
    if (error.ErrorCode() == BackendErrorCode::EmergencyCallSpawningFailed) {
        NetworkErrorUI::DefaultErrorUI(error);
    } else {
        Session::Instance().ConnectionErrorHandler(error);
    }
}

} // namespace

TryGachaRequestResult PlayerProfile::CheckIfCanReqStartOpenBonusBox() const {
    return _RemotePlayerProfile->CheckIfCanStartOpenBonusBox();
}

// This overload without an item id opens the bonus box, and its rewards come with the answer to
// this one request.
TryGachaRequestResult PlayerProfile::RequestStartOpenGachaBox(ResultCallback<std::vector<GameItemReward>> onSuccess,
                                                              ErrorResponseCallback onError) {
    const TryGachaRequestResult result = CheckIfCanReqStartOpenBonusBox();
    if (result.IsAllowed()) {
        _RemotePlayerProfile->StartOpenBonusBox(ReportRewards(onSuccess), onError);
    }
    return result;
}

TryGachaRequestResult PlayerProfile::CheckIfCanReqStartOpenGachaBox(const GameItemIdentifier& itemId) const {
    return _RemotePlayerProfile->CheckIfCanStartOpenGachaBox(itemId);
}

// Starting brings no rewards, so the success callback takes no arguments. They are delivered by
// the finish request or the instant one.
TryGachaRequestResult PlayerProfile::RequestStartOpenGachaBox(const GameItemIdentifier& itemId,
                                                              ResultCallback<> onSuccess,
                                                              ErrorResponseCallback onError) {
    const TryGachaRequestResult result = CheckIfCanReqStartOpenGachaBox(itemId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->StartOpenGachaBox(itemId, onSuccess, onError);
    }
    return result;
}

TryGachaRequestResult PlayerProfile::CheckIfCanReqFinishOpenGachaBox(const GameItemIdentifier& itemId) const {
    return _RemotePlayerProfile->CheckIfCanFinishOpenGachaBox(itemId);
}

TryGachaRequestResult PlayerProfile::RequestFinishOpenGachaBox(const GameItemIdentifier& itemId,
                                                               ResultCallback<std::vector<GameItemReward>> onSuccess,
                                                               ErrorResponseCallback onError) {
    const TryGachaRequestResult result = CheckIfCanReqFinishOpenGachaBox(itemId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->FinishOpenGachaBox(itemId, ReportRewards(onSuccess), onError);
    }
    return result;
}

// The gems are the amount the caller offers to pay, not what the player owns. Ownership is tested
// separately through the costs.
TryGachaRequestResult PlayerProfile::CheckIfCanReqInstantFinishOpenGachaBox(const GameItemIdentifier& itemId,
                                                                            int gems) const {
    TryGachaRequestResult result = _RemotePlayerProfile->CheckIfCanInstantFinishOpenGachaBox(itemId);
    // A busy result goes on, so the price is still worked out and attached. Any other refusal
    // returns at once with its own reason.
    if (!result.IsAllowedOrBusy()) {
        return result;
    }
    // FindGachaBox knows only Slot boxes, so an Instant box ends up here as an invalid item.
    const auto box = FindGachaBox(itemId);
    if (!box) {
        result.Result = GachaRequestError::InvalidItem;
        return result;
    }
    const int price = GemsToOpenNow(*box);
    // The costs are attached before the tests below, so a caller can show the price even when the
    // answer is a refusal. The amount has to be added before the lists are made for this profile,
    // and affordability is asked last.
    PurchaseCost& costs = result.Costs.emplace();
    costs.AddAmount(MetaGameGlobalConfig::Instance()->Currencies.Gems->ConfigId, price);
    costs.MakeLists(*this);
    // Lacking the gems takes precedence over offering too few. With a price of 12, a player who
    // owns 5 gets NotAffordable, while one who owns 20 but offers 10 gets
    // InventoryItemNotEnoughPremiumCurrency.
    if (!costs.IsAffordable()) {
        result.Result = GachaRequestError::NotAffordable;
    } else if (gems < price) {
        result.Result = GachaRequestError::InventoryItemNotEnoughPremiumCurrency;
    }
    return result;
}

TryGachaRequestResult
PlayerProfile::RequestInstantFinishOpenGachaBox(const GameItemIdentifier& itemId, int gems,
                                                ResultCallback<std::vector<GameItemReward>> onSuccess,
                                                ErrorResponseCallback onError) {
    const TryGachaRequestResult result = CheckIfCanReqInstantFinishOpenGachaBox(itemId, gems);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->InstantFinishOpenGachaBox(itemId, gems, ReportRewards(onSuccess), onError);
    }
    return result;
}

TryCollectRewardResult PlayerProfile::CheckIfCanCollectCampLevelReward(const std::string& rewardId) const {
    TryCollectRewardResult result = _RemotePlayerProfile->CheckIfCanCollectCampLevelReward(rewardId);
    // The reward must be among those still to be collected, and an empty id never is.
    const bool isWaiting = !rewardId.empty() && std::ranges::count(CampLevelRewardsToCollect(), rewardId) > 0;
    // Only an allowed or busy result is replaced, so that a refusal from the connection keeps its
    // more exact reason.
    if (result.IsAllowedOrBusy() && !isWaiting) {
        result.Result = CollectRewardError::InvalidRewardId;
    }
    return result;
}

TryCollectRewardResult PlayerProfile::RequestCollectCampLevelReward(const std::string& rewardId,
                                                                    ResultCallback<ItemRewardResponse> onSuccess,
                                                                    ErrorResponseCallback onError) {
    const TryCollectRewardResult result = CheckIfCanCollectCampLevelReward(rewardId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->CollectCampLevelReward(rewardId, onSuccess, onError);
    }
    return result;
}

// Follows the same rule as the camp level rewards, but looks the id up among the collectible
// rewards in the client state.
TryCollectRewardResult PlayerProfile::CheckIfCanReqCollectReward(const std::string& rewardId) const {
    TryCollectRewardResult result = _RemotePlayerProfile->CheckIfCanCollectReward(rewardId);
    const bool isWaiting = !rewardId.empty() && ClientState.HasCollectibleReward(rewardId);
    if (result.IsAllowedOrBusy() && !isWaiting) {
        result.Result = CollectRewardError::InvalidRewardId;
    }
    return result;
}

TryCollectRewardResult PlayerProfile::RequestCollectReward(const std::string& rewardId, ResultCallback<> onSuccess,
                                                           ErrorResponseCallback onError) {
    const TryCollectRewardResult result = CheckIfCanReqCollectReward(rewardId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->CollectReward(rewardId, onSuccess, onError);
    }
    return result;
}

TryUnlockCompanionResult PlayerProfile::CheckIfCanReqInstantCompanionUnlock(const std::string& companionId) const {
    // The gems are tested before the connection is asked, so a player who is short gets
    // UnknownError whatever state the companion is in. Owning exactly the cost is enough.
    if (Gems() < MetaGameGlobalConfig::Instance()->CompanionInstantUnlockCost.Amount) {
        return TryUnlockCompanionResult::Refused(UnlockCompanionError::UnknownError);
    }
    TryUnlockCompanionResult result = _RemotePlayerProfile->CheckIfCanInstantCompanionUnlock(companionId);
    if (!result.IsAllowedOrBusy()) {
        return result;
    }
    // Only a companion on cooldown can be unlocked. One that is ready gives CompanionNotLocked,
    // and an unknown id gives CannotUseCompanion.
    if (const auto companion = FindCompanionForCompanionId(companionId)) {
        // Unlike the other tests, this one allows the request while the profile is busy.
        result.Result =
            companion->IsOnCooldown() ? UnlockCompanionError::NoError : UnlockCompanionError::CompanionNotLocked;
    } else {
        result.Result = UnlockCompanionError::CannotUseCompanion;
    }
    return result;
}

TryUnlockCompanionResult PlayerProfile::RequestInstantCompanionUnlock(const std::string& companionId,
                                                                      ResultCallback<Shared<PlayerHeroSetup>> onSuccess,
                                                                      ErrorResponseCallback onError) {
    const TryUnlockCompanionResult result = CheckIfCanReqInstantCompanionUnlock(companionId);
    if (result.IsAllowed()) {
        // The companion list is brought up to date before the caller is told, so that code run
        // from the callback sees the unlocked companion. The hero setup is read when the answer
        // arrives, not when the request is sent.
        const auto onUnlocked = [this, onSuccess] {
            _AvailableCompanions->Update(ClientState);
            onSuccess(HeroSetup());
        };
        _RemotePlayerProfile->InstantCompanionUnlock(companionId, {this, onUnlocked}, onError);
    }
    return result;
}

TryUseCompanionResult PlayerProfile::CheckIfCanReqUseCompanion(const std::string& fromPlayerId) const {
    return _RemotePlayerProfile->CheckIfCanUseCompanion(fromPlayerId);
}

TryUseCompanionResult PlayerProfile::RequestUseCompanion(const std::string& heroCompanionId, int timesUsed,
                                                         ResultCallback<> onSuccess, ErrorResponseCallback onError) {
    const TryUseCompanionResult result = CheckIfCanReqUseCompanion(heroCompanionId);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->UseCompanion(heroCompanionId, timesUsed, onSuccess, onError);
    }
    return result;
}

TryRequestAvailableCompanionsResult PlayerProfile::CheckIfCanRequestAvailableCompanions() const {
    return _RemotePlayerProfile->CheckIfCanRequestAvailableCompanions();
}

// No check is run here, since the connection returns the result itself. It is handed this
// profile's own companion list to refresh.
TryRequestAvailableCompanionsResult
PlayerProfile::RequestAvailableCompanions(ResultCallback<Vantreel::AvailableCompanions> onSuccess,
                                          ErrorResponseCallback onError) {
    return _RemotePlayerProfile->RefreshAvailableCompanions(_AvailableCompanions, onSuccess, onError);
}

// There is neither a check nor a result, so the caller learns the outcome through the callbacks
// alone.
void PlayerProfile::RequestUnlockCompanionDuringActionSession(const std::string& fromPlayerId, int usedAmount,
                                                              ResultCallback<> onSuccess,
                                                              ErrorResponseCallback onError) {
    _RemotePlayerProfile->RequestUnlockCompanionDuringActionSession(fromPlayerId, usedAmount, onSuccess, onError);
}

EmergencyCallResult PlayerProfile::CheckIfCanStartEmergencyCall(const std::string& id) const {
    return _RemotePlayerProfile->CheckIfCanEmergencyCallStart(id);
}

EmergencyCallResult PlayerProfile::StartEmergencyCall(const std::string& id, ResultCallback<> onSuccess) {
    // The result is taken before the request goes out, so it describes the state the call started
    // from.
    const EmergencyCallResult result = CheckIfCanStartEmergencyCall(id);
    // The response content is dropped, and no error callback is given.
    _RemotePlayerProfile->EmergencyCallStart(id, [onSuccess](const Shared<RestResponse<>>&) { onSuccess(); }, nullptr);
    return result;
}

EmergencyCallResult PlayerProfile::CheckIfCanWinEmergencyCall(const std::string& id) const {
    return _RemotePlayerProfile->CheckIfCanEmergencyCallWin(id);
}

EmergencyCallResult PlayerProfile::WinEmergencyCall(const std::string& id, const SessionTrackingData& sessionData,
                                                    ResultCallback<std::vector<GameItemReward>> onSuccess,
                                                    ErrorResponseCallback onError) {
    const EmergencyCallResult result = CheckIfCanWinEmergencyCall(id);
    _RemotePlayerProfile->EmergencyCallWin(id, sessionData, ReportRewards(onSuccess), onError);
    return result;
}

EmergencyCallResult PlayerProfile::CheckIfCanLoseEmergencyCall(const std::string& id) const {
    return _RemotePlayerProfile->CheckIfCanEmergencyCallLose(id);
}

// A lost call reports rewards in the same way as a won one, so callers must be ready for a list in
// both cases.
EmergencyCallResult PlayerProfile::LoseEmergencyCall(const std::string& id, const SessionTrackingData& sessionData,
                                                     ResultCallback<std::vector<GameItemReward>> onSuccess,
                                                     ErrorResponseCallback onError) {
    const EmergencyCallResult result = CheckIfCanLoseEmergencyCall(id);
    _RemotePlayerProfile->EmergencyCallLose(id, sessionData, ReportRewards(onSuccess), onError);
    return result;
}

EmergencyCallResult PlayerProfile::CheckIfCanCancelEmergencyCall(const std::string& id) const {
    return _RemotePlayerProfile->CheckIfCanEmergencyCallCancel(id);
}

// No callbacks are passed, so the returned check result is all the caller hears of it.
EmergencyCallResult PlayerProfile::CancelEmergencyCall(const std::string& id) {
    const EmergencyCallResult result = CheckIfCanCancelEmergencyCall(id);
    _RemotePlayerProfile->EmergencyCallCancel(id, nullptr, nullptr);
    return result;
}

EmergencyCallResult PlayerProfile::CheckIfCanSpawnEmergencyCallInstant(int gems) const {
    EmergencyCallResult result = _RemotePlayerProfile->CheckIfCanInstantEmergencyCallSpawn();
    // Too few gems overrides whatever the connection answered, even a busy result or another
    // refusal. Owning exactly the price is enough.
    if (Gems() < gems) {
        result.Result = EmergencyCallError::NotAffordable;
    }
    return result;
}

EmergencyCallResult PlayerProfile::SpawnEmergencyCallInstant() {
    // The price is read once, so the amount tested is also the amount sent.
    const int price = IslandConfig::ECInstantCost();
    const EmergencyCallResult result = CheckIfCanSpawnEmergencyCallInstant(price);
    _RemotePlayerProfile->InstantEmergencyCallSpawn(price, nullptr, &ShowSpawnError);
    return result;
}

} // namespace Vantreel
