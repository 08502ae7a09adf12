/*
 * Declares the abstract boundary between a player's profile and the server, mostly as pairs of a
 * const test and a request. A caller runs the test, reads the code and, where the operation has a
 * price, the costs from the result, and then sends the request with callbacks for success and
 * failure. The test's answer is a plain return value, while the outcome of a request arrives
 * through the callbacks, some of which carry a payload such as an item transaction or a reward.
 */
#pragma once

#include "metagame/items/GameItemIdentifier.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/OperationResults.h"
#include "network/errors/ErrorResult.h"

namespace Vantreel {

// These names appear only in references, shared pointers and callback signatures, for which a
// declaration is enough. A source file that reads a member of one of them has to include its
// header itself.
class AvailableCompanions;
class IslandState;
class PlayerHeroSetup;
class PlayerState;
class ShallowPlayerProfileResponse;
struct Friend;
struct ItemRewardResponse;
struct ItemTransactionResponse;
struct LastUpdateResponse;
struct Message;
struct SessionTrackingData;
struct ShallowPlayerProfileRequest;

/// The server's side of a `PlayerProfile`.
///
/// A test answers at once from the request locks and leaves the price to the profile. A request does not repeat its
/// test, and merges the answer before `onSuccess` runs. It gives no handle unless it went out at once.
class IPlayerConnection {
public:
    // The profile holds its connection as a `Shared<IPlayerConnection>`, so an implementation may
    // be destroyed through this base.
    virtual ~IPlayerConnection() = default;

    // The player's own profile.
    virtual Shared<RestResponse<>> Reset(bool skipTutorial, ResultCallback<> onSuccess,
                                         ErrorResponseCallback onError) = 0;
    /// Does nothing without a profile id, or while such a request is under way.
    virtual void RequestLastUpdate(ResponseCallback<LastUpdateResponse> onSuccess, ErrorResponseCallback onError) = 0;
    // `PlayerProfile::RequestCurrentProfile` sends its request without asking this test, so a
    // caller that wants to respect the lock has to ask it first.
    virtual TryRequestProfileResult CheckIfCanRequestMyProfile() const = 0;
    // The success callback receives the fetched state. `PlayerProfile::RequestCurrentProfile`
    // passes true for `updateProfile` and ignores that payload.
    virtual Shared<RestResponse<>> RequestMyProfile(ResultCallback<PlayerState> onSuccess,
                                                    ErrorResponseCallback onError, bool updateProfile) = 0;
    virtual Shared<RestResponse<>> RequestMyProfileWithEmergencyCalls(ResultCallback<> onSuccess,
                                                                      ErrorResponseCallback onError) = 0;
    // `PlayerProfile` forwards this test unchanged, so the rules for a valid name belong in the
    // implementation.
    virtual TryChangePlayernameResult CheckIfCanChangePlayername(const std::string& newName) const = 0;
    /// The name is cleaned and cut to length, and sent unless nothing is left of it.
    virtual Shared<RestResponse<>> RequestChangePlayerName(const std::string& newName, ResultCallback<> onSuccess,
                                                           ErrorResponseCallback onError) = 0;
    // Selecting a hero has no price, so the code and the busy flag are the whole answer.
    virtual TrySelectHeroResult CheckIfCanSelectHero(const PlayerHeroSetup& heroSetup) const = 0;
    virtual void SelectHero(const PlayerHeroSetup& heroSetup, ResultCallback<> onSuccess,
                            ErrorResponseCallback onError) = 0;

