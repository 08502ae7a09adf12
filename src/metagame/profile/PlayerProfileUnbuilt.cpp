/*
 * Supplies weak fallback bodies for the member functions of PlayerProfile, so a program that calls
 * them links even when nothing stronger defines them. At link time a strong definition with the
 * same signature takes the place of its fallback, one function at a time and with no edit here.
 * Each body takes the same path: it passes its own qualified name to NotBuiltYet, then ends,
 * returns a value-initialised result, or throws InvalidOperationError where a reference is due. No
 * body reads a parameter, touches a member or calls another method, so the fallbacks share no
 * state and need no order of calls.
 */
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

// The state arrives by value and unnamed, so it ends with the call and never reaches a member.
// With no initialiser list, members and bases take the defaults the class gives them; adding one
// that cannot be default-constructed would stop this definition compiling.
[[gnu::weak]] PlayerProfile::PlayerProfile(PlayerState) {
    NotBuiltYet("PlayerProfile::PlayerProfile");
}

// A returned reference must bind to a living object and this body has none to offer, which rules
// out the `return {}` used for value results.
[[gnu::weak]] auto PlayerProfile::Camp() -> PlayerProfileInterface& {
    NotBuiltYet("PlayerProfile::Camp");
    // Closes the path on which NotBuiltYet returns. Without it control would run off the end of a
    // function that owes a reference, which is undefined behaviour. The text names the getter so
    // the failure can be traced to it.
    throw InvalidOperationError("PlayerProfile::Camp has nothing to give yet");
}

// The handle is taken by value and released when the call ends, not stored. With both fallbacks
// linked, calling Camp afterwards still ends in its exception.
[[gnu::weak]] void PlayerProfile::SetCampProfile(Shared<PlayerProfileInterface>) {
    NotBuiltYet("PlayerProfile::SetCampProfile");
}

// A void fallback gives the caller no sign through its result: if NotBuiltYet returns, the caller
// carries on as though the step had run, with the members exactly as they were.
[[gnu::weak]] void PlayerProfile::InitItemDiscovery() {
    NotBuiltYet("PlayerProfile::InitItemDiscovery");
}

// Replaced on its own, apart from InitItemDiscovery. Linking a strong body for one leaves the
// other on its fallback, so the two can be at different stages in the same program.
[[gnu::weak]] void PlayerProfile::InitKnownBoxItems() {
    NotBuiltYet("PlayerProfile::InitKnownBoxItems");
}

// The trailing const is part of the signature and of the linked symbol. A replacement has to
// repeat it, or it defines a different function that the class has not declared.
[[gnu::weak]] void PlayerProfile::SaveConfirmedInventoryItemLevels() const {
    NotBuiltYet("PlayerProfile::SaveConfirmedInventoryItemLevels");
}

[[gnu::weak]] void PlayerProfile::SaveConfirmedInventoryItems() const {
    NotBuiltYet("PlayerProfile::SaveConfirmedInventoryItems");
}

// Nothing is written, so whatever was stored before the call is still what a later read finds.
[[gnu::weak]] void PlayerProfile::SaveConfirmedZombietypes() const {
    NotBuiltYet("PlayerProfile::SaveConfirmedZombietypes");
}

// Two different profiles both answer with an empty string here, so comparing their ids reports
// them as equal. Code that keys a map by this id would put them under one entry.
[[gnu::weak]] auto PlayerProfile::PlayerProfileId() const -> std::string {
    NotBuiltYet("PlayerProfile::PlayerProfileId");
    return {};
}

[[gnu::weak]] auto PlayerProfile::GameCenterId() -> std::string {
    NotBuiltYet("PlayerProfile::GameCenterId");
    return {};
}

// The date has no influence: `{}` for a bool is false. Together with IsPlayerPaused and
// IsPlayerChurned, which answer the same way, a chain of these tests falls through to its last
// else branch.
[[gnu::weak]] auto PlayerProfile::IsPlayerInactive(DateTime) -> bool {
    NotBuiltYet("PlayerProfile::IsPlayerInactive");
    return {};
}

[[gnu::weak]] auto PlayerProfile::IsPlayerPaused(DateTime) -> bool {
    NotBuiltYet("PlayerProfile::IsPlayerPaused");
    return {};
}

[[gnu::weak]] auto PlayerProfile::IsPlayerChurned(DateTime) -> bool {
    NotBuiltYet("PlayerProfile::IsPlayerChurned");
    return {};
}

// False is also what a real "no bonus" answer looks like, so the return value alone does not show
// a caller that nothing was evaluated.
[[gnu::weak]] auto PlayerProfile::CheckForWelcomeBackBonus() const -> bool {
    NotBuiltYet("PlayerProfile::CheckForWelcomeBackBonus");
    return {};
}

// Hands back a default-made Shared handle instead of an item, so callers need their not-found
// branch. The three overloads pass NotBuiltYet the same text, which means its argument does not
// reveal which kind of key was used.
[[gnu::weak]] auto PlayerProfile::FindInventoryItem(const GameItemConfigIdentifier&) const -> Shared<InventoryItem> {
    NotBuiltYet("PlayerProfile::FindInventoryItem");
    return {};
}

