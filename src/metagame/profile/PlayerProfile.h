#pragma once

#include "metagame/items/BoxItem.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/OperationResults.h"
#include "metagame/profile/PlayerProfileInterface.h"
#include "metagame/profile/PlayerState.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class IPlayerCheats;
class IPlayerConnection;
class IslandConfig;
class IslandMissionConfig;
class IslandState;
class ShallowPlayerProfileResponse;
class ShopItem;
struct Friend;
struct GameMainParameters;
struct ItemRewardResponse;
struct Message;
struct ServerPlayerUpdateEvent;
struct SessionTrackingData;
struct ShallowPlayerProfileRequest;

/// The client's copy of a player's state on the server, with the operations that change it.
///
/// Most operations are a pair. `CheckIfCan...` answers from the client's state alone, so screens may ask every frame.
/// `Request...` runs that test, gives its result, and sends only if it allows, or if a budget of gems can buy what is
/// missing. A refused request calls no callback. When `onSuccess` runs, the answer has been merged and the lock is
/// free.
class PlayerProfile final : public PlayerProfileInterface, public Trackable {
public:
    /// The server has announced a change of another player, and this is the new profile.
    struct PlayerOnIslandChangedSignal {
        Shared<ShallowPlayerProfileResponse> ShallowPlayerProfile;
        std::string PlayerProfileId;
    };

    using ItemErrorCallback = ResultCallback<BaseGameItem::EItemRequestError>;

    /// The savegame's count of the tutorial's free quick finishes.
    static inline const std::string KeyFreeInstantBoostsUsed = "FreeBoostsUsed";

    explicit PlayerProfile(PlayerState playerState = {});
    PlayerProfile(const PlayerProfile&) = delete;

    /// The local player: invalid until the session has started, and a new one after every application restart.
    static PlayerProfile& Client();
    /// Whose camp is shown or played: the local player's unless another has been set.
    static PlayerProfileInterface& Camp();
    static void SetCampProfile(Shared<PlayerProfileInterface> profile);

    PlayerState ClientState;

    // What the player has been shown, kept in the server savegame. None until the first merge after that has loaded.
    std::optional<OrderedMap<std::string, int>> ConfirmedInventoryItemLevels;
    std::optional<std::vector<std::string>> ConfirmedInventoryItems;
    std::optional<std::vector<std::string>> DiscoveredZombieTypes;
    std::optional<std::vector<std::string>> KnownBoxItems;

    void InitItemDiscovery();
    void InitKnownBoxItems();
    void SaveConfirmedInventoryItemLevels() const;
    void SaveConfirmedInventoryItems() const;
    void SaveConfirmedZombietypes() const;

    // Identity and standing

    bool IsValid() const { return ClientState.IsValid(); }
    const std::string& Id() const { return ClientState.Id; }
    /// The signed-in account's id until the first state has arrived.
    std::string PlayerProfileId() const;
    /// Empty before the sign-in. After a change of account it differs from `Id` until the next merge.
    static std::string SignedInProfileId();
    const std::string& Name() const override { return ClientState.Name; }
    /// Empty unless the account is linked to the platform's game service.
    static std::string GameCenterId();
    static bool IsConnectedWithGamcenter() { return !GameCenterId().empty(); }

    int CampLevel() const override { return ClientState.CampLevel; }
    float GetPlayerPower() const override { return ClientState.PlayerPower; }
    float PlayerDifficultyMatchingRate() const { return ClientState.PlayerDifficultyMatchingRate; }
    int KilledZombies() const { return ClientState.KilledZombies; }
    bool HasPremiumMode() const { return ClientState.IsPremiumUser; }
    const std::vector<Shared<GameEvent>>& Events() const { return ClientState.Events; }
    const std::vector<std::string>& Friends() const { return ClientState.Friends; }
    const std::vector<std::string>& FriendRequests() const { return ClientState.FriendRequests; }

    // The three stages of any player's absence.
    static bool IsPlayerInactive(DateTime lastOnline);
    static bool IsPlayerPaused(DateTime lastOnline);
    static bool IsPlayerChurned(DateTime lastOnline);