    // Other players' profiles.
    virtual TryRequestProfileResult CheckIfCanRequestPlayerProfileById(const std::string& profileId) const = 0;
    /// Does nothing for the player's own id.
    virtual Shared<RestResponse<>>
    RequestPlayerProfileById(const std::string& profileId, const ShallowPlayerProfileRequest& request,
                             ResultCallback<Shared<ShallowPlayerProfileResponse>> onSuccess,
                             ErrorResponseCallback onError, bool ignoreLock) = 0;
    // The caller hands over a shared profile and gets no payload back, so what it reads after
    // success is that same object. `RequestProfileForSession` makes it the camp profile before
    // calling this, which means that others can see it while the layout is still on its way.
    virtual Shared<RestResponse<>> RequestCampLayout(Shared<ShallowPlayerProfileResponse> profileToUpdate,
                                                     const std::string& playerId, const std::string& campLayoutId,
                                                     ResultCallback<> onSuccess, ErrorResponseCallback onError) = 0;

    // Inventory.
    virtual TryPurchaseResult CheckIfCanPurchaseInventoryItem(const PurchaseInventoryItemData& data) const = 0;
    // Failures are typed with `PurchaseItemError`, the enumeration that the test also answers
    // with, so one translation can serve refusals and failed requests alike.
    virtual void PurchaseInventoryItem(const PurchaseInventoryItemData& data, ResultCallback<> onSuccess,
                                       ErrorCallback<PurchaseItemError> onError, bool defaultErrorHandling) = 0;
    /// Also the test of a camp item's boost.
    virtual TryUpgradeResult CheckIfCanUpgradeInventoryItem(const BaseGameItem& item) const = 0;
    // The data holds both the configuration id and the shared item. Its gem limit is zero unless
    // the caller passes one, so no gems are agreed to by default.
    virtual void UpgradeInventoryItem(const UpgradeInventoryItemData& data, ResultCallback<> onSuccess,
                                      ErrorCallback<UpgradeItemError> onError, bool defaultErrorHandling) = 0;
    // The result type is that of the ordinary upgrade test, with room for a price and for a
    // blocking item.
    virtual TryUpgradeResult CheckIfCanUpgradeGachaCard(const InventoryItem& item) const = 0;
    // The gem limit is a separate argument here, not a member of a data struct as in
    // `UpgradeInventoryItem`.
    virtual void UpgradeGachaCard(const InventoryItem& item, int maxPremium, ResultCallback<> onSuccess,
                                  ErrorCallback<UpgradeItemError> onError, bool defaultErrorHandling) = 0;
    virtual TryConsumeItemResult CheckIfCanConsumeInventoryItem(const BaseGameItem& item) const = 0;
    // The test takes the item but the request takes a configuration id, so the id has to be that
    // of the item just tested.
    virtual void ConsumeInventoryItem(const GameItemConfigIdentifier& configId, ResultCallback<> onSuccess,
                                      ErrorCallback<ConsumeItemError> onError, bool defaultErrorHandling) = 0;
    // The price comes back in `Costs`, an optional that must be checked before it is read, since
    // an early refusal leaves it empty.
    virtual TryQuickFinishResult CheckIfCanQuickFinishInventoryItem(const BaseGameItem& item) const = 0;
    // Unlike a purchase or an upgrade, this request carries neither a gem limit nor a
    // `defaultErrorHandling` switch.
    virtual void QuickFinishInventoryItem(const GameItemConfigIdentifier& configId, ResultCallback<> onSuccess,
                                          ErrorCallback<QuickFinishItemError> onError) = 0;