// Parameter types are encoded in the symbol name, so each overload is a weak symbol of its own.
// Replacing the config identifier version does not redirect calls that arrive here.
[[gnu::weak]] auto PlayerProfile::FindInventoryItem(const GameItemIdentifier&) const -> Shared<InventoryItem> {
    NotBuiltYet("PlayerProfile::FindInventoryItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::FindInventoryItem(Ref<BaseGameItemConfig>) const -> Shared<InventoryItem> {
    NotBuiltYet("PlayerProfile::FindInventoryItem");
    return {};
}

// The predicate is never invoked, so a filter that also counts or collects as a side effect does
// none of that. The result is an empty vector: a loop over it runs zero times, while front() or
// [0] on it would be undefined behaviour.
[[gnu::weak]] auto PlayerProfile::FindAllInventoryItems(Callback<bool(const InventoryItem&)>) const
    -> std::vector<Shared<InventoryItem>> {
    NotBuiltYet("PlayerProfile::FindAllInventoryItems");
    return {};
}

// `{}` for an int is 0. A test such as `GetCurrency(config) >= 50` becomes 0 >= 50 and fails,
// whereas a price of 0 still passes because 0 >= 0 holds.
[[gnu::weak]] auto PlayerProfile::GetCurrency(Ref<GameItemConfig>) const -> int {
    NotBuiltYet("PlayerProfile::GetCurrency");
    return {};
}

[[gnu::weak]] auto PlayerProfile::GetCurrency(const GameItemConfigIdentifier&) const -> int {
    NotBuiltYet("PlayerProfile::GetCurrency");
    return {};
}

[[gnu::weak]] auto PlayerProfile::GetCurrency(const GameItemIdentifier&) const -> int {
    NotBuiltYet("PlayerProfile::GetCurrency");
    return {};
}

// The handle is not dereferenced in this body, so an empty one and a filled one lead to the same
// 0. A replacement that reads the item has to decide for itself what an empty handle means.
[[gnu::weak]] auto PlayerProfile::GetCurrency(const Shared<InventoryItem>&) const -> int {
    NotBuiltYet("PlayerProfile::GetCurrency");
    return {};
}

// The 0 is not the outcome of a count: no inventory is walked, so it does not change as cards are
// added.
[[gnu::weak]] auto PlayerProfile::UpgradableGachaCards() const -> int {
    NotBuiltYet("PlayerProfile::UpgradableGachaCards");
    return {};
}

[[gnu::weak]] auto PlayerProfile::UnconfirmedShipUpgrades() const -> int {
    NotBuiltYet("PlayerProfile::UnconfirmedShipUpgrades");
    return {};
}

// Both keys have the same type, so swapping them at a call site compiles without complaint. They
// are unnamed here; take their order from the class declaration.
[[gnu::weak]] auto PlayerProfile::FindPlacedAmountOfCampItem(std::string_view, std::string_view) const -> int {
    NotBuiltYet("PlayerProfile::FindPlacedAmountOfCampItem");
    return {};
}

// Naming the nested CompanionSetup needs the full definition of PlayerHeroSetup, a forward
// declaration being insufficient, so the included header has to bring it in.
[[gnu::weak]] auto PlayerProfile::SelectedCompanion() const -> Shared<PlayerHeroSetup::CompanionSetup> {
    NotBuiltYet("PlayerProfile::SelectedCompanion");
    return {};
}

// For std::optional, `{}` means disengaged, the same as std::nullopt. Callers should test it
// first: value() would throw std::bad_optional_access and `*` would be undefined behaviour.
[[gnu::weak]] auto PlayerProfile::FindCompanionFromPlayer(std::string_view) const -> std::optional<AvailableCompanion> {
    NotBuiltYet("PlayerProfile::FindCompanionFromPlayer");
    return {};
}

// A string_view does not own its characters. They need to live only as long as this call, but a
// replacement that remembers the id past its return must copy it into a string.
[[gnu::weak]] auto PlayerProfile::FindCompanionForCompanionId(std::string_view) const
    -> std::optional<AvailableCompanion> {
    NotBuiltYet("PlayerProfile::FindCompanionForCompanionId");
    return {};
}

// If the class declares a member static, that keyword may not be repeated on a definition outside
// the class. The lines here therefore do not settle whether such a method needs an object; the
// declaration does.
[[gnu::weak]] auto PlayerProfile::GetBasePowerRatingForItem(int, ERarityType) -> int {
    NotBuiltYet("PlayerProfile::GetBasePowerRatingForItem");
    return {};
}

// Gives 0.0f, which as a multiplier wipes out the other operand instead of leaving it alone: 120 *
// 0.0f is 0, while 120 * 1.0f stays 120. As a divisor it would give infinity under IEEE
// arithmetic.
[[gnu::weak]] auto PlayerProfile::GetWeaknessFactor(Ref<IslandMissionConfig>, Ref<GameItemConfig>) -> float {
    NotBuiltYet("PlayerProfile::GetWeaknessFactor");
    return {};
}

[[gnu::weak]] auto PlayerProfile::GetCampPowerRating() -> int {
    NotBuiltYet("PlayerProfile::GetCampPowerRating");
    return {};
}

// The vector is returned by value, so the caller owns the list and can sort or trim it without
// changing what the profile holds.
[[gnu::weak]] auto PlayerProfile::GachaBoxItems() const -> std::vector<Shared<BoxItem>> {
    NotBuiltYet("PlayerProfile::GachaBoxItems");
    return {};
}

// Does not filter the result of GachaBoxItems. Once only one of the two has a strong body, a
// caller can see boxes in one list and an empty list from the other.
[[gnu::weak]] auto PlayerProfile::InstantOpeningGachaBoxItems() const -> std::vector<Shared<BoxItem>> {
    NotBuiltYet("PlayerProfile::InstantOpeningGachaBoxItems");
    return {};
}

// Does not search GachaBoxItems either, so a strong body for that list does not make any box
// findable through this fallback.
[[gnu::weak]] auto PlayerProfile::FindGachaBox(const GameItemIdentifier&) const -> Shared<BoxItem> {
    NotBuiltYet("PlayerProfile::FindGachaBox");
    return {};
}

// Answers false without looking at any box, so a "no locked box" condition built on it is met
// whatever the player owns.
[[gnu::weak]] auto PlayerProfile::HasLockedBox() const -> bool {
    NotBuiltYet("PlayerProfile::HasLockedBox");
    return {};
}

[[gnu::weak]] auto PlayerProfile::GetCurrentBoxLevel() const -> int {
    NotBuiltYet("PlayerProfile::GetCurrentBoxLevel");
    return {};
}

// Neither overload of GetCurrentBoxLevel forwards to the other. A strong body for the version
// without arguments leaves this one at 0 for every reward.
[[gnu::weak]] auto PlayerProfile::GetCurrentBoxLevel(const GameItemReward&) const -> int {
    NotBuiltYet("PlayerProfile::GetCurrentBoxLevel");
    return {};
}

[[gnu::weak]] auto PlayerProfile::ShowCampLevels() -> bool {
    NotBuiltYet("PlayerProfile::ShowCampLevels");
    return {};
}

// Level 0 comes back for every island, so sorting islands by this value leaves them all tied.
[[gnu::weak]] auto PlayerProfile::GetCampLevelOfIsland(Ref<IslandConfig>) const -> int {
    NotBuiltYet("PlayerProfile::GetCampLevelOfIsland");
    return {};
}

// The id is not looked up, so an unknown or empty one is not reported; it gets the same false as a
// valid id. The overload taking an IslandConfig behaves alike but has to be replaced separately.
[[gnu::weak]] auto PlayerProfile::IsIslandFinished(std::string_view) const -> bool {
    NotBuiltYet("PlayerProfile::IsIslandFinished");
    return {};
}

[[gnu::weak]] auto PlayerProfile::IsIslandFinished(Ref<IslandConfig>) const -> bool {
    NotBuiltYet("PlayerProfile::IsIslandFinished");
    return {};
}

// With a total of 0, a comparison such as `finished == GetNumberOfIslands()` evaluates 0 == 0 and
// is true, even though IsIslandFinished reports false for each island. Guard against a zero total
// before dividing by it for a progress value.
[[gnu::weak]] auto PlayerProfile::GetNumberOfIslands() -> int {
    NotBuiltYet("PlayerProfile::GetNumberOfIslands");
    return {};
}

// Returns false directly and does not compare finished islands with GetNumberOfIslands, so it can
// disagree with a caller that does that sum itself.
[[gnu::weak]] auto PlayerProfile::WillHaveFinishedAllIslands(std::string_view) const -> bool {
    NotBuiltYet("PlayerProfile::WillHaveFinishedAllIslands");
    return {};
}

// The result is a value-initialised DateTime, not the current time. A plain DateTime has no
// separate state for "no date", so callers cannot detect from the type that none was set.
[[gnu::weak]] auto PlayerProfile::NextEmergencyCallDate() const -> DateTime {
    NotBuiltYet("PlayerProfile::NextEmergencyCallDate");
    return {};
}

// A count of 0 passes purchase limits: with a limit of 3, the test 0 < 3 holds on every call,
// however many purchases were made before.
[[gnu::weak]] auto PlayerProfile::GetShopPurchaseAmountFor(const std::string&) const -> int {
    NotBuiltYet("PlayerProfile::GetShopPurchaseAmountFor");
    return {};
}

[[gnu::weak]] auto PlayerProfile::HasPurchasedFreeItemWithId(const std::string&) const -> bool {
    NotBuiltYet("PlayerProfile::HasPurchasedFreeItemWithId");
    return {};
}

// The optional keeps "no start time" apart from a real date. That is why the empty result here is
// distinguishable, unlike the bare DateTime returned by NextEmergencyCallDate.
[[gnu::weak]] auto PlayerProfile::GetStartTimeForOfferFor(const std::string&) const -> std::optional<DateTime> {
    NotBuiltYet("PlayerProfile::GetStartTimeForOfferFor");
    return {};
}

[[gnu::weak]] auto PlayerProfile::GetTimelimitedOfferShortestAlive() const -> Shared<ShopItem> {
    NotBuiltYet("PlayerProfile::GetTimelimitedOfferShortestAlive");
    return {};
}

// Three overloads share this name and differ in how they take their argument: by const reference
// here, by mutable reference for a transaction response, and by value for a hero setup. Each one
// leaves the profile unchanged.
[[gnu::weak]] void PlayerProfile::UpdateFrom(const PlayerState&) {
    NotBuiltYet("PlayerProfile::UpdateFrom");
}

// The non-const reference refuses temporaries, so the caller needs a named response object. It
// also lets a replacement alter or move out of that object; this body leaves it as it came.
[[gnu::weak]] void PlayerProfile::UpdateFrom(ItemTransactionResponse&) {
    NotBuiltYet("PlayerProfile::UpdateFrom");
}

// Taking the handle by value lets a replacement keep it by moving the parameter into a member.
// Here it is simply released on return.
[[gnu::weak]] void PlayerProfile::UpdateFrom(Shared<PlayerHeroSetup>) {
    NotBuiltYet("PlayerProfile::UpdateFrom");
}

[[gnu::weak]] void PlayerProfile::LinkToConfig() {
    NotBuiltYet("PlayerProfile::LinkToConfig");
}

[[gnu::weak]] void PlayerProfile::Client_UpdatePlayerState(const std::string&) {
    NotBuiltYet("PlayerProfile::Client_UpdatePlayerState");
}

// Returns an empty string whatever the profile contains. Writing that result over an existing save
// would replace its contents with nothing.
[[gnu::weak]] auto PlayerProfile::Serialize() const -> std::string {
    NotBuiltYet("PlayerProfile::Serialize");
    return {};
}

// The text is not parsed, so well-formed and malformed input end in the same default-made handle.
// Passing it the output of Serialize does not bring the profile back while both are fallbacks.
[[gnu::weak]] auto PlayerProfile::DeserializeNew(std::string_view) -> Shared<PlayerProfile> {
    NotBuiltYet("PlayerProfile::DeserializeNew");
    return {};
}

// The connection is not retained, so this call does not extend its lifetime beyond the caller's
// own handles.
[[gnu::weak]] void PlayerProfile::SetRemoteProfile(Shared<IPlayerConnection>) {
    NotBuiltYet("PlayerProfile::SetRemoteProfile");
}

// An outcome could reach the caller through two callbacks and the returned response handle. This
// body runs neither callback and returns a default-made handle, so code that waits on a callback
// stays waiting.
[[gnu::weak]] auto PlayerProfile::RequestCurrentProfileWithEmergencyCalls(ResultCallback<>, ErrorResponseCallback)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfile::RequestCurrentProfileWithEmergencyCalls");
    return {};
}

