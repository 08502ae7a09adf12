/*
 * Provides weak definitions for the PlayerProfileRemote methods listed here, so a program links
 * with them alone, and a strong definition of the same signature takes their place without a
 * duplicate-symbol error. Every body reports its own qualified name through NotBuiltYet and then
 * ends, with a value-initialised result where the method returns something. No body reads an
 * argument, calls a callback or touches member state, so there is no order of calls to keep among
 * them. Replacement works symbol by symbol, so strong and weak definitions of the same class can
 * be mixed.
 */
#include "metagame/api/PlayerProfileRemote.h"

namespace Vantreel {

// The string is typed by hand and nothing ties it to the function, so a renamed or copied method
// needs its text changed as well. Empty braces value-initialise the bool, which makes the answer
// false.
[[gnu::weak]] auto PlayerProfileRemote::ProfileBusy() -> bool {
    NotBuiltYet("PlayerProfileRemote::ProfileBusy");
    return {};
}

// Parameters are left unnamed because the body reads none of them, which also avoids
// unused-parameter warnings. Their types must stay, since they select the member being defined and
// form part of its linker symbol.
[[gnu::weak]] auto PlayerProfileRemote::Reset(bool, ResultCallback<>, ErrorResponseCallback) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::Reset");
    // The return is needed even after the report: if NotBuiltYet comes back, running off the end
    // of a non-void function would be undefined behaviour. The braces give an empty Shared handle,
    // so a caller must test it before dereferencing.
    return {};
}

// With no return value, the two callbacks are the only channel back to the caller. This body calls
// neither, so code that waits for one of them gets no signal from here; the by-value parameters
// are simply destroyed when the call ends.
[[gnu::weak]] void PlayerProfileRemote::RequestLastUpdate(ResponseCallback<LastUpdateResponse>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RequestLastUpdate");
}

// An empty TryRequestProfileResult is also what
// PublicPlayerProfilesCollection::GetCachedOrRequestProfile returns once it has delivered a
// profile or started a request, while a refusal is built with Refused. The default result
// therefore does not read as a refusal.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRequestMyProfile() const -> TryRequestProfileResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRequestMyProfile");
    return {};
}

// If the trailing bool has a default argument, it belongs in the class declaration; repeating it
// in this definition would not compile.
[[gnu::weak]] auto PlayerProfileRemote::RequestMyProfile(ResultCallback<PlayerState>, ErrorResponseCallback, bool)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::RequestMyProfile");
    return {};
}

// Success is typed ResultCallback<> here, while RequestMyProfile uses ResultCallback<PlayerState>.
// Code that switches between the two must change its success handler too.
[[gnu::weak]] auto PlayerProfileRemote::RequestMyProfileWithEmergencyCalls(ResultCallback<>, ErrorResponseCallback)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::RequestMyProfileWithEmergencyCalls");
    return {};
}

// The const qualifier is part of the member's identity and of its linker symbol, so a strong
// definition has to carry it as well.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanChangePlayername(const std::string&) const
    -> TryChangePlayernameResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanChangePlayername");
    return {};
}

// Does not consult CheckIfCanChangePlayername. The two share no state here, so the outcome of the
// check has no influence on this call.
[[gnu::weak]] auto PlayerProfileRemote::RequestChangePlayerName(const std::string&, ResultCallback<>,
                                                                ErrorResponseCallback) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::RequestChangePlayerName");
    return {};
}

// The result is built without looking at the hero setup, so two different setups get the same
// answer.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanSelectHero(const PlayerHeroSetup&) const -> TrySelectHeroResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanSelectHero");
    return {};
}

// The setup arrives by reference and is not kept, so the caller's object need only live until the
// call returns.
[[gnu::weak]] void PlayerProfileRemote::SelectHero(const PlayerHeroSetup&, ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::SelectHero");
}

// Shares its result type with CheckIfCanRequestMyProfile, so one piece of code that inspects
// RequestProfileError can serve both checks.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRequestPlayerProfileById(const std::string&) const
    -> TryRequestProfileResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRequestPlayerProfileById");
    return {};
}

// The whole parameter list goes into the symbol. Changing one type means changing the class
// declaration, this definition and any strong definition together, or they no longer name the same
// member.
[[gnu::weak]] auto PlayerProfileRemote::RequestPlayerProfileById(const std::string&, const ShallowPlayerProfileRequest&,
                                                                 ResultCallback<Shared<ShallowPlayerProfileResponse>>,
                                                                 ErrorResponseCallback, bool)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::RequestPlayerProfileById");
    return {};
}