    // The camp. Only the answer of a placement still has its item lists when the caller gets it.
    virtual TryPlaceResult CheckIfCanPlaceCampItem(const InventoryItem& item) const = 0;
    // The payload is passed by const reference, so a callback that needs the transaction after it
    // returns has to copy it.
    virtual void PlaceCampItem(const PlaceCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                               ErrorCallback<PlaceCampItemError> onError) = 0;
    // This test has no request of its own: finishing at once goes through `BoostCampItem` with
    // `IsInstantFinish` set.
    virtual TryQuickFinishResult CheckIfCanQuickFinishCampItem(const CampItem& item) const = 0;
    // One request serves both kinds of boost, told apart by `IsInstantFinish`. Failures are
    // `UpgradeCampItemError`, while the tests answer with `UpgradeItemError` or
    // `QuickFinishItemError`, so the codes of test and request are different types.
    virtual void BoostCampItem(const UpgradeCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                               ErrorCallback<UpgradeCampItemError> onError) = 0;
    // Test and request take the same `SellCampItemData`, so one struct built by the caller serves
    // both, and cancelling a boost uses it as well.
    virtual TrySellResult CheckIfCanSellCampItem(const SellCampItemData& data) const = 0;
    virtual void SellCampItem(const SellCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                              ErrorCallback<SellCampItemError> onError) = 0;
    // Refusals are `CancelUpgradeItemError`, whereas the cancelling request fails with
    // `SellCampItemError`; a caller that shows both has two enumerations to handle.
    virtual TryCancelUpgradeResult CheckIfCanCancelUpgradeCampItem(const SellCampItemData& data) const = 0;
    virtual void CancelBoostCampItem(const SellCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                                     ErrorCallback<SellCampItemError> onError) = 0;
    /// An empty camp succeeds at once.
    virtual void UpdateCampLayout(const std::string& campId, ResultCallback<> onSuccess,
                                  ErrorResponseCallback onError) = 0;

    // Rewards and boxes.
    virtual TryCollectRewardResult CheckIfCanCollectCampLevelReward(const std::string& rewardId) const = 0;
    // The callback receives the rewards themselves, while that of `CollectReward` learns only that
    // the request succeeded.
    virtual void CollectCampLevelReward(const std::string& rewardId, ResultCallback<ItemRewardResponse> onSuccess,
                                        ErrorResponseCallback onError) = 0;
    virtual TryCollectRewardResult CheckIfCanCollectReward(const std::string& rewardId) const = 0;
    virtual void CollectReward(const std::string& rewardId, ResultCallback<> onSuccess,
                               ErrorResponseCallback onError) = 0;
    // Starting, finishing and finishing instantly are separate steps with a test each, and all
    // three tests answer with the same priced type. Only the instant finish takes a number of gems
    // in its request.
    virtual TryGachaRequestResult CheckIfCanStartOpenGachaBox(const GameItemIdentifier& itemId) const = 0;
    // Starting brings no reward; the `ItemRewardResponse` comes with `FinishOpenGachaBox` or
    // `InstantFinishOpenGachaBox`.
    virtual void StartOpenGachaBox(const GameItemIdentifier& itemId, ResultCallback<> onSuccess,
                                   ErrorResponseCallback onError) = 0;
    virtual TryGachaRequestResult CheckIfCanFinishOpenGachaBox(const GameItemIdentifier& itemId) const = 0;
    virtual void FinishOpenGachaBox(const GameItemIdentifier& itemId, ResultCallback<ItemRewardResponse> onSuccess,
                                    ErrorResponseCallback onError) = 0;
    virtual TryGachaRequestResult CheckIfCanInstantFinishOpenGachaBox(const GameItemIdentifier& itemId) const = 0;
    // The number of gems must be settled before the call, for instance from the costs in the
    // test's result. Among the box requests this is the one that returns a handle.
    virtual Shared<RestResponse<>> InstantFinishOpenGachaBox(const GameItemIdentifier& itemId, int gems,
                                                             ResultCallback<ItemRewardResponse> onSuccess,
                                                             ErrorResponseCallback onError) = 0;
    virtual TryGachaRequestResult CheckIfCanStartOpenBonusBox() const = 0;
    // A bonus box has no separate finishing step: the answer to the start already carries the
    // rewards.
    virtual void StartOpenBonusBox(ResultCallback<ItemRewardResponse> onSuccess, ErrorResponseCallback onError) = 0;

