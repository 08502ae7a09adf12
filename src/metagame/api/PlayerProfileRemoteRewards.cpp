/*
 * Collects rewards and opens boxes, passing what the server grants to the caller. Rewards are
 * collected under the profile's lock, while boxes lock the endpoint of their step, so each check
 * asks for the lock that its request takes. A gacha box is started, then finished or instantly
 * finished by a later request, and the local notification for its opening is scheduled or
 * cancelled along the way. The bonus box needs a single request.
 */
#include "metagame/api/PlayerProfileRemote.h"

#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Requests.h"
#include "metagame/api/Responses.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/notifications/LocalPushNotifications.h"

namespace Vantreel {

using namespace RemoteSupport;

namespace {

// The paths with their placeholder unfilled are also the keys for the lock checks. Each step has
// its own: while box "a" is being started, box "b" cannot be started, but it can be finished.
const std::string StartBoxPath = "/playerProfiles/startOpenGachaBox/{itemId}";
const std::string FinishBoxPath = "/playerProfiles/finishOpenGachaBox/{itemId}";
const std::string InstantFinishBoxPath = "/playerProfiles/instantlyFinishOpenGachaBox/{itemId}";
const std::string BonusBoxPath = "/playerProfiles/openBonusBox";

// Both kinds of reward use the profile's lock, so while one is being collected a second is
// refused, even if its id differs.
Request RewardRequest(std::string path, const std::string& rewardId) {
    return Request::Post(std::move(path))
        .AddSegment("rewardId", rewardId)
        .LockSubResource(PlayerProfileRemote::ProfileLock, Refused);
}

/// All boxes share the endpoint's lock.
Request BoxRequest(const std::string& path, const GameItemIdentifier& itemId) {
    return Request::Post(path).AddSegment("itemId", itemId.Id).LockEndpoint(Refused);
}

// An invalid id gives InvalidItem regardless of the lock; a valid one is held back only by a
// request to the same path.
TryGachaRequestResult CheckBox(const std::string& path, const GameItemIdentifier& itemId) {
    return ByLockUnless(!itemId.IsValid(), GachaRequestError::InvalidItem, Request::IsEndpointBusy(path));
}

} // namespace

TryCollectRewardResult PlayerProfileRemote::CheckIfCanCollectCampLevelReward(const std::string&) const {
    return TryCollectRewardResult::ByLock(ProfileBusy());
}

void PlayerProfileRemote::CollectCampLevelReward(const std::string& rewardId,
                                                 ResultCallback<ItemRewardResponse> onSuccess,
                                                 ErrorResponseCallback onError) {
    SendForRewards(RewardRequest("/playerProfiles/collectMyCampLevelReward/{rewardId}", rewardId), onSuccess, onError,
                   ShowErrors);
}

TryCollectRewardResult PlayerProfileRemote::CheckIfCanCollectReward(const std::string&) const {
    return TryCollectRewardResult::ByLock(ProfileBusy());
}

void PlayerProfileRemote::CollectReward(const std::string& rewardId, ResultCallback<> onSuccess,
                                        ErrorResponseCallback onError) {
    // The same handling as for camp level rewards, except that the caller learns only of the
    // success and not what was granted.
    SendForRewards(RewardRequest("/playerProfiles/collectMyReward/{rewardId}", rewardId), WithoutPayload(onSuccess),
                   onError, ShowErrors);
}

TryGachaRequestResult PlayerProfileRemote::CheckIfCanStartOpenGachaBox(const GameItemIdentifier& itemId) const {
    return CheckBox(StartBoxPath, itemId);
}

void PlayerProfileRemote::StartOpenGachaBox(const GameItemIdentifier& itemId, ResultCallback<> onSuccess,
                                            ErrorResponseCallback onError) {
    // The profile is updated first, so it already knows the started box when the notification is
    // scheduled and the caller is told.
    const auto onAnswer = [this, itemId, onSuccess](const PlayerState& state) {
        ClientProfile.UpdateFrom(state);
        // Searches the answer by item id. If the box is not listed, find returns the end, no
        // notification is scheduled, and the start still counts as a success.
        const auto box = std::ranges::find(state.GachaBoxItems, itemId, &BoxItem::ItemId);
        if (box != state.GachaBoxItems.end()) {
            LocalPushNotifications::ScheduleGachaBoxOpeningFinished(*box);
        }
        onSuccess();
    };
    Fetch<PlayerState>(BoxRequest(StartBoxPath, itemId), {this, onAnswer}, onError, ShowErrors);
}

TryGachaRequestResult PlayerProfileRemote::CheckIfCanFinishOpenGachaBox(const GameItemIdentifier& itemId) const {
    return CheckBox(FinishBoxPath, itemId);
}

void PlayerProfileRemote::FinishOpenGachaBox(const GameItemIdentifier& itemId,
                                             ResultCallback<ItemRewardResponse> onSuccess,
                                             ErrorResponseCallback onError) {
    SendForRewards(BoxRequest(FinishBoxPath, itemId), onSuccess, onError, ShowErrors);
}

TryGachaRequestResult PlayerProfileRemote::CheckIfCanInstantFinishOpenGachaBox(const GameItemIdentifier& itemId) const {
    return CheckBox(InstantFinishBoxPath, itemId);
}

Shared<RestResponse<>> PlayerProfileRemote::InstantFinishOpenGachaBox(const GameItemIdentifier& itemId, int gems,
                                                                      ResultCallback<ItemRewardResponse> onSuccess,
                                                                      ErrorResponseCallback onError) {
    // The answer no longer lists the box.
    const auto onOpened = [box = ClientProfile.FindGachaBox(itemId), onSuccess](const ItemRewardResponse& rewards) {
        if (box) {
            LocalPushNotifications::CancelGachaBoxOpeningFinished(box);
        }
        onSuccess(rewards);
    };
    // The gem count travels in the body. The running response is returned too, which the other box
    // methods do not do.
    return SendForRewards(BoxRequest(InstantFinishBoxPath, itemId).SetBody(InstantlyFinishOpenGachaBoxRequest{gems}),
                          onOpened, onError, ShowErrors);
}

TryGachaRequestResult PlayerProfileRemote::CheckIfCanStartOpenBonusBox() const {
    return TryGachaRequestResult::ByLock(Request::IsEndpointBusy(BonusBoxPath));
}

void PlayerProfileRemote::StartOpenBonusBox(ResultCallback<ItemRewardResponse> onSuccess,
                                            ErrorResponseCallback onError) {
    // There is no box id to send, so path and lock are both just the endpoint.
    SendForRewards(Request::Post(BonusBoxPath).LockEndpoint(Refused), onSuccess, onError, ShowErrors);
}

} // namespace Vantreel