[[gnu::weak]] auto PlayerProfile::GetProfileFromServer() -> PlayerProfile& {
    NotBuiltYet("PlayerProfile::GetProfileFromServer");
    // Returning some existing profile would let the caller go on with data that no server exchange
    // produced. Throwing stops it at the point of the call.
    throw InvalidOperationError("PlayerProfile::GetProfileFromServer has nothing to give yet");
}

// The bool callback is not run with false; it is not run at all. Callers must not treat silence as
// a negative answer.
[[gnu::weak]] void PlayerProfile::Poll(ResultCallback<bool>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::Poll");
}

// Does not consult Client_NeedsUpdate, and no request is issued from this body. It therefore has
// the same effect as RequestCurrentProfileForce for as long as both are fallbacks.
[[gnu::weak]] void PlayerProfile::RequestCurrentProfileIfNeeded() {
    NotBuiltYet("PlayerProfile::RequestCurrentProfileIfNeeded");
}

[[gnu::weak]] void PlayerProfile::RequestCurrentProfileForce() {
    NotBuiltYet("PlayerProfile::RequestCurrentProfileForce");
}

// False reads as "up to date" for any date passed in, so a loop that refreshes while this is true
// never enters its body.
[[gnu::weak]] auto PlayerProfile::Client_NeedsUpdate(DateTime) const -> bool {
    NotBuiltYet("PlayerProfile::Client_NeedsUpdate");
    return {};
}

