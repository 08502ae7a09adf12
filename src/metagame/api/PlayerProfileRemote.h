/*
 * Carries the calls of one PlayerProfile to the server, implementing both the connection and the
 * cheat interface over a reference to that profile, its one data member. A caller can ask a const
 * CheckIfCan method first and then start the operation, whose outcome arrives later through
 * callbacks. The private helpers at the end send a request and merge its answer before success is
 * reported, so the public methods need not repeat that order. ProfileLock ties profile-wide
 * requests together: they take it by name, and ProfileBusy tells whether it is held.
 */
#pragma once

#include "metagame/profile/IPlayerCheats.h"
#include "metagame/profile/IPlayerConnection.h"

namespace Vantreel {

// References are enough for both types in this header, so their full definitions are needed just
// where the methods are implemented.
class PlayerProfile;
class Request;

/// The paths, bodies and locks of a profile's requests, and the merging of their answers.
class PlayerProfileRemote final : public IPlayerConnection, public IPlayerCheats, public Trackable {
public:
    /// The sub-resource of the profile lock.
    static inline const std::string ProfileLock = "/playerProfiles";
    /// How often an operation is sent again after the server found it built from an outdated profile.
    static constexpr int MaxResends = 3;

    // Stores a reference and copies nothing, so the profile has to outlive this object. Explicit,
    // so that a profile does not silently turn into a connection.
    explicit PlayerProfileRemote(PlayerProfile& clientProfile) : ClientProfile(clientProfile) {}

    /// Owns this connection.
    PlayerProfile& ClientProfile;

    // Static because the lock is looked up by name in Request and does not belong to one instance.
    static bool ProfileBusy();

    // Does not bring ClientProfile up to date. A caller that goes on working with the profile
    // after success has to see to its reload.
    Shared<RestResponse<>> Reset(bool skipTutorial, ResultCallback<> onSuccess, ErrorResponseCallback onError) override;
    // Sends nothing and calls neither callback while the profile has no id or an earlier request
    // of this kind is still running. Callers must not wait for an answer.
    void RequestLastUpdate(ResponseCallback<LastUpdateResponse> onSuccess, ErrorResponseCallback onError) override;
    // Reflects the profile lock at the moment of the call; it neither takes nor reserves the lock.
    TryRequestProfileResult CheckIfCanRequestMyProfile() const override;
    // The state goes to onSuccess in either case. With `updateProfile` false it is not merged, so
    // a caller can inspect the server's state while ClientProfile stays as it is.
    Shared<RestResponse<>> RequestMyProfile(ResultCallback<PlayerState> onSuccess, ErrorResponseCallback onError,
                                            bool updateProfile) override;
    // Takes the same lock as RequestMyProfile but always merges the answer, and reports success
    // without handing out the state.
    Shared<RestResponse<>> RequestMyProfileWithEmergencyCalls(ResultCallback<> onSuccess,
                                                              ErrorResponseCallback onError) override;
    // Judges length and lock together. A length error wins over a busy lock, so an allowed result
    // means that both are in order.
    TryChangePlayernameResult CheckIfCanChangePlayername(const std::string& newName) const override;
    // Does not insist on a prior check: a name that is too long is shortened and sent. If nothing
    // is left after cleaning, onError runs before the method returns, and the result is null.
    Shared<RestResponse<>> RequestChangePlayerName(const std::string& newName, ResultCallback<> onSuccess,
                                                   ErrorResponseCallback onError) override;
    // The parameter is part of the interface; the answer is the same for every hero.
    TrySelectHeroResult CheckIfCanSelectHero(const PlayerHeroSetup& heroSetup) const override;
    // Merges the answered player state before onSuccess. Failures are sent with Silent, so telling
    // the player is up to onError.
    void SelectHero(const PlayerHeroSetup& heroSetup, ResultCallback<> onSuccess,
                    ErrorResponseCallback onError) override;