// The profile response is a Shared handle passed by value, so the call holds its own handle until
// it returns. The object behind it is neither read nor changed.
[[gnu::weak]] auto PlayerProfileRemote::RequestCampLayout(Shared<ShallowPlayerProfileResponse>, const std::string&,
                                                          const std::string&, ResultCallback<>, ErrorResponseCallback)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::RequestCampLayout");
    return {};
}

// A trailing return type is looked up in the scope of PlayerProfileRemote, so a type nested in the
// class could be named here without qualification. Written in front of the function name, it would
// need the class prefix.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanPurchaseInventoryItem(const PurchaseInventoryItemData&) const
    -> TryPurchaseResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanPurchaseInventoryItem");
    return {};
}

// Failure is typed by PurchaseItemError instead of going through ErrorResponseCallback, so callers
// supply a handler for that specific error type.
[[gnu::weak]] void PlayerProfileRemote::PurchaseInventoryItem(const PurchaseInventoryItemData&, ResultCallback<>,
                                                              ErrorCallback<PurchaseItemError>, bool) {
    NotBuiltYet("PlayerProfileRemote::PurchaseInventoryItem");
}

// The check takes the item itself, whereas UpgradeInventoryItem takes an UpgradeInventoryItemData.
// A caller that does both has to prepare two different arguments.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanUpgradeInventoryItem(const BaseGameItem&) const -> TryUpgradeResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanUpgradeInventoryItem");
    return {};
}

// Uses the same UpgradeItemError type as UpgradeGachaCard, so one failure handler can be passed to
// either method.
[[gnu::weak]] void PlayerProfileRemote::UpgradeInventoryItem(const UpgradeInventoryItemData&, ResultCallback<>,
                                                             ErrorCallback<UpgradeItemError>, bool) {
    NotBuiltYet("PlayerProfileRemote::UpgradeInventoryItem");
}

// Takes an InventoryItem, not the BaseGameItem of CheckIfCanUpgradeInventoryItem, but returns the
// same TryUpgradeResult, so the results of both checks can be handled alike.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanUpgradeGachaCard(const InventoryItem&) const -> TryUpgradeResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanUpgradeGachaCard");
    return {};
}

// Has an int that the matching check does not receive, so CheckIfCanUpgradeGachaCard cannot take
// that number into account.
[[gnu::weak]] void PlayerProfileRemote::UpgradeGachaCard(const InventoryItem&, int, ResultCallback<>,
                                                         ErrorCallback<UpgradeItemError>, bool) {
    NotBuiltYet("PlayerProfileRemote::UpgradeGachaCard");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanConsumeInventoryItem(const BaseGameItem&) const
    -> TryConsumeItemResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanConsumeInventoryItem");
    return {};
}

// Identifies the item by its config identifier, while CheckIfCanConsumeInventoryItem wants the
// item object. Code holding only the identifier must find the item before it can run the check.
[[gnu::weak]] void PlayerProfileRemote::ConsumeInventoryItem(const GameItemConfigIdentifier&, ResultCallback<>,
                                                             ErrorCallback<ConsumeItemError>, bool) {
    NotBuiltYet("PlayerProfileRemote::ConsumeInventoryItem");
}

// Returns TryQuickFinishResult, as CheckIfCanQuickFinishCampItem does; the two differ in the kind
// of item they accept.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanQuickFinishInventoryItem(const BaseGameItem&) const
    -> TryQuickFinishResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanQuickFinishInventoryItem");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::QuickFinishInventoryItem(const GameItemConfigIdentifier&, ResultCallback<>,
                                                                 ErrorCallback<QuickFinishItemError>) {
    NotBuiltYet("PlayerProfileRemote::QuickFinishInventoryItem");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanPlaceCampItem(const InventoryItem&) const -> TryPlaceResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanPlaceCampItem");
    return {};
}

// Success carries an ItemTransactionResponse, as it does for boosting, selling and cancelling a
// camp item, so a single success handler fits these methods. The error types are not uniform
// across them.
[[gnu::weak]] void PlayerProfileRemote::PlaceCampItem(const PlaceCampItemData&, ResultCallback<ItemTransactionResponse>,
                                                      ErrorCallback<PlaceCampItemError>) {
    NotBuiltYet("PlayerProfileRemote::PlaceCampItem");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanQuickFinishCampItem(const CampItem&) const -> TryQuickFinishResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanQuickFinishCampItem");
    return {};
}