// `{}` value-initialises the result type. If that type is an enum, the value is the one numbered
// 0; if it is a class, its own defaults apply. Look at its definition before assuming the answer
// means allowed or refused. The same holds for the other Try results below.
[[gnu::weak]] auto PlayerProfile::CheckIfCanChangePlayername(const std::string&) const -> TryChangePlayernameResult {
    NotBuiltYet("PlayerProfile::CheckIfCanChangePlayername");
    return {};
}

// Does not run CheckIfCanChangePlayername first. A strong body for the check therefore has no
// effect on this request unless the caller makes both calls.
[[gnu::weak]] auto PlayerProfile::RequestChangePlayerName(const std::string&, ResultCallback<>, ErrorResponseCallback)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfile::RequestChangePlayerName");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRequestPlayerProfile(const std::string&) const -> TryRequestProfileResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRequestPlayerProfile");
    return {};
}

// If the class gives the trailing bool a default value, it belongs in the declaration only;
// repeating it in this definition is a compile error.
[[gnu::weak]] auto PlayerProfile::RequestPlayerProfile(const std::string&, const ShallowPlayerProfileRequest&,
                                                       ResultCallback<Shared<ShallowPlayerProfileResponse>>,
                                                       ErrorResponseCallback, bool) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfile::RequestPlayerProfile");
    return {};
}

// The shorter overload does not forward to the longer one, so a strong body for the five-argument
// version leaves calls without a request object on this fallback.
[[gnu::weak]] auto PlayerProfile::RequestPlayerProfile(const std::string&,
                                                       ResultCallback<Shared<ShallowPlayerProfileResponse>>,
                                                       ErrorResponseCallback) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfile::RequestPlayerProfile");
    return {};
}

// The last two callbacks have the same type, so passing them in the wrong order compiles. Check
// their order against the class declaration.
[[gnu::weak]] auto PlayerProfile::RequestProfileForSession(const GameMainParameters&, const std::string&,
                                                           ResultCallback<>, ResultCallback<>)
    -> TryRequestProfileResult {
    NotBuiltYet("PlayerProfile::RequestProfileForSession");
    return {};
}

// Every id gives an empty string, so a caller that moves on to RequestPlayerNameById when the name
// is empty will do so each time.
[[gnu::weak]] auto PlayerProfile::TryGetPlayerNameIfAlreadyRequested(const std::string&) -> std::string {
    NotBuiltYet("PlayerProfile::TryGetPlayerNameIfAlreadyRequested");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestPlayerNameById(const std::string&, ResultCallback<std::string>,
                                                        ErrorResponseCallback) -> TryRequestProfileResult {
    NotBuiltYet("PlayerProfile::RequestPlayerNameById");
    return {};
}

// Const, so a check can be made through a const profile. It shares its result type with
// RequestPlaceCampItem, which lets a caller handle both answers with the same code.
[[gnu::weak]] auto PlayerProfile::CheckIfCanReqPlaceCampItem(const PlaceCampItemData&) const -> TryPlaceResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqPlaceCampItem");
    return {};
}

// Failures have a typed callback taking PlaceCampItemError instead of the general
// ErrorResponseCallback, so handlers written for the REST style requests may not fit here.
[[gnu::weak]] auto PlayerProfile::RequestPlaceCampItem(const PlaceCampItemData&,
                                                       ResultCallback<ItemTransactionResponse>,
                                                       ResultCallback<PlaceCampItemError>) -> TryPlaceResult {
    NotBuiltYet("PlayerProfile::RequestPlaceCampItem");
    return {};
}