    /// True once for each welcome-back reward that the server grants.
    bool CheckForWelcomeBackBonus() const;

    // Items

    const std::vector<Shared<InventoryItem>>& InventoryItems() const { return ClientState.InventoryItems(); }
    Shared<InventoryItem> FindInventoryItem(const GameItemConfigIdentifier& configId) const override;
    Shared<InventoryItem> FindInventoryItem(const GameItemIdentifier& itemId) const override;
    Shared<InventoryItem> FindInventoryItem(Ref<BaseGameItemConfig> itemConfig) const;
    Shared<InventoryItem> GetInventoryItem(const GameItemConfigIdentifier& configId) const {
        return FindInventoryItem(configId);
    }
    Shared<InventoryItem> GetInventoryItem(const GameItemIdentifier& itemId) const { return FindInventoryItem(itemId); }
    std::vector<Shared<InventoryItem>> FindAllInventoryItems(Callback<bool(const InventoryItem&)> predicate) const;

    // 0 when there is no such item.
    int GetCurrency(Ref<GameItemConfig> itemConfig) const;
    int GetCurrency(const GameItemConfigIdentifier& currId) const;
    int GetCurrency(const GameItemIdentifier& currId) const;
    int GetCurrency(const Shared<InventoryItem>& item) const;

    int UpgradableGachaCards() const;
    int UnconfirmedShipUpgrades() const;
    int GetAvailableWorkerCountFor(EWorkerType type) const { return ClientState.GetAvailableWorkerCountFor(type); }

    const std::vector<Shared<CampItem>>& CampItems() const override { return ClientState.CampItems(); }
    int CampItemCount() const { return ClientState.CampItemCount(); }
    Shared<CampItem> FindCampItem(const GameItemIdentifier& itemId) const override {
        return ClientState.FindCampItem(itemId);
    }
    int FindPlacedAmountOfCampItem(std::string_view campId, std::string_view configId) const;

    // Heroes and power

    GameItemConfigIdentifier SelectedHeroId() const override { return ClientState.SelectedHeroId; }
    Shared<PlayerHeroSetup> HeroSetup() const { return ClientState.FindHeroSetup(ClientState.SelectedHeroId); }
    /// The selected hero's companion, if it has one; a blank one while no hero is selected.
    Shared<PlayerHeroSetup::CompanionSetup> SelectedCompanion() const;
    Vantreel::AvailableCompanions& AvailableCompanions() const { return *_AvailableCompanions; }
    std::optional<AvailableCompanion> FindCompanionFromPlayer(std::string_view fromPlayerId) const;
    std::optional<AvailableCompanion> FindCompanionForCompanionId(std::string_view companionId) const;

    static int GetBasePowerRatingForItem(int level, ERarityType rarityType);
    static float GetWeaknessFactor(Ref<IslandMissionConfig> missionConfig, Ref<GameItemConfig> itemConfig);
    /// Of the camp that is played, against the level's horde.
    static int GetCampPowerRating();

    // Boxes and rewards

    /// Those that open in a slot.
    std::vector<Shared<BoxItem>> GachaBoxItems() const;
    std::vector<Shared<BoxItem>> InstantOpeningGachaBoxItems() const;
    /// Among the slot boxes.
    Shared<BoxItem> FindGachaBox(const GameItemIdentifier& itemId) const;
    bool HasLockedBox() const;
    bool CanOpenGachaBox() const { return GetAvailableWorkerCountFor(EWorkerType::BoxOpening) > 0; }
    bool HasMissedOpeningNextGachaBox() const { return CanOpenGachaBox() && HasLockedBox(); }
    int GetCurrentBoxLevel() const;
    int GetCurrentBoxLevel(const GameItemReward& boxReward) const;
    const std::vector<std::string>& CampLevelRewardsToCollect() const { return ClientState.CampLevelRewardsToCollect; }
    bool HasUncollectedCampLevelRewards() const { return !CampLevelRewardsToCollect().empty(); }
    int NumHordeRewardsEarnedToday() const { return ClientState.NumHordeRewardsEarnedToday; }