    TryRequestProfileResult CheckIfCanRequestPlayerProfileById(const std::string& profileId) const override;
    // For the player's own id this returns null and calls neither callback, so callers must sort
    // that case out beforehand. The answer goes to the caller alone and leaves ClientProfile
    // untouched.
    Shared<RestResponse<>> RequestPlayerProfileById(const std::string& profileId,
                                                    const ShallowPlayerProfileRequest& request,
                                                    ResultCallback<Shared<ShallowPlayerProfileResponse>> onSuccess,
                                                    ErrorResponseCallback onError, bool ignoreLock) override;
    // Writes the answer into `profileToUpdate` and not into ClientProfile. The profile must not be
    // null, and it is already patched when onSuccess runs.
    Shared<RestResponse<>> RequestCampLayout(Shared<ShallowPlayerProfileResponse> profileToUpdate,
                                             const std::string& playerId, const std::string& campLayoutId,
                                             ResultCallback<> onSuccess, ErrorResponseCallback onError) override;

    TryPurchaseResult CheckIfCanPurchaseInventoryItem(const PurchaseInventoryItemData& data) const override;
    // Failures arrive as a PurchaseItemError instead of the raw ErrorResponse, so callers can
    // branch on the reason for this operation. The check before it takes the same data object.
    void PurchaseInventoryItem(const PurchaseInventoryItemData& data, ResultCallback<> onSuccess,
                               ErrorCallback<PurchaseItemError> onError, bool defaultErrorHandling) override;
    TryUpgradeResult CheckIfCanUpgradeInventoryItem(const BaseGameItem& item) const override;
    // The check for this takes the item, while the call takes a separate data object; the caller
    // has to make both describe the same item.
    void UpgradeInventoryItem(const UpgradeInventoryItemData& data, ResultCallback<> onSuccess,
                              ErrorCallback<UpgradeItemError> onError, bool defaultErrorHandling) override;
    TryUpgradeResult CheckIfCanUpgradeGachaCard(const InventoryItem& item) const override;
    void UpgradeGachaCard(const InventoryItem& item, int maxPremium, ResultCallback<> onSuccess,
                          ErrorCallback<UpgradeItemError> onError, bool defaultErrorHandling) override;
    TryConsumeItemResult CheckIfCanConsumeInventoryItem(const BaseGameItem& item) const override;
    // Identifies the item by its config id, whereas the check wants the item itself.
    void ConsumeInventoryItem(const GameItemConfigIdentifier& configId, ResultCallback<> onSuccess,
                              ErrorCallback<ConsumeItemError> onError, bool defaultErrorHandling) override;
    TryQuickFinishResult CheckIfCanQuickFinishInventoryItem(const BaseGameItem& item) const override;
    // Has no `defaultErrorHandling` switch, unlike purchase, upgrade and consume above.
    void QuickFinishInventoryItem(const GameItemConfigIdentifier& configId, ResultCallback<> onSuccess,
                                  ErrorCallback<QuickFinishItemError> onError) override;

    TryPlaceResult CheckIfCanPlaceCampItem(const InventoryItem& item) const override;
    // Hands the transaction to the caller, as the boost, sell and cancel calls below do; the
    // inventory calls above report bare success.
    void PlaceCampItem(const PlaceCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                       ErrorCallback<PlaceCampItemError> onError) override;
    TryQuickFinishResult CheckIfCanQuickFinishCampItem(const CampItem& item) const override;
    void BoostCampItem(const UpgradeCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                       ErrorCallback<UpgradeCampItemError> onError) override;
    TrySellResult CheckIfCanSellCampItem(const SellCampItemData& data) const override;
    void SellCampItem(const SellCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                      ErrorCallback<SellCampItemError> onError) override;
    TryCancelUpgradeResult CheckIfCanCancelUpgradeCampItem(const SellCampItemData& data) const override;
    // Cancelling shares both its data type and its error type with SellCampItem, so a change to
    // either type affects both operations.
    void CancelBoostCampItem(const SellCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                             ErrorCallback<SellCampItemError> onError) override;
    // Reports failures as a plain ErrorResponse, unlike the other camp calls, which have an error
    // type of their own.
    void UpdateCampLayout(const std::string& campId, ResultCallback<> onSuccess,
                          ErrorResponseCallback onError) override;