// Boosting a camp item reports through TryUpgradeResult, the type also used for inventory upgrades
// and gacha cards. A change to that type reaches all three groups.
[[gnu::weak]] auto PlayerProfile::CheckIfCanReqBoostCampItem(const Shared<CampItem>&) const -> TryUpgradeResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqBoostCampItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestBoostCampItem(const UpgradeCampItemData&,
                                                       ResultCallback<ItemTransactionResponse>,
                                                       ResultCallback<UpgradeCampItemError>) -> TryUpgradeResult {
    NotBuiltYet("PlayerProfile::RequestBoostCampItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqQuickFinishCampItem(const Shared<CampItem>&) const
    -> TryQuickFinishResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqQuickFinishCampItem");
    return {};
}

// The item handle is passed by const reference and not copied. A replacement that finishes its
// work after returning has to copy the handle, since the caller's own may be gone by then.
[[gnu::weak]] auto PlayerProfile::RequestQuickFinishCampItem(const Shared<CampItem>&, ResultCallback<>,
                                                             ResultCallback<UpgradeCampItemError>)
    -> TryQuickFinishResult {
    NotBuiltYet("PlayerProfile::RequestQuickFinishCampItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqSellCampItem(const SellCampItemData&) const -> TrySellResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqSellCampItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestSellCampItem(const SellCampItemData&, ResultCallback<ItemTransactionResponse>,
                                                      ResultCallback<SellCampItemError>) -> TrySellResult {
    NotBuiltYet("PlayerProfile::RequestSellCampItem");
    return {};
}

// The check speaks of cancelling an upgrade while its request counterpart,
// RequestCancelBoostCampItem, speaks of a boost. Both take SellCampItemData and return
// TryCancelUpgradeResult, so search for both words when changing either.
[[gnu::weak]] auto PlayerProfile::CheckIfCanReqCancelUpgradeCampItem(const SellCampItemData&) const
    -> TryCancelUpgradeResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqCancelUpgradeCampItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestCancelBoostCampItem(const SellCampItemData&,
                                                             ResultCallback<ItemTransactionResponse>,
                                                             ResultCallback<SellCampItemError>)
    -> TryCancelUpgradeResult {
    NotBuiltYet("PlayerProfile::RequestCancelBoostCampItem");
    return {};
}

// With a void return, the callbacks are the only channel for an outcome. Neither is run here, so
// the caller learns nothing about the layout.
[[gnu::weak]] void PlayerProfile::RequestUpdateCampLayout(ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::RequestUpdateCampLayout");
}

// The check takes an item handle, while RequestConsumeInventoryItem takes a config identifier. A
// caller doing both has to make sure the two refer to the same item.
[[gnu::weak]] auto PlayerProfile::CheckIfCanReqConsumeInventoryItem(const Shared<InventoryItem>&) const
    -> TryConsumeItemResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqConsumeInventoryItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestConsumeInventoryItem(const GameItemConfigIdentifier&, ResultCallback<>,
                                                              ItemErrorCallback, bool) -> TryConsumeItemResult {
    NotBuiltYet("PlayerProfile::RequestConsumeInventoryItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqPurchaseConsumableItem(const PurchaseInventoryItemData&) const
    -> TryPurchaseResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqPurchaseConsumableItem");
    return {};
}

// The purchase data is held by const reference. If a replacement needs it in a later callback it
// has to capture a copy, as a captured reference could dangle.
[[gnu::weak]] auto PlayerProfile::RequestPurchaseConsumableItem(const PurchaseInventoryItemData&, ResultCallback<>,
                                                                ItemErrorCallback, bool) -> TryPurchaseResult {
    NotBuiltYet("PlayerProfile::RequestPurchaseConsumableItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqUpgradeInventoryItem(const Shared<InventoryItem>&) const
    -> TryUpgradeResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqUpgradeInventoryItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestUpgradeInventoryItem(const UpgradeInventoryItemData&, ResultCallback<>,
                                                              ResultCallback<UpgradeItemError>) -> TryUpgradeResult {
    NotBuiltYet("PlayerProfile::RequestUpgradeInventoryItem");
    return {};
}

// Works from an item handle, whereas the matching request is keyed by GameItemConfigIdentifier,
// the same split as for consuming an item.
[[gnu::weak]] auto PlayerProfile::CheckIfCanReqQuickFinishInventoryItem(const Shared<InventoryItem>&) const
    -> TryQuickFinishResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqQuickFinishInventoryItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestQuickFinishInventoryItem(const GameItemConfigIdentifier&, ResultCallback<>,
                                                                  ResultCallback<QuickFinishItemError>)
    -> TryQuickFinishResult {
    NotBuiltYet("PlayerProfile::RequestQuickFinishInventoryItem");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqUpgradeGachaCard(const Shared<InventoryItem>&) const
    -> TryUpgradeResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqUpgradeGachaCard");
    return {};
}

// No amount is deducted and no level raised, whatever int is passed, so repeating the call does
// not add up to anything.
[[gnu::weak]] auto PlayerProfile::RequestUpgradeGachaCard(const Shared<InventoryItem>&, int, ResultCallback<>,
                                                          ResultCallback<UpgradeItemError>) -> TryUpgradeResult {
    NotBuiltYet("PlayerProfile::RequestUpgradeGachaCard");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanUpdateHeroSetup(const PlayerHeroSetup&) const -> TrySelectHeroResult {
    NotBuiltYet("PlayerProfile::CheckIfCanUpdateHeroSetup");
    return {};
}

// The new setup is not stored, so SelectedCompanion gives the same answer before and after this
// call.
[[gnu::weak]] auto PlayerProfile::RequestUpdateHeroSetup(const PlayerHeroSetup&, ResultCallback<>,
                                                         ErrorResponseCallback) -> TrySelectHeroResult {
    NotBuiltYet("PlayerProfile::RequestUpdateHeroSetup");
    return {};
}

[[gnu::weak]] void PlayerProfile::RequestRevivePlayer(ResultCallback<>, ResultCallback<RevivePlayerError>) {
    NotBuiltYet("PlayerProfile::RequestRevivePlayer");
}

// Returns void, unlike the purchase requests that also give back a Try result, so a refusal could
// be told only through the error callback.
[[gnu::weak]] void PlayerProfile::RequestRebuyConsumableDuringActionSession(const std::string&, int, ResultCallback<>,
                                                                            ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::RequestRebuyConsumableDuringActionSession");
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqStartOpenBonusBox() const -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqStartOpenBonusBox");
    return {};
}

// This overload takes no box identifier and its success callback carries a reward list. The one
// taking an identifier has a success callback without one, so handlers cannot be exchanged between
// them.
[[gnu::weak]] auto PlayerProfile::RequestStartOpenGachaBox(ResultCallback<std::vector<GameItemReward>>,
                                                           ErrorResponseCallback) -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfile::RequestStartOpenGachaBox");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqStartOpenGachaBox(const GameItemIdentifier&) const
    -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqStartOpenGachaBox");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestStartOpenGachaBox(const GameItemIdentifier&, ResultCallback<>,
                                                           ErrorResponseCallback) -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfile::RequestStartOpenGachaBox");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqFinishOpenGachaBox(const GameItemIdentifier&) const
    -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqFinishOpenGachaBox");
    return {};
}

// The success callback is the only place where the reward list appears in the signature. As it is
// not run here, the caller does not receive even an empty list.
[[gnu::weak]] auto PlayerProfile::RequestFinishOpenGachaBox(const GameItemIdentifier&,
                                                            ResultCallback<std::vector<GameItemReward>>,
                                                            ErrorResponseCallback) -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfile::RequestFinishOpenGachaBox");
    return {};
}

// The check and its request both take an int after the box identifier. Neither fallback compares
// it with anything, so zero and negative numbers are not rejected.
[[gnu::weak]] auto PlayerProfile::CheckIfCanReqInstantFinishOpenGachaBox(const GameItemIdentifier&, int) const
    -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqInstantFinishOpenGachaBox");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestInstantFinishOpenGachaBox(const GameItemIdentifier&, int,
                                                                   ResultCallback<std::vector<GameItemReward>>,
                                                                   ErrorResponseCallback) -> TryGachaRequestResult {
    NotBuiltYet("PlayerProfile::RequestInstantFinishOpenGachaBox");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanCollectCampLevelReward(const std::string&) const -> TryCollectRewardResult {
    NotBuiltYet("PlayerProfile::CheckIfCanCollectCampLevelReward");
    return {};
}

// No reward is recorded as collected, so calling this twice with the same id gives the same result
// twice.
[[gnu::weak]] auto PlayerProfile::RequestCollectCampLevelReward(const std::string&, ResultCallback<ItemRewardResponse>,
                                                                ErrorResponseCallback) -> TryCollectRewardResult {
    NotBuiltYet("PlayerProfile::RequestCollectCampLevelReward");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqCollectReward(const std::string&) const -> TryCollectRewardResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqCollectReward");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestCollectReward(const std::string&, ResultCallback<>, ErrorResponseCallback)
    -> TryCollectRewardResult {
    NotBuiltYet("PlayerProfile::RequestCollectReward");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqInstantCompanionUnlock(const std::string&) const
    -> TryUnlockCompanionResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqInstantCompanionUnlock");
    return {};
}

// On success the signature offers a new PlayerHeroSetup through the callback. Nothing is delivered
// here, and the profile's own setup is not altered.
[[gnu::weak]] auto PlayerProfile::RequestInstantCompanionUnlock(const std::string&,
                                                                ResultCallback<Shared<PlayerHeroSetup>>,
                                                                ErrorResponseCallback) -> TryUnlockCompanionResult {
    NotBuiltYet("PlayerProfile::RequestInstantCompanionUnlock");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqUseCompanion(const std::string&) const -> TryUseCompanionResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqUseCompanion");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestUseCompanion(const std::string&, int, ResultCallback<>, ErrorResponseCallback)
    -> TryUseCompanionResult {
    NotBuiltYet("PlayerProfile::RequestUseCompanion");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRequestAvailableCompanions() const -> TryRequestAvailableCompanionsResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRequestAvailableCompanions");
    return {};
}

// Parameter types after `PlayerProfile::` are looked up in class scope first. The `Vantreel::`
// prefix reaches the namespace's type even if the class has a member of the same name.
[[gnu::weak]] auto PlayerProfile::RequestAvailableCompanions(ResultCallback<Vantreel::AvailableCompanions>,
                                                             ErrorResponseCallback)
    -> TryRequestAvailableCompanionsResult {
    NotBuiltYet("PlayerProfile::RequestAvailableCompanions");
    return {};
}

[[gnu::weak]] void PlayerProfile::RequestUnlockCompanionDuringActionSession(const std::string&, int, ResultCallback<>,
                                                                            ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::RequestUnlockCompanionDuringActionSession");
}

// Checks and actions for emergency calls share one result type. In these fallbacks, starting,
// winning, losing and cancelling give the same value in any order, since none of them records that
// a call is running.
[[gnu::weak]] auto PlayerProfile::CheckIfCanStartEmergencyCall(const std::string&) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::CheckIfCanStartEmergencyCall");
    return {};
}

[[gnu::weak]] auto PlayerProfile::StartEmergencyCall(const std::string&, ResultCallback<>) -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::StartEmergencyCall");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanWinEmergencyCall(const std::string&) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::CheckIfCanWinEmergencyCall");
    return {};
}

// The tracking data is not read or sent, so the session's figures remain solely with the caller.
[[gnu::weak]] auto PlayerProfile::WinEmergencyCall(const std::string&, const SessionTrackingData&,
                                                   ResultCallback<std::vector<GameItemReward>>, ErrorResponseCallback)
    -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::WinEmergencyCall");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanLoseEmergencyCall(const std::string&) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::CheckIfCanLoseEmergencyCall");
    return {};
}