// Input and failure types are named for upgrading although the method is named for boosting.
// Search for both words when tracing uses of this operation.
[[gnu::weak]] void PlayerProfileRemote::BoostCampItem(const UpgradeCampItemData&,
                                                      ResultCallback<ItemTransactionResponse>,
                                                      ErrorCallback<UpgradeCampItemError>) {
    NotBuiltYet("PlayerProfileRemote::BoostCampItem");
}

// Takes the same SellCampItemData as SellCampItem, so one object can be checked first and then
// passed on unchanged.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanSellCampItem(const SellCampItemData&) const -> TrySellResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanSellCampItem");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::SellCampItem(const SellCampItemData&, ResultCallback<ItemTransactionResponse>,
                                                     ErrorCallback<SellCampItemError>) {
    NotBuiltYet("PlayerProfileRemote::SellCampItem");
}

// Also takes SellCampItemData, the type used for a sale. Since the argument type does not tell a
// cancel from a sale, only the choice of method does.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanCancelUpgradeCampItem(const SellCampItemData&) const
    -> TryCancelUpgradeResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanCancelUpgradeCampItem");
    return {};
}

// Shares its full parameter list with SellCampItem. Calling one in place of the other compiles
// without complaint, so check the method name at each call site.
[[gnu::weak]] void PlayerProfileRemote::CancelBoostCampItem(const SellCampItemData&,
                                                            ResultCallback<ItemTransactionResponse>,
                                                            ErrorCallback<SellCampItemError>) {
    NotBuiltYet("PlayerProfileRemote::CancelBoostCampItem");
}

// No CheckIfCan method among these definitions pairs with this one, so its failure callback is the
// only place where its signature allows a refusal to be reported.
[[gnu::weak]] void PlayerProfileRemote::UpdateCampLayout(const std::string&, ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::UpdateCampLayout");
}

// Same parameter and result types as CheckIfCanCollectReward. Both take a plain string, so the
// compiler cannot notice an argument meant for the other method.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanCollectCampLevelReward(const std::string&) const
    -> TryCollectRewardResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanCollectCampLevelReward");
    return {};
}

// Delivers an ItemRewardResponse on success, whereas CollectReward has a ResultCallback<> with no
// such payload type. The two are not interchangeable for a caller that wants to show what was
// received.
[[gnu::weak]] void PlayerProfileRemote::CollectCampLevelReward(const std::string&, ResultCallback<ItemRewardResponse>,
                                                               ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::CollectCampLevelReward");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanCollectReward(const std::string&) const -> TryCollectRewardResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanCollectReward");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::CollectReward(const std::string&, ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::CollectReward");
}

// The start, finish and instant-finish checks share one parameter type and one result type, so
// only the method name tells which stage is being asked about.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanStartOpenGachaBox(const GameItemIdentifier&) const
    -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanStartOpenGachaBox");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::StartOpenGachaBox(const GameItemIdentifier&, ResultCallback<>,
                                                          ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::StartOpenGachaBox");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanFinishOpenGachaBox(const GameItemIdentifier&) const
    -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanFinishOpenGachaBox");
    return {};
}

// Here success carries an ItemRewardResponse, while StartOpenGachaBox has ResultCallback<>. A
// caller that needs the rewards has to look to the finishing methods.
[[gnu::weak]] void PlayerProfileRemote::FinishOpenGachaBox(const GameItemIdentifier&,
                                                           ResultCallback<ItemRewardResponse>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::FinishOpenGachaBox");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanInstantFinishOpenGachaBox(const GameItemIdentifier&) const
    -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanInstantFinishOpenGachaBox");
    return {};
}

// Unlike StartOpenGachaBox and FinishOpenGachaBox, this one also returns a Shared handle. From
// this body the handle is empty, so it must be tested before use.
[[gnu::weak]] auto PlayerProfileRemote::InstantFinishOpenGachaBox(const GameItemIdentifier&, int,
                                                                  ResultCallback<ItemRewardResponse>,
                                                                  ErrorResponseCallback) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::InstantFinishOpenGachaBox");
    return {};
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanStartOpenBonusBox() const -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanStartOpenBonusBox");
    return {};
}