    // Islands

    static bool ShowCampLevels();
    /// 1 on an island that the player has not played.
    int GetCampLevelOfIsland(Ref<IslandConfig> islandConfig) const;
    float IslandGoalProgress() const { return ClientState.IslandGoalProgress; }
    DateTime LastIslandLeaveTimestamp() const { return ClientState.LastIslandLeaveTimestamp; }
    bool HasFinishedIsland(std::string_view islandConfigId) const {
        return ClientState.HasFinishedIsland(islandConfigId);
    }
    bool IsIslandFinished(std::string_view islandConfigId) const;
    bool IsIslandFinished(Ref<IslandConfig> islandConfig) const;
    int GetNumberOfFinishedIslands() const { return ClientState.GetNumberOfFinishedIslands(); }
    /// 1 away from the map.
    static int GetNumberOfIslands();
    bool HasFinishedAllIslands() const { return ClientState.HasFinishedAllIslands(); }
    bool WillHaveFinishedAllIslands(std::string_view islandConfigId) const;
    const std::vector<PlayerState::EmergencyCall>& EmergencyCalls() const { return ClientState.EmergencyCalls; }
    DateTime NextEmergencyCallDate() const;

    // The shop

    int GetShopPurchaseAmountFor(const std::string& shopItemConfigId) const;
    bool HasPurchasedCardWithId(const std::string& id) const { return GetShopPurchaseAmountFor(id) > 0; }
    bool HasPurchasedFreeItemWithId(const std::string& id) const;
    std::optional<DateTime> GetStartTimeForOfferFor(const std::string& shopItemConfigId) const;
    Shared<ShopItem> GetTimelimitedOfferShortestAlive() const;
    int CheatShopCardSellingDayOffset() const { return ClientState.CheatShopCardSellingDayOffset; }

    // Merging. Each of these ends with `PlayerStateChangedEvent`.

    void UpdateFrom(const PlayerState& playerState);
    /// Empties the answer's two item lists.
    void UpdateFrom(ItemTransactionResponse& itemTransactionResponse);
    void UpdateFrom(Shared<PlayerHeroSetup> heroSetup);
    void LinkToConfig();
    /// Merges a JSON text, unless it is the one that was merged last.
    void Client_UpdatePlayerState(const std::string& jsonPlayerProfile);

    std::string Serialize() const;
    static Shared<PlayerProfile> DeserializeNew(std::string_view json);

    // Refreshing

    void SetRemoteProfile(Shared<IPlayerConnection> playerConnection);

    Shared<RestResponse<>> RequestCurrentProfile(ResultCallback<> onSuccess = {}, ErrorResponseCallback onError = {});
    /// Also lets the server spawn the emergency calls that are due.
    Shared<RestResponse<>> RequestCurrentProfileWithEmergencyCalls(ResultCallback<> onSuccess = {},
                                                                   ErrorResponseCallback onError = {});
    static PlayerProfile& GetProfileFromServer();
    /// Fetches the profile if the server has a later one.
    void Poll(ResultCallback<bool> onSuccessWithChange = {}, ErrorResponseCallback onError = {});
    /// Makes the next poll fetch the profile.
    void SetDirty() { ClientState.UpdatedAt = DateTime(); }
    /// For every frame: fetches the profile when a job has ended by the clock, at most once a second.
    void RequestCurrentProfileIfNeeded();
    /// Does nothing while an earlier refresh of these two is under way.
    void RequestCurrentProfileForce();
    bool Client_NeedsUpdate(DateTime currentTime) const;

    TryChangePlayernameResult CheckIfCanChangePlayername(const std::string& newName) const;
    Shared<RestResponse<>> RequestChangePlayerName(const std::string& newName, ResultCallback<> onSuccess = {},
                                                   ErrorResponseCallback onError = {});

    // Other players