// Has the same parameter list as WinEmergencyCall, reward callback included. One handler can serve
// both, but the compiler will not notice if the wrong one of the two is called.
[[gnu::weak]] auto PlayerProfile::LoseEmergencyCall(const std::string&, const SessionTrackingData&,
                                                    ResultCallback<std::vector<GameItemReward>>, ErrorResponseCallback)
    -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::LoseEmergencyCall");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanCancelEmergencyCall(const std::string&) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::CheckIfCanCancelEmergencyCall");
    return {};
}

// There is no callback, which leaves the returned EmergencyCallResult as the only answer a caller
// gets.
[[gnu::weak]] auto PlayerProfile::CancelEmergencyCall(const std::string&) -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::CancelEmergencyCall");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanSpawnEmergencyCallInstant(int) const -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::CheckIfCanSpawnEmergencyCallInstant");
    return {};
}

[[gnu::weak]] auto PlayerProfile::SpawnEmergencyCallInstant() -> EmergencyCallResult {
    NotBuiltYet("PlayerProfile::SpawnEmergencyCallInstant");
    return {};
}

// The searched name is not inspected, so an empty one is treated like any other. A replacement has
// to set its own rule for that.
[[gnu::weak]] auto PlayerProfile::CheckIfCanRequestFindPlayerByName(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRequestFindPlayerByName");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestFindPlayerByName(const std::string&, ResultCallback<std::vector<Friend>>,
                                                          ErrorResponseCallback) -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestFindPlayerByName");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRetrieveFriendsReq() const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRetrieveFriendsReq");
    return {};
}