    TryCollectRewardResult CheckIfCanCollectCampLevelReward(const std::string& rewardId) const override;
    // Delivers the rewards to the caller, while CollectReward below reports success without them.
    void CollectCampLevelReward(const std::string& rewardId, ResultCallback<ItemRewardResponse> onSuccess,
                                ErrorResponseCallback onError) override;
    TryCollectRewardResult CheckIfCanCollectReward(const std::string& rewardId) const override;
    void CollectReward(const std::string& rewardId, ResultCallback<> onSuccess, ErrorResponseCallback onError) override;
    TryGachaRequestResult CheckIfCanStartOpenGachaBox(const GameItemIdentifier& itemId) const override;
    void StartOpenGachaBox(const GameItemIdentifier& itemId, ResultCallback<> onSuccess,
                           ErrorResponseCallback onError) override;
    TryGachaRequestResult CheckIfCanFinishOpenGachaBox(const GameItemIdentifier& itemId) const override;
    void FinishOpenGachaBox(const GameItemIdentifier& itemId, ResultCallback<ItemRewardResponse> onSuccess,
                            ErrorResponseCallback onError) override;
    TryGachaRequestResult CheckIfCanInstantFinishOpenGachaBox(const GameItemIdentifier& itemId) const override;
    // The one call among those for gacha and bonus boxes that returns the response, so a caller
    // can hold on to the running request.
    Shared<RestResponse<>> InstantFinishOpenGachaBox(const GameItemIdentifier& itemId, int gems,
                                                     ResultCallback<ItemRewardResponse> onSuccess,
                                                     ErrorResponseCallback onError) override;
    TryGachaRequestResult CheckIfCanStartOpenBonusBox() const override;
    // Needs no item identifier, unlike the gacha box calls, and hands over the rewards in a single
    // step instead of a start and a finish.
    void StartOpenBonusBox(ResultCallback<ItemRewardResponse> onSuccess, ErrorResponseCallback onError) override;

    TryUseCompanionResult CheckIfCanUseCompanion(const std::string& fromPlayerId) const override;
    void UseCompanion(const std::string& heroCompanionId, int timesUsed, ResultCallback<> onSuccess,
                      ErrorResponseCallback onError) override;
    TryRequestAvailableCompanionsResult CheckIfCanRequestAvailableCompanions() const override;
    // Returns the check's kind of result directly, so the caller learns from the return value
    // whether the refresh could start, and from the callbacks how it ended.
    TryRequestAvailableCompanionsResult RefreshAvailableCompanions(Shared<AvailableCompanions> companions,
                                                                   ResultCallback<AvailableCompanions> onSuccess,
                                                                   ErrorResponseCallback onError) override;
    TryUnlockCompanionResult CheckIfCanInstantCompanionUnlock(const std::string& companionId) const override;
    void InstantCompanionUnlock(const std::string& companionId, ResultCallback<> onSuccess,
                                ErrorResponseCallback onError) override;

    // Has an error type of its own, while the two calls after it pass on the server's
    // ErrorResponse.
    void RevivePlayer(ResultCallback<> onSuccess, ErrorCallback<RevivePlayerError> onError) override;
    void RequestUnlockCompanionDuringActionSession(const std::string& fromPlayerId, int usedAmount,
                                                   ResultCallback<> onSuccess, ErrorResponseCallback onError) override;
    void RequestRebuyConsumableDuringActionSession(const std::string& consumableConfigId, int usedAmount,
                                                   ResultCallback<> onSuccess, ErrorResponseCallback onError) override;