    TryRequestProfileResult CheckIfCanRequestPlayerProfile(const std::string& profileId) const;
    Shared<RestResponse<>> RequestPlayerProfile(const std::string& profileId,
                                                const ShallowPlayerProfileRequest& request,
                                                ResultCallback<Shared<ShallowPlayerProfileResponse>> onSuccess,
                                                ErrorResponseCallback onError, bool ignoreLock);
    /// Without any items.
    Shared<RestResponse<>> RequestPlayerProfile(const std::string& profileId,
                                                ResultCallback<Shared<ShallowPlayerProfileResponse>> onSuccess = {},
                                                ErrorResponseCallback onError = {});
    /// Fetches the camp that a level is played in and makes it `Camp`. After `Busy` nothing was sent and the caller
    /// must ask again; after any other result one of the callbacks runs.
    TryRequestProfileResult RequestProfileForSession(const GameMainParameters& param, const std::string& campPlayerId,
                                                     ResultCallback<> onSuccess = {}, ResultCallback<> onError = {});
    /// Empty unless that player's public profile is cached.
    static std::string TryGetPlayerNameIfAlreadyRequested(const std::string& playerProfileId);
    TryRequestProfileResult RequestPlayerNameById(const std::string& playerProfileId,
                                                  ResultCallback<std::string> onSuccess = {},
                                                  ErrorResponseCallback onError = {});

    // Camp operations

    TryPlaceResult CheckIfCanReqPlaceCampItem(const PlaceCampItemData& data) const;
    TryPlaceResult RequestPlaceCampItem(const PlaceCampItemData& data,
                                        ResultCallback<ItemTransactionResponse> onSuccess = {},
                                        ResultCallback<PlaceCampItemError> onError = {});
    TryUpgradeResult CheckIfCanReqBoostCampItem(const Shared<CampItem>& item) const;
    TryUpgradeResult RequestBoostCampItem(const UpgradeCampItemData& data,
                                          ResultCallback<ItemTransactionResponse> onSuccess = {},
                                          ResultCallback<UpgradeCampItemError> onError = {});
    TryQuickFinishResult CheckIfCanReqQuickFinishCampItem(const Shared<CampItem>& item) const;
    TryQuickFinishResult RequestQuickFinishCampItem(const Shared<CampItem>& item, ResultCallback<> onSuccess = {},
                                                    ResultCallback<UpgradeCampItemError> onError = {});
    TrySellResult CheckIfCanReqSellCampItem(const SellCampItemData& data) const;
    TrySellResult RequestSellCampItem(const SellCampItemData& data,
                                      ResultCallback<ItemTransactionResponse> onSuccess = {},
                                      ResultCallback<SellCampItemError> onError = {});
    TryCancelUpgradeResult CheckIfCanReqCancelUpgradeCampItem(const SellCampItemData& data) const;
    TryCancelUpgradeResult RequestCancelBoostCampItem(const SellCampItemData& data,
                                                      ResultCallback<ItemTransactionResponse> onSuccess = {},
                                                      ResultCallback<SellCampItemError> onError = {});
    /// Saves where the items of the loaded camp stand. On a visit to another camp it succeeds at once.
    void RequestUpdateCampLayout(ResultCallback<> onSuccess = {}, ErrorResponseCallback onError = {});

    // Inventory operations