// Opening a bonus box has no separate finishing method here: the start call itself is typed to
// deliver the ItemRewardResponse, in contrast to the gacha box methods above.
[[gnu::weak]] void PlayerProfileRemote::StartOpenBonusBox(ResultCallback<ItemRewardResponse>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::StartOpenBonusBox");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanUseCompanion(const std::string&) const -> TryUseCompanionResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanUseCompanion");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::UseCompanion(const std::string&, int, ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::UseCompanion");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRequestAvailableCompanions() const
    -> TryRequestAvailableCompanionsResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRequestAvailableCompanions");
    return {};
}

// Combines a directly returned result with callbacks, so the signature lets a refusal come back at
// once while data arrives through a callback. Here the default result is returned and neither
// callback runs, so a default result alone does not show that data will follow.
[[gnu::weak]] auto PlayerProfileRemote::RefreshAvailableCompanions(Shared<AvailableCompanions>,
                                                                   ResultCallback<AvailableCompanions>,
                                                                   ErrorResponseCallback)
    -> TryRequestAvailableCompanionsResult {
    NotBuiltYet("PlayerProfileRemote::RefreshAvailableCompanions");
    return {};
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanInstantCompanionUnlock(const std::string&) const
    -> TryUnlockCompanionResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanInstantCompanionUnlock");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::InstantCompanionUnlock(const std::string&, ResultCallback<>,
                                                               ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::InstantCompanionUnlock");
}

// Takes nothing but callbacks, so whatever a definition needs to know must come from the object
// itself. Failure is typed by RevivePlayerError.
[[gnu::weak]] void PlayerProfileRemote::RevivePlayer(ResultCallback<>, ErrorCallback<RevivePlayerError>) {
    NotBuiltYet("PlayerProfileRemote::RevivePlayer");
}

// Has the same parameter list as RequestRebuyConsumableDuringActionSession. Swapping the two calls
// compiles, and both pass a bare string and int, so the argument types give no warning.
[[gnu::weak]] void PlayerProfileRemote::RequestUnlockCompanionDuringActionSession(const std::string&, int,
                                                                                  ResultCallback<>,
                                                                                  ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RequestUnlockCompanionDuringActionSession");
}

[[gnu::weak]] void PlayerProfileRemote::RequestRebuyConsumableDuringActionSession(const std::string&, int,
                                                                                  ResultCallback<>,
                                                                                  ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RequestRebuyConsumableDuringActionSession");
}

// TryFriendResult is the result type of the checks from here through
// CheckIfCanAcceptInviteToIsland, so a change to that type reaches the friend methods and the
// island invites alike.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanFindPlayerByName(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanFindPlayerByName");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::FindPlayerByName(const std::string&, ResultCallback<std::vector<Friend>>,
                                                         ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::FindPlayerByName");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanSendFriendRequest(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanSendFriendRequest");
    return {};
}

// Sending, accepting, rejecting, revoking and removing have identical signatures. This lets a
// caller choose between them through one member-function pointer type, but also lets a wrong
// choice compile.
[[gnu::weak]] void PlayerProfileRemote::SendFriendRequest(const std::string&, ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::SendFriendRequest");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanAcceptFriendRequest(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanAcceptFriendRequest");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::AcceptFriendRequest(const std::string&, ResultCallback<>,
                                                            ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::AcceptFriendRequest");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRejectFriendRequest(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRejectFriendRequest");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::RejectFriendRequest(const std::string&, ResultCallback<>,
                                                            ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RejectFriendRequest");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRevokeFriendRequest(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRevokeFriendRequest");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::RevokeFriendRequest(const std::string&, ResultCallback<>,
                                                            ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RevokeFriendRequest");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRemoveFriend(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRemoveFriend");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::RemoveFriend(const std::string&, ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RemoveFriend");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRetrieveFriends() const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRetrieveFriends");
    return {};
}

// Friends, requests and invites are each delivered as a vector of Friend. The payload type does
// not say which list it is, so the receiver has to remember which method it called.
[[gnu::weak]] void PlayerProfileRemote::RetrieveFriends(ResultCallback<std::vector<Friend>>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RetrieveFriends");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRetrieveFriendRequests() const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRetrieveFriendRequests");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::RetrieveFriendRequests(ResultCallback<std::vector<Friend>>,
                                                               ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RetrieveFriendRequests");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRetrieveFriendInvites() const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRetrieveFriendInvites");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::RetrieveFriendInvites(ResultCallback<std::vector<Friend>>,
                                                              ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RetrieveFriendInvites");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanRequestFriendInvitesToIsland() const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanRequestFriendInvitesToIsland");
    return {};
}