    // Companions, which need an island.
    virtual TryUseCompanionResult CheckIfCanUseCompanion(const std::string& fromPlayerId) const = 0;
    // The request identifies the companion by `heroCompanionId`, where the test takes a
    // `fromPlayerId`.
    virtual void UseCompanion(const std::string& heroCompanionId, int timesUsed, ResultCallback<> onSuccess,
                              ErrorResponseCallback onError) = 0;
    virtual TryRequestAvailableCompanionsResult CheckIfCanRequestAvailableCompanions() const = 0;
    // Unlike the other requests, this one returns a test result, so a caller reads a refusal from
    // the return value and the list from `onSuccess`.
    virtual TryRequestAvailableCompanionsResult
    RefreshAvailableCompanions(Shared<AvailableCompanions> companions, ResultCallback<AvailableCompanions> onSuccess,
                               ErrorResponseCallback onError) = 0;
    // The result has no place for costs, so a caller that wants to show a price must get it
    // elsewhere.
    virtual TryUnlockCompanionResult CheckIfCanInstantCompanionUnlock(const std::string& companionId) const = 0;
    virtual void InstantCompanionUnlock(const std::string& companionId, ResultCallback<> onSuccess,
                                        ErrorResponseCallback onError) = 0;

    // Purchases during a fight.
    virtual void RevivePlayer(ResultCallback<> onSuccess, ErrorCallback<RevivePlayerError> onError) = 0;
    // Neither this request, nor the rebuy below, nor `RevivePlayer` has a `CheckIfCan...` partner
    // here, so a caller must be prepared to learn of a refusal through `onError`.
    virtual void RequestUnlockCompanionDuringActionSession(const std::string& fromPlayerId, int usedAmount,
                                                           ResultCallback<> onSuccess,
                                                           ErrorResponseCallback onError) = 0;
    virtual void RequestRebuyConsumableDuringActionSession(const std::string& consumableConfigId, int usedAmount,
                                                           ResultCallback<> onSuccess,
                                                           ErrorResponseCallback onError) = 0;