    TryConsumeItemResult CheckIfCanReqConsumeInventoryItem(const Shared<InventoryItem>& item) const;
    TryConsumeItemResult RequestConsumeInventoryItem(const GameItemConfigIdentifier& configId,
                                                     ResultCallback<> onSuccess = {}, ItemErrorCallback onError = {},
                                                     bool defaultErrorHandling = true);
    TryPurchaseResult CheckIfCanReqPurchaseConsumableItem(const PurchaseInventoryItemData& data) const;
    /// Any refusal reaches `onError` at once, as `NotEnoughResources`.
    TryPurchaseResult RequestPurchaseConsumableItem(const PurchaseInventoryItemData& data,
                                                    ResultCallback<> onSuccess = {}, ItemErrorCallback onError = {},
                                                    bool defaultErrorHandling = true);
    TryUpgradeResult CheckIfCanReqUpgradeInventoryItem(const Shared<InventoryItem>& item) const;
    TryUpgradeResult RequestUpgradeInventoryItem(const UpgradeInventoryItemData& data, ResultCallback<> onSuccess = {},
                                                 ResultCallback<UpgradeItemError> onError = {});
    TryQuickFinishResult CheckIfCanReqQuickFinishInventoryItem(const Shared<InventoryItem>& item) const;
    TryQuickFinishResult RequestQuickFinishInventoryItem(const GameItemConfigIdentifier& configId,
                                                         ResultCallback<> onSuccess = {},
                                                         ResultCallback<QuickFinishItemError> onError = {});
    TryUpgradeResult CheckIfCanReqUpgradeGachaCard(const Shared<InventoryItem>& item) const;
    TryUpgradeResult RequestUpgradeGachaCard(const Shared<InventoryItem>& item,
                                             int maxPremiumCurrencyForMissingResources, ResultCallback<> onSuccess = {},
                                             ResultCallback<UpgradeItemError> onError = {});
    TrySelectHeroResult CheckIfCanUpdateHeroSetup(const PlayerHeroSetup& heroSetup) const;
    TrySelectHeroResult RequestUpdateHeroSetup(const PlayerHeroSetup& heroSetup, ResultCallback<> onSuccess = {},
                                               ErrorResponseCallback onError = {});
    void RequestRevivePlayer(ResultCallback<> onSuccess = {}, ResultCallback<RevivePlayerError> onError = {});
    void RequestRebuyConsumableDuringActionSession(const std::string& consumableConfigId, int usedAmount,
                                                   ResultCallback<> onSuccess = {}, ErrorResponseCallback onError = {});

    // Box and reward operations

    TryGachaRequestResult CheckIfCanReqStartOpenBonusBox() const;
    /// Opens the bonus box.
    TryGachaRequestResult RequestStartOpenGachaBox(ResultCallback<std::vector<GameItemReward>> onSuccess = {},
                                                   ErrorResponseCallback onError = {});
    TryGachaRequestResult CheckIfCanReqStartOpenGachaBox(const GameItemIdentifier& itemId) const;
    TryGachaRequestResult RequestStartOpenGachaBox(const GameItemIdentifier& itemId, ResultCallback<> onSuccess = {},
                                                   ErrorResponseCallback onError = {});
    TryGachaRequestResult CheckIfCanReqFinishOpenGachaBox(const GameItemIdentifier& itemId) const;
    TryGachaRequestResult RequestFinishOpenGachaBox(const GameItemIdentifier& itemId,
                                                    ResultCallback<std::vector<GameItemReward>> onSuccess = {},
                                                    ErrorResponseCallback onError = {});
    /// `gems` is the most that the player agrees to pay.
    TryGachaRequestResult CheckIfCanReqInstantFinishOpenGachaBox(const GameItemIdentifier& itemId, int gems) const;
    TryGachaRequestResult RequestInstantFinishOpenGachaBox(const GameItemIdentifier& itemId, int gems,
                                                           ResultCallback<std::vector<GameItemReward>> onSuccess = {},
                                                           ErrorResponseCallback onError = {});
    TryCollectRewardResult CheckIfCanCollectCampLevelReward(const std::string& rewardId) const;
    TryCollectRewardResult RequestCollectCampLevelReward(const std::string& rewardId,
                                                         ResultCallback<ItemRewardResponse> onSuccess = {},
                                                         ErrorResponseCallback onError = {});
    TryCollectRewardResult CheckIfCanReqCollectReward(const std::string& rewardId) const;
    TryCollectRewardResult RequestCollectReward(const std::string& rewardId, ResultCallback<> onSuccess = {},
                                                ErrorResponseCallback onError = {});

    // Companion operations