// Yields shared IslandState objects instead of the Friend values used by the neighbouring Retrieve
// methods, so their success handlers cannot be reused.
[[gnu::weak]] void PlayerProfileRemote::RequestFriendInvitesToIsland(ResultCallback<std::vector<Shared<IslandState>>>,
                                                                     ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RequestFriendInvitesToIsland");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanInviteFriendsToIsland() const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanInviteFriendsToIsland");
    return {};
}

// Takes a list of strings, while CheckIfCanInviteFriendsToIsland takes no argument. The check can
// therefore speak only for inviting in general, not for a particular entry of the list.
[[gnu::weak]] void PlayerProfileRemote::InviteFriendsToIsland(const std::vector<std::string>&, ResultCallback<>,
                                                              ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::InviteFriendsToIsland");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanAcceptInviteToIsland(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanAcceptInviteToIsland");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::AcceptInviteToIsland(const std::string&, ResultCallback<>,
                                                             ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::AcceptInviteToIsland");
}

// Its word order differs from the action it pairs with, RequestVoteKick, so a text search for one
// name does not find the other.
[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanKickVoteRequest(const std::string&) const -> TryKickResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanKickVoteRequest");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::RequestVoteKick(const std::string&, bool, ResultCallback<>,
                                                        ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::RequestVoteKick");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanEmergencyCallStart(const std::string&) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanEmergencyCallStart");
    return {};
}

// Start and cancel use ResponseCallback<>, while the win and lose methods use
// ResultCallback<ItemRewardResponse>. A success handler written for one pair does not carry over
// to the other.
[[gnu::weak]] void PlayerProfileRemote::EmergencyCallStart(const std::string&, ResponseCallback<>,
                                                           ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::EmergencyCallStart");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanEmergencyCallCancel(const std::string&) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanEmergencyCallCancel");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::EmergencyCallCancel(const std::string&, ResponseCallback<>,
                                                            ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::EmergencyCallCancel");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanEmergencyCallLose(const std::string&) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanEmergencyCallLose");
    return {};
}

// Shares its signature with EmergencyCallWin, so the outcome of the call is expressed only by
// which of the two methods is invoked.
[[gnu::weak]] void PlayerProfileRemote::EmergencyCallLose(const std::string&, const SessionTrackingData&,
                                                          ResultCallback<ItemRewardResponse>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::EmergencyCallLose");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanEmergencyCallWin(const std::string&) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanEmergencyCallWin");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::EmergencyCallWin(const std::string&, const SessionTrackingData&,
                                                         ResultCallback<ItemRewardResponse>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::EmergencyCallWin");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanInstantEmergencyCallSpawn() const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanInstantEmergencyCallSpawn");
    return {};
}

// The int is not an argument of CheckIfCanInstantEmergencyCallSpawn, so the check cannot depend on
// the value passed here.
[[gnu::weak]] void PlayerProfileRemote::InstantEmergencyCallSpawn(int, ResponseCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::InstantEmergencyCallSpawn");
}

[[gnu::weak]] auto PlayerProfileRemote::CheckIfCanGetUnreadMessages() const -> TryAdminMessagesResult {
    NotBuiltYet("PlayerProfileRemote::CheckIfCanGetUnreadMessages");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::GetUnreadMessages(ResultCallback<std::vector<Message>>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::GetUnreadMessages");
}

[[gnu::weak]] void PlayerProfileRemote::MarkMessageAsRead(const std::string&, ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::MarkMessageAsRead");
}

// The string repeats the declared spelling letter for letter, so one search finds both. There is
// no failure callback in the signature, and the int comes after the success callback.
[[gnu::weak]] void PlayerProfileRemote::CheatInceraseItemLevel(const GameItemConfigIdentifier&, ResultCallback<>, int) {
    NotBuiltYet("PlayerProfileRemote::CheatInceraseItemLevel");
}

[[gnu::weak]] void PlayerProfileRemote::CheatItemAmount(const GameItemConfigIdentifier&, int) {
    NotBuiltYet("PlayerProfileRemote::CheatItemAmount");
}

// Overloads get separate linker symbols, so a strong definition of this one leaves the other
// CheatCurrency weak. Both report the same string, so the reported name alone does not tell them
// apart.
[[gnu::weak]] auto PlayerProfileRemote::CheatCurrency(int, ResultCallback<>, ErrorResponseCallback)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::CheatCurrency");
    return {};
}