    // Friends.
    virtual TryFriendResult CheckIfCanFindPlayerByName(const std::string& name) const = 0;
    // The payload is a list, so a caller has to cope with no match and with several.
    virtual void FindPlayerByName(const std::string& name, ResultCallback<std::vector<Friend>> onSuccess,
                                  ErrorResponseCallback onError) = 0;
    // The friend tests, those for island invitations and the kick test all answer with
    // `FriendError`, so one translation of refusals covers them.
    virtual TryFriendResult CheckIfCanSendFriendRequest(const std::string& friendId) const = 0;
    virtual void SendFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                                   ErrorResponseCallback onError) = 0;
    virtual TryFriendResult CheckIfCanAcceptFriendRequest(const std::string& friendId) const = 0;
    virtual void AcceptFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                                     ErrorResponseCallback onError) = 0;
    virtual TryFriendResult CheckIfCanRejectFriendRequest(const std::string& inviteeId) const = 0;
    virtual void RejectFriendRequest(const std::string& inviteeId, ResultCallback<> onSuccess,
                                     ErrorResponseCallback onError) = 0;
    virtual TryFriendResult CheckIfCanRevokeFriendRequest(const std::string& friendId) const = 0;
    virtual void RevokeFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                                     ErrorResponseCallback onError) = 0;
    virtual TryFriendResult CheckIfCanRemoveFriend(const std::string& friendId) const = 0;
    virtual void RemoveFriend(const std::string& friendId, ResultCallback<> onSuccess,
                              ErrorResponseCallback onError) = 0;
    // Friends, requests and invites are three lists with a test and a request each. Their payloads
    // have the same type, so the compiler cannot notice when one list is used for another.
    virtual TryFriendResult CheckIfCanRetrieveFriends() const = 0;
    virtual void RetrieveFriends(ResultCallback<std::vector<Friend>> onSuccess, ErrorResponseCallback onError) = 0;
    virtual TryFriendResult CheckIfCanRetrieveFriendRequests() const = 0;
    virtual void RetrieveFriendRequests(ResultCallback<std::vector<Friend>> onSuccess,
                                        ErrorResponseCallback onError) = 0;
    virtual TryFriendResult CheckIfCanRetrieveFriendInvites() const = 0;
    virtual void RetrieveFriendInvites(ResultCallback<std::vector<Friend>> onSuccess,
                                       ErrorResponseCallback onError) = 0;

    // Invitations to islands, and votes to kick.
    virtual TryFriendResult CheckIfCanRequestFriendInvitesToIsland() const = 0;
    // The islands come as shared pointers, so a callback can keep single entries without copying
    // the states.
    virtual void RequestFriendInvitesToIsland(ResultCallback<std::vector<Shared<IslandState>>> onSuccess,
                                              ErrorResponseCallback onError) = 0;
    // The test takes no ids, so it speaks about inviting in general and not about a particular
    // friend in the list.
    virtual TryFriendResult CheckIfCanInviteFriendsToIsland() const = 0;
    virtual void InviteFriendsToIsland(const std::vector<std::string>& friendIds, ResultCallback<> onSuccess,
                                       ErrorResponseCallback onError) = 0;
    virtual TryFriendResult CheckIfCanAcceptInviteToIsland(const std::string& islandId) const = 0;
    virtual void AcceptInviteToIsland(const std::string& islandId, ResultCallback<> onSuccess,
                                      ErrorResponseCallback onError) = 0;
    virtual TryKickResult CheckIfCanKickVoteRequest(const std::string& playerIdToKick) const = 0;
    // The test is not told the value of `voteKick`, so its answer does not distinguish between the
    // two votes.
    virtual void RequestVoteKick(const std::string& playerIdToKick, bool voteKick, ResultCallback<> onSuccess,
                                 ErrorResponseCallback onError) = 0;

    // Emergency calls.
    virtual EmergencyCallResult CheckIfCanEmergencyCallStart(const std::string& id) const = 0;
    // The success callback is a `ResponseCallback`, which receives the response object and not the
    // bare payload, as `PlayerProfile::Poll` shows. Cancelling and instant spawning do the same,
    // while losing and winning use a `ResultCallback`.
    virtual void EmergencyCallStart(const std::string& id, ResponseCallback<> onSuccess,
                                    ErrorResponseCallback onError) = 0;
    virtual EmergencyCallResult CheckIfCanEmergencyCallCancel(const std::string& id) const = 0;
    virtual void EmergencyCallCancel(const std::string& id, ResponseCallback<> onSuccess,
                                     ErrorResponseCallback onError) = 0;
    virtual EmergencyCallResult CheckIfCanEmergencyCallLose(const std::string& id) const = 0;
    // Losing answers with an `ItemRewardResponse` just as winning does, so rewards have to be
    // handled after both outcomes.
    virtual void EmergencyCallLose(const std::string& id, const SessionTrackingData& sessionData,
                                   ResultCallback<ItemRewardResponse> onSuccess, ErrorResponseCallback onError) = 0;
    virtual EmergencyCallResult CheckIfCanEmergencyCallWin(const std::string& id) const = 0;
    virtual void EmergencyCallWin(const std::string& id, const SessionTrackingData& sessionData,
                                  ResultCallback<ItemRewardResponse> onSuccess, ErrorResponseCallback onError) = 0;
    // The result carries no costs although the request takes gems, so the amount has to come from
    // the caller.
    virtual EmergencyCallResult CheckIfCanInstantEmergencyCallSpawn() const = 0;
    virtual void InstantEmergencyCallSpawn(int gems, ResponseCallback<> onSuccess, ErrorResponseCallback onError) = 0;

    // The administrators' messages.
    virtual TryAdminMessagesResult CheckIfCanGetUnreadMessages() const = 0;
    virtual void GetUnreadMessages(ResultCallback<std::vector<Message>> onSuccess, ErrorResponseCallback onError) = 0;
    // Marking takes a single id, so a caller with several messages sends one request for each. It
    // has no test of its own.
    virtual void MarkMessageAsRead(const std::string& messageId, ResultCallback<> onSuccess,
                                   ErrorResponseCallback onError) = 0;
};

} // namespace Vantreel