    TryUnlockCompanionResult CheckIfCanReqInstantCompanionUnlock(const std::string& companionId) const;
    TryUnlockCompanionResult RequestInstantCompanionUnlock(const std::string& companionId,
                                                           ResultCallback<Shared<PlayerHeroSetup>> onSuccess = {},
                                                           ErrorResponseCallback onError = {});
    TryUseCompanionResult CheckIfCanReqUseCompanion(const std::string& fromPlayerId) const;
    TryUseCompanionResult RequestUseCompanion(const std::string& heroCompanionId, int timesUsed,
                                              ResultCallback<> onSuccess = {}, ErrorResponseCallback onError = {});
    TryRequestAvailableCompanionsResult CheckIfCanRequestAvailableCompanions() const;
    /// Waits for a busy profile. Without an island it empties the list and fails.
    TryRequestAvailableCompanionsResult
    RequestAvailableCompanions(ResultCallback<Vantreel::AvailableCompanions> onSuccess = {},
                               ErrorResponseCallback onError = {});
    void RequestUnlockCompanionDuringActionSession(const std::string& fromPlayerId, int usedAmount,
                                                   ResultCallback<> onSuccess = {}, ErrorResponseCallback onError = {});

    // Emergency calls, which are sent whatever their test says

    EmergencyCallResult CheckIfCanStartEmergencyCall(const std::string& id) const;
    EmergencyCallResult StartEmergencyCall(const std::string& id, ResultCallback<> onSuccess = {});
    EmergencyCallResult CheckIfCanWinEmergencyCall(const std::string& id) const;
    EmergencyCallResult WinEmergencyCall(const std::string& id, const SessionTrackingData& sessionData,
                                         ResultCallback<std::vector<GameItemReward>> onSuccess = {},
                                         ErrorResponseCallback onError = {});
    EmergencyCallResult CheckIfCanLoseEmergencyCall(const std::string& id) const;
    EmergencyCallResult LoseEmergencyCall(const std::string& id, const SessionTrackingData& sessionData,
                                          ResultCallback<std::vector<GameItemReward>> onSuccess = {},
                                          ErrorResponseCallback onError = {});
    EmergencyCallResult CheckIfCanCancelEmergencyCall(const std::string& id) const;
    EmergencyCallResult CancelEmergencyCall(const std::string& id);
    EmergencyCallResult CheckIfCanSpawnEmergencyCallInstant(int gems) const;
    EmergencyCallResult SpawnEmergencyCallInstant();

    // Social operations