[[gnu::weak]] auto PlayerProfileRemote::CheatCurrency(const GameItemConfigIdentifier&, int) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::CheatCurrency");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::CheatUnlockItems(int, EItemType, ResultCallback<>) {
    NotBuiltYet("PlayerProfileRemote::CheatUnlockItems");
}

[[gnu::weak]] void PlayerProfileRemote::CheatObtainGachaBox() {
    NotBuiltYet("PlayerProfileRemote::CheatObtainGachaBox");
}

[[gnu::weak]] void PlayerProfileRemote::CheatReduceGachaBoxOpeningTimes(const std::vector<Shared<BoxItem>>&) {
    NotBuiltYet("PlayerProfileRemote::CheatReduceGachaBoxOpeningTimes");
}

// Differs from CheatResetBonusBoxes only by the plural. Both take just a failure callback, so
// their signatures offer no success notification.
[[gnu::weak]] void PlayerProfileRemote::CheatResetBonusBox(ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::CheatResetBonusBox");
}

[[gnu::weak]] void PlayerProfileRemote::CheatResetBonusBoxes(ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::CheatResetBonusBoxes");
}

[[gnu::weak]] void PlayerProfileRemote::CheatResetEarnedRewardsCounter() {
    NotBuiltYet("PlayerProfileRemote::CheatResetEarnedRewardsCounter");
}

[[gnu::weak]] void PlayerProfileRemote::CheatResetLeaveCooldown(ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::CheatResetLeaveCooldown");
}

[[gnu::weak]] void PlayerProfileRemote::CheatSetPlayerLastLoginDate(const std::string&, int, ResultCallback<>,
                                                                    ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::CheatSetPlayerLastLoginDate");
}

[[gnu::weak]] void PlayerProfileRemote::CheatUnlockAllIslands() {
    NotBuiltYet("PlayerProfileRemote::CheatUnlockAllIslands");
}

// Two plain ints in a row mean that swapped arguments compile silently; check the declaration for
// their order.
[[gnu::weak]] void PlayerProfileRemote::CheatSetCounter(int, int) {
    NotBuiltYet("PlayerProfileRemote::CheatSetCounter");
}

[[gnu::weak]] void PlayerProfileRemote::CheatDecreaseShopCardSellingDayOffset() {
    NotBuiltYet("PlayerProfileRemote::CheatDecreaseShopCardSellingDayOffset");
}

[[gnu::weak]] void PlayerProfileRemote::CheatIncreaseShopCardSellingDayOffset() {
    NotBuiltYet("PlayerProfileRemote::CheatIncreaseShopCardSellingDayOffset");
}

// Returns a handle, while ChangeInventoryItem has the same parameters and returns nothing. Choose
// this one where the caller wants to keep hold of the RestResponse.
[[gnu::weak]] auto PlayerProfileRemote::SendForState(const Request&, ResultCallback<>, ErrorResponseCallback, bool)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::SendForState");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::SendForStateResponse(const Request&, ResponseCallback<>, ErrorResponseCallback,
                                                             bool) {
    NotBuiltYet("PlayerProfileRemote::SendForStateResponse");
}

// The request is taken by const reference and is not stored, and the absence of a returned handle
// leaves the callbacks as the only way to follow the outcome.
[[gnu::weak]] void PlayerProfileRemote::SendForTransaction(const Request&, ResultCallback<ItemTransactionResponse>,
                                                           ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::SendForTransaction");
}

[[gnu::weak]] void PlayerProfileRemote::ChangeInventoryItem(const Request&, ResultCallback<>, ErrorResponseCallback,
                                                            bool) {
    NotBuiltYet("PlayerProfileRemote::ChangeInventoryItem");
}

[[gnu::weak]] auto PlayerProfileRemote::SendForRewards(const Request&, ResultCallback<ItemRewardResponse>,
                                                       ErrorResponseCallback, bool) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfileRemote::SendForRewards");
    return {};
}

[[gnu::weak]] void PlayerProfileRemote::SendForIsland(const Request&, ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfileRemote::SendForIsland");
}

// The first argument is a callable that itself accepts an ErrorResponseCallback, which lets a
// definition hand its own failure handler to every attempt. This body does not invoke it, so no
// attempt starts from here.
[[gnu::weak]] void PlayerProfileRemote::ResendWhileOutdated(Callback<void(ErrorResponseCallback)>,
                                                            ErrorResponseCallback, int) {
    NotBuiltYet("PlayerProfileRemote::ResendWhileOutdated");
}

} // namespace Vantreel