    // The friend and island invitation checks down to CheckIfCanAcceptInviteToIsland share
    // TryFriendResult, so a new reason added to that type concerns each of them. Kick votes have
    // their own result type.
    TryFriendResult CheckIfCanFindPlayerByName(const std::string& name) const override;
    void FindPlayerByName(const std::string& name, ResultCallback<std::vector<Friend>> onSuccess,
                          ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanSendFriendRequest(const std::string& friendId) const override;
    void SendFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                           ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanAcceptFriendRequest(const std::string& friendId) const override;
    void AcceptFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                             ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanRejectFriendRequest(const std::string& inviteeId) const override;
    void RejectFriendRequest(const std::string& inviteeId, ResultCallback<> onSuccess,
                             ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanRevokeFriendRequest(const std::string& friendId) const override;
    void RevokeFriendRequest(const std::string& friendId, ResultCallback<> onSuccess,
                             ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanRemoveFriend(const std::string& friendId) const override;
    void RemoveFriend(const std::string& friendId, ResultCallback<> onSuccess, ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanRetrieveFriends() const override;
    void RetrieveFriends(ResultCallback<std::vector<Friend>> onSuccess, ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanRetrieveFriendRequests() const override;
    // Friends, requests and invites arrive as the same vector of Friend. The element type does not
    // tell them apart, so callers must keep the three lists separate.
    void RetrieveFriendRequests(ResultCallback<std::vector<Friend>> onSuccess, ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanRetrieveFriendInvites() const override;
    void RetrieveFriendInvites(ResultCallback<std::vector<Friend>> onSuccess, ErrorResponseCallback onError) override;

    TryFriendResult CheckIfCanRequestFriendInvitesToIsland() const override;
    // Delivers shared island states, not friends; an invitation is accepted by island id through
    // AcceptInviteToIsland.
    void RequestFriendInvitesToIsland(ResultCallback<std::vector<Shared<IslandState>>> onSuccess,
                                      ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanInviteFriendsToIsland() const override;
    void InviteFriendsToIsland(const std::vector<std::string>& friendIds, ResultCallback<> onSuccess,
                               ErrorResponseCallback onError) override;
    TryFriendResult CheckIfCanAcceptInviteToIsland(const std::string& islandId) const override;
    void AcceptInviteToIsland(const std::string& islandId, ResultCallback<> onSuccess,
                              ErrorResponseCallback onError) override;
    TryKickResult CheckIfCanKickVoteRequest(const std::string& playerIdToKick) const override;
    void RequestVoteKick(const std::string& playerIdToKick, bool voteKick, ResultCallback<> onSuccess,
                         ErrorResponseCallback onError) override;

    EmergencyCallResult CheckIfCanEmergencyCallStart(const std::string& id) const override;
    // The success callback receives the response itself, as SendForStateResponse provides it.
    // Cancelling and instant spawning do the same, while losing and winning deliver rewards.
    void EmergencyCallStart(const std::string& id, ResponseCallback<> onSuccess,
                            ErrorResponseCallback onError) override;
    EmergencyCallResult CheckIfCanEmergencyCallCancel(const std::string& id) const override;
    void EmergencyCallCancel(const std::string& id, ResponseCallback<> onSuccess,
                             ErrorResponseCallback onError) override;
    EmergencyCallResult CheckIfCanEmergencyCallLose(const std::string& id) const override;
    void EmergencyCallLose(const std::string& id, const SessionTrackingData& sessionData,
                           ResultCallback<ItemRewardResponse> onSuccess, ErrorResponseCallback onError) override;
    EmergencyCallResult CheckIfCanEmergencyCallWin(const std::string& id) const override;
    void EmergencyCallWin(const std::string& id, const SessionTrackingData& sessionData,
                          ResultCallback<ItemRewardResponse> onSuccess, ErrorResponseCallback onError) override;
    EmergencyCallResult CheckIfCanInstantEmergencyCallSpawn() const override;
    void InstantEmergencyCallSpawn(int gems, ResponseCallback<> onSuccess, ErrorResponseCallback onError) override;

    TryAdminMessagesResult CheckIfCanGetUnreadMessages() const override;
    void GetUnreadMessages(ResultCallback<std::vector<Message>> onSuccess, ErrorResponseCallback onError) override;
    // Has no check of its own, unlike GetUnreadMessages.
    void MarkMessageAsRead(const std::string& messageId, ResultCallback<> onSuccess,
                           ErrorResponseCallback onError) override;

    // `onFinish` runs after success, after failure and when the item is already at its maximum, so
    // it signals the end of the attempt and not that the level has changed.
    void CheatInceraseItemLevel(const GameItemConfigIdentifier& configId, ResultCallback<> onFinish,
                                int offset) override;
    // The amount is a difference to what the profile holds now, and no callback reports the
    // outcome.
    void CheatItemAmount(const GameItemConfigIdentifier& configId, int amountToAdd) override;
    Shared<RestResponse<>> CheatCurrency(int amount, ResultCallback<> onSuccess,
                                         ErrorResponseCallback onError) override;
    // Returns null without sending anything if the id is not valid. It takes no callbacks, so the
    // returned response is the caller's only handle.
    Shared<RestResponse<>> CheatCurrency(const GameItemConfigIdentifier& configId, int amount) override;
    void CheatUnlockItems(int unlockLevel, EItemType specificType, ResultCallback<> onSuccess) override;
    void CheatObtainGachaBox() override;
    // Expects the boxes as they were before the cheat: their pending notifications are cancelled,
    // and their item ids are used to find the updated boxes.
    void CheatReduceGachaBoxOpeningTimes(const std::vector<Shared<BoxItem>>& boxItems) override;
    void CheatResetBonusBox(ErrorResponseCallback onError) override;
    void CheatResetBonusBoxes(ErrorResponseCallback onError) override;
    void CheatResetEarnedRewardsCounter() override;
    void CheatResetLeaveCooldown(ErrorResponseCallback onError) override;
    // May concern another player, so the answer is not merged into ClientProfile.
    void CheatSetPlayerLastLoginDate(const std::string& playerId, int inactiveStage, ResultCallback<> onSuccess,
                                     ErrorResponseCallback onError) override;
    void CheatUnlockAllIslands() override;
    void CheatSetCounter(int counterIndex, int value) override;
    void CheatDecreaseShopCardSellingDayOffset() override;
    void CheatIncreaseShopCardSellingDayOffset() override;

private:
    // These send a request and merge its answer: a player state, an item transaction, a player state beside a
    // transaction or beside rewards, or an island state.
    Shared<RestResponse<>> SendForState(const Request& request, ResultCallback<> onSuccess,
                                        ErrorResponseCallback onError, bool showErrors);
    // Returns nothing, since the caller receives the response through onSuccess.
    void SendForStateResponse(const Request& request, ResponseCallback<> onSuccess, ErrorResponseCallback onError,
                              bool showErrors);
    void SendForTransaction(const Request& request, ResultCallback<ItemTransactionResponse> onSuccess,
                            ErrorResponseCallback onError);
    // For answers that hold a player state beside a transaction; SendForTransaction is for those
    // that are a bare transaction. Choosing the wrong one would parse the answer as the wrong
    // type.
    void ChangeInventoryItem(const Request& request, ResultCallback<> onSuccess, ErrorResponseCallback onError,
                             bool showErrors);
    Shared<RestResponse<>> SendForRewards(const Request& request, ResultCallback<ItemRewardResponse> onSuccess,
                                          ErrorResponseCallback onError, bool showErrors);
    // Static because it touches no profile: the answer goes into Island::Client().
    static void SendForIsland(const Request& request, ResultCallback<> onSuccess, ErrorResponseCallback onError);

    /// `send` builds its request from the profile as it is then, and sends it with the error callback that it is given.
    void ResendWhileOutdated(Callback<void(ErrorResponseCallback)> send, ErrorResponseCallback onError,
                             int resendsLeft = MaxResends);
};

} // namespace Vantreel