    TryFriendResult CheckIfCanRequestFindPlayerByName(const std::string& name) const;
    TryFriendResult RequestFindPlayerByName(const std::string& name, ResultCallback<std::vector<Friend>> onSuccess = {},
                                            ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanRetrieveFriendsReq() const;
    TryFriendResult RequestRetrieveFriends(ResultCallback<std::vector<Friend>> onSuccess = {},
                                           ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanRetrieveFriendInvitesReq() const;
    TryFriendResult RequestRetrieveFriendInvites(ResultCallback<std::vector<Friend>> onSuccess = {},
                                                 ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanRetrieveFriendRequestsReq() const;
    TryFriendResult RequestRetrieveFriendRequests(ResultCallback<std::vector<Friend>> onSuccess = {},
                                                  ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanReqFriendship(const std::string& friendId) const;
    TryFriendResult RequestFriendship(const std::string& friendId, ResultCallback<> onSuccess = {},
                                      ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanAcceptFriendReq(const std::string& friendId) const;
    TryFriendResult RequestAcceptFriend(const std::string& friendId, ResultCallback<> onSuccess = {},
                                        ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanRejectFriendReq(const std::string& inviteeId) const;
    TryFriendResult RequestRejectFriend(const std::string& friendId, ResultCallback<> onSuccess = {},
                                        ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanRequestRemoveFriend(const std::string& friendId) const;
    TryFriendResult RequestRemoveFriend(const std::string& friendId, ResultCallback<> onSuccess = {},
                                        ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanRevokeFriendReq(const std::string& friendId) const;
    TryFriendResult RequestRevokeFriend(const std::string& friendId, ResultCallback<> onSuccess = {},
                                        ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanReqFriendInvitesToIsland() const;
    TryFriendResult RequestIslandInvitesFromFriends(ResultCallback<std::vector<Shared<IslandState>>> onSuccess = {},
                                                    ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanRequestInviteFriendsToIsland() const;
    TryFriendResult RequestInviteFriendsToIsland(const std::vector<std::string>& friendIds,
                                                 ResultCallback<> onSuccess = {}, ErrorResponseCallback onError = {});
    TryFriendResult RequestInviteFriendsToIsland(const std::string& friendId, ResultCallback<> onSuccess = {},
                                                 ErrorResponseCallback onError = {});
    TryFriendResult CheckIfCanAcceptIslandInvite(const std::string& islandId) const;
    TryKickResult CheckIfCanKickVoteReq(const std::string& playerIdToKick) const;
    TryKickResult RequestVoteKickReq(const std::string& playerIdToKick, bool doKick, ResultCallback<> onSuccess = {},
                                     ErrorResponseCallback onError = {});
    TryAdminMessagesResult CheckIfCanRequestAdminMessages() const;
    TryAdminMessagesResult RequestAdminMessages(ResultCallback<std::vector<Message>> onSuccess = {},
                                                ErrorResponseCallback onError = {});
    void RequestMarkMessageAsRead(const std::string& messageId);

    // Development operations

    /// Also forgets the savegame, the tutorial's flags, the achievements and all that was discovered.
    Shared<RestResponse<>> RequestReset(bool skipTutorial, ResultCallback<> onSuccess = {},
                                        ErrorResponseCallback onError = {});
    void CheatInceraseItemLevel(const GameItemConfigIdentifier& configId, ResultCallback<> onFinish = {},
                                int offset = 1);
    void RequestCheatItemAmount(Ref<GameItemConfig> itemConfig, int amount);
    void RequestCheatItemAmount(const GameItemConfigIdentifier& configId, int amount);
    Shared<RestResponse<>> RequestCheatCurrency(int amount, ResultCallback<> onSuccess = {},
                                                ErrorResponseCallback onError = {});
    Shared<RestResponse<>> RequestCheatCurrency(Ref<BaseGameItemConfig> config, int amount);
    Shared<RestResponse<>> RequestCheatCurrency(const GameItemConfigIdentifier& configId, int amount);
    void RequestCheatObtainGachaBox();
    void RequestCheatReduceGachaBoxOpeningTimes();
    void RequestCheatResetEarnedRewardsCounter();
    void RequestCheatResetLeaveCooldown();
    void RequestCheatResetBonusBox();
    void RequestCheatResetBonusBoxes();
    void RequestCheatDecreaseShopCardSellingDayOffset();
    void RequestCheatIncreaseShopCardSellingDayOffset();
    void RequestCheatUnlockItems(int unlockLevel, EItemType specificType, ResultCallback<> onSuccess = {});
    void RequestCheatUnlockAllIslands();
    void RequestCheatSetCounter(int counterIndex, int value);
    void CheatSetPlayerLastLoginDateReq(const std::string& playerId, int inactiveStage, ResultCallback<> onSuccess = {},
                                        ErrorResponseCallback onError = {});
    void CheatConfirmAllItemLevels();
    /// Adds the gems that are missing for it.
    void CheatOpenAllGachaBoxes();

private:
    void OnServerUpdatePlayerEvent(const ServerPlayerUpdateEvent& update);
    static Routine OpenAllGachaBoxes(Ref<PlayerProfile> profile);

    IPlayerCheats& Cheats() const;
    int Gems() const;
    /// Refuses an upgrade for want of a builder, and names the item whose builder is free soonest.
    void BlockByRunningUpgrade(TryUpgradeResult& result) const;
    bool LacksBuilderFor(const BaseGameItem& item) const;

    static inline Shared<PlayerProfile> _Client;
    static inline Shared<PlayerProfileInterface> _Camp;

    Shared<IPlayerConnection> _RemotePlayerProfile;
    Shared<Vantreel::AvailableCompanions> _AvailableCompanions = MakeShared<Vantreel::AvailableCompanions>();
    std::optional<std::string> _LastMergedJson;

    /// The callbacks of a running refresh own this, so it also expires when the request is dropped without an answer.
    std::weak_ptr<void> _RunningRefresh;
    DateTime _LastAcceptedMethodCall;
};

} // namespace Vantreel