// Friends, invites and friend requests are all delivered as a vector of Friend. The callback type
// cannot show which list it received, so the choice of method has to.
[[gnu::weak]] auto PlayerProfile::RequestRetrieveFriends(ResultCallback<std::vector<Friend>>, ErrorResponseCallback)
    -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestRetrieveFriends");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRetrieveFriendInvitesReq() const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRetrieveFriendInvitesReq");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestRetrieveFriendInvites(ResultCallback<std::vector<Friend>>,
                                                               ErrorResponseCallback) -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestRetrieveFriendInvites");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRetrieveFriendRequestsReq() const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRetrieveFriendRequestsReq");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestRetrieveFriendRequests(ResultCallback<std::vector<Friend>>,
                                                                ErrorResponseCallback) -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestRetrieveFriendRequests");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqFriendship(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqFriendship");
    return {};
}

// The player id is a plain string, as it is for accepting, rejecting, removing and revoking. The
// compiler therefore cannot tell one kind of id, or one of these calls, from another.
[[gnu::weak]] auto PlayerProfile::RequestFriendship(const std::string&, ResultCallback<>, ErrorResponseCallback)
    -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestFriendship");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanAcceptFriendReq(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanAcceptFriendReq");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestAcceptFriend(const std::string&, ResultCallback<>, ErrorResponseCallback)
    -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestAcceptFriend");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRejectFriendReq(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRejectFriendReq");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestRejectFriend(const std::string&, ResultCallback<>, ErrorResponseCallback)
    -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestRejectFriend");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRequestRemoveFriend(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRequestRemoveFriend");
    return {};
}

// No friend list is changed here, so a caller that updates its display straight after the call
// would be ahead of any confirmed outcome.
[[gnu::weak]] auto PlayerProfile::RequestRemoveFriend(const std::string&, ResultCallback<>, ErrorResponseCallback)
    -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestRemoveFriend");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRevokeFriendReq(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRevokeFriendReq");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestRevokeFriend(const std::string&, ResultCallback<>, ErrorResponseCallback)
    -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestRevokeFriend");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanReqFriendInvitesToIsland() const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanReqFriendInvitesToIsland");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestIslandInvitesFromFriends(ResultCallback<std::vector<Shared<IslandState>>>,
                                                                  ErrorResponseCallback) -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestIslandInvitesFromFriends");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRequestInviteFriendsToIsland() const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRequestInviteFriendsToIsland");
    return {};
}

// An empty list of ids gets no special treatment. The single-id overload below does not wrap its
// argument and call this one, so the two need separate strong bodies.
[[gnu::weak]] auto PlayerProfile::RequestInviteFriendsToIsland(const std::vector<std::string>&, ResultCallback<>,
                                                               ErrorResponseCallback) -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestInviteFriendsToIsland");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestInviteFriendsToIsland(const std::string&, ResultCallback<>,
                                                               ErrorResponseCallback) -> TryFriendResult {
    NotBuiltYet("PlayerProfile::RequestInviteFriendsToIsland");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanAcceptIslandInvite(const std::string&) const -> TryFriendResult {
    NotBuiltYet("PlayerProfile::CheckIfCanAcceptIslandInvite");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanKickVoteReq(const std::string&) const -> TryKickResult {
    NotBuiltYet("PlayerProfile::CheckIfCanKickVoteReq");
    return {};
}

// The bool has no name here, so at a call site a bare true or false says little; its meaning has
// to be taken from the declaration.
[[gnu::weak]] auto PlayerProfile::RequestVoteKickReq(const std::string&, bool, ResultCallback<>, ErrorResponseCallback)
    -> TryKickResult {
    NotBuiltYet("PlayerProfile::RequestVoteKickReq");
    return {};
}

[[gnu::weak]] auto PlayerProfile::CheckIfCanRequestAdminMessages() const -> TryAdminMessagesResult {
    NotBuiltYet("PlayerProfile::CheckIfCanRequestAdminMessages");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestAdminMessages(ResultCallback<std::vector<Message>>, ErrorResponseCallback)
    -> TryAdminMessagesResult {
    NotBuiltYet("PlayerProfile::RequestAdminMessages");
    return {};
}

// With neither a callback nor a return value, this is fire and forget: a failure has no route back
// to the caller.
[[gnu::weak]] void PlayerProfile::RequestMarkMessageAsRead(const std::string&) {
    NotBuiltYet("PlayerProfile::RequestMarkMessageAsRead");
}

[[gnu::weak]] auto PlayerProfile::RequestReset(bool, ResultCallback<>, ErrorResponseCallback)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfile::RequestReset");
    return {};
}

// The spelling "Incerase" is part of the symbol and of the text given to NotBuiltYet. Correcting
// it means changing the declaration, callers and any strong definition together.
[[gnu::weak]] void PlayerProfile::CheatInceraseItemLevel(const GameItemConfigIdentifier&, ResultCallback<>, int) {
    NotBuiltYet("PlayerProfile::CheatInceraseItemLevel");
}

// Takes Ref<GameItemConfig>, while the matching RequestCheatCurrency overload takes
// Ref<BaseGameItemConfig>, so the two cheats do not share one parameter type.
[[gnu::weak]] void PlayerProfile::RequestCheatItemAmount(Ref<GameItemConfig>, int) {
    NotBuiltYet("PlayerProfile::RequestCheatItemAmount");
}

[[gnu::weak]] void PlayerProfile::RequestCheatItemAmount(const GameItemConfigIdentifier&, int) {
    NotBuiltYet("PlayerProfile::RequestCheatItemAmount");
}

// The overload without an item is the only one of the three with callbacks. The others leave a
// caller with just the returned handle, which is default-made here.
[[gnu::weak]] auto PlayerProfile::RequestCheatCurrency(int, ResultCallback<>, ErrorResponseCallback)
    -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfile::RequestCheatCurrency");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestCheatCurrency(Ref<BaseGameItemConfig>, int) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfile::RequestCheatCurrency");
    return {};
}

[[gnu::weak]] auto PlayerProfile::RequestCheatCurrency(const GameItemConfigIdentifier&, int) -> Shared<RestResponse<>> {
    NotBuiltYet("PlayerProfile::RequestCheatCurrency");
    return {};
}

[[gnu::weak]] void PlayerProfile::RequestCheatObtainGachaBox() {
    NotBuiltYet("PlayerProfile::RequestCheatObtainGachaBox");
}

[[gnu::weak]] void PlayerProfile::RequestCheatReduceGachaBoxOpeningTimes() {
    NotBuiltYet("PlayerProfile::RequestCheatReduceGachaBoxOpeningTimes");
}

[[gnu::weak]] void PlayerProfile::RequestCheatResetEarnedRewardsCounter() {
    NotBuiltYet("PlayerProfile::RequestCheatResetEarnedRewardsCounter");
}

[[gnu::weak]] void PlayerProfile::RequestCheatResetLeaveCooldown() {
    NotBuiltYet("PlayerProfile::RequestCheatResetLeaveCooldown");
}

// Differs from RequestCheatResetBonusBoxes only in its ending, yet it is a separate function with
// its own symbol and text. Read the full name when replacing or calling either.
[[gnu::weak]] void PlayerProfile::RequestCheatResetBonusBox() {
    NotBuiltYet("PlayerProfile::RequestCheatResetBonusBox");
}

[[gnu::weak]] void PlayerProfile::RequestCheatResetBonusBoxes() {
    NotBuiltYet("PlayerProfile::RequestCheatResetBonusBoxes");
}

[[gnu::weak]] void PlayerProfile::RequestCheatDecreaseShopCardSellingDayOffset() {
    NotBuiltYet("PlayerProfile::RequestCheatDecreaseShopCardSellingDayOffset");
}

[[gnu::weak]] void PlayerProfile::RequestCheatIncreaseShopCardSellingDayOffset() {
    NotBuiltYet("PlayerProfile::RequestCheatIncreaseShopCardSellingDayOffset");
}

[[gnu::weak]] void PlayerProfile::RequestCheatUnlockItems(int, EItemType, ResultCallback<>) {
    NotBuiltYet("PlayerProfile::RequestCheatUnlockItems");
}

[[gnu::weak]] void PlayerProfile::RequestCheatUnlockAllIslands() {
    NotBuiltYet("PlayerProfile::RequestCheatUnlockAllIslands");
}

// Two ints side by side can be swapped without a compile error: (3, 10) and (10, 3) are both
// accepted.
[[gnu::weak]] void PlayerProfile::RequestCheatSetCounter(int, int) {
    NotBuiltYet("PlayerProfile::RequestCheatSetCounter");
}

[[gnu::weak]] void PlayerProfile::CheatSetPlayerLastLoginDateReq(const std::string&, int, ResultCallback<>,
                                                                 ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::CheatSetPlayerLastLoginDateReq");
}

[[gnu::weak]] void PlayerProfile::CheatConfirmAllItemLevels() {
    NotBuiltYet("PlayerProfile::CheatConfirmAllItemLevels");
}

// Does not start OpenAllGachaBoxes, the method returning a Routine further down, so a strong body
// for that one has no effect on this cheat.
[[gnu::weak]] void PlayerProfile::CheatOpenAllGachaBoxes() {
    NotBuiltYet("PlayerProfile::CheatOpenAllGachaBoxes");
}

// The event is left unread, so values it carries do not show up in later queries on the profile.
[[gnu::weak]] void PlayerProfile::OnServerUpdatePlayerEvent(const ServerPlayerUpdateEvent&) {
    NotBuiltYet("PlayerProfile::OnServerUpdatePlayerEvent");
}

// The body contains no co_await, co_yield or co_return, so this is an ordinary function whatever
// Routine is. NotBuiltYet is reached during the call itself, not when the result is later resumed,
// and the Routine returned is a value-initialised one.
[[gnu::weak]] auto PlayerProfile::OpenAllGachaBoxes(Ref<PlayerProfile>) -> Routine {
    NotBuiltYet("PlayerProfile::OpenAllGachaBoxes");
    return {};
}

// A const method that gives out a non-const reference: code holding only a const profile could
// change things through the cheat interface.
[[gnu::weak]] auto PlayerProfile::Cheats() const -> IPlayerCheats& {
    NotBuiltYet("PlayerProfile::Cheats");
    // Plays the same part as the throw in Camp, since there is no IPlayerCheats object to bind the
    // reference to.
    throw InvalidOperationError("PlayerProfile::Cheats has nothing to give yet");
}

// Does not go through GetCurrency, so the two balances can differ once one of them has a strong
// body.
[[gnu::weak]] auto PlayerProfile::Gems() const -> int {
    NotBuiltYet("PlayerProfile::Gems");
    return {};
}

// The result is an in-out argument and is left as it was passed. Callers must give it a meaningful
// value beforehand, because that value is what they will read afterwards.
[[gnu::weak]] void PlayerProfile::BlockByRunningUpgrade(TryUpgradeResult&) const {
    NotBuiltYet("PlayerProfile::BlockByRunningUpgrade");
}

// False means no builder is lacking, so this answer does not hold an upgrade back. As
// BlockByRunningUpgrade leaves its result untouched too, neither of the two stops an upgrade while
// both are fallbacks.
[[gnu::weak]] auto PlayerProfile::LacksBuilderFor(const BaseGameItem&) const -> bool {
    NotBuiltYet("PlayerProfile::LacksBuilderFor");
    return {};
}

} // namespace Vantreel
