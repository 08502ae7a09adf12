/*
 * Sends the requests that change the player's items: buying, upgrading, consuming and
 * quick-finishing inventory items, and placing, boosting, selling and arranging camp items. Bodies
 * tell the server which level, amount or placement the client believes in. Where such a value can
 * be outdated, the request is built inside a lambda given to ResendWhileOutdated, so that another
 * attempt reads the profile again. Answers are merged into the profile before the caller hears of
 * success, and upgrade notifications are adjusted in between.
 */
#include "metagame/api/PlayerProfileRemote.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Requests.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/notifications/LocalPushNotifications.h"

namespace Vantreel {

using namespace RemoteSupport;

namespace {

// The unfilled path is what the check asks the endpoint's lock for, so PlaceCampItem has to start
// from this same constant.
const std::string PlacePath = "/playerProfiles/camp/{campLayoutId}/place/v3";

/// A change of one inventory item, which holds that item's lock.
Request PostAbout(const GameItemConfigIdentifier& configId, std::string path) {
    return Request::Post(std::move(path)).LockIdentifier(configId.Id(), Refused);
}

/// The same for a camp item, whose id also fills the path.
Request PostAbout(const CampItem& item, std::string path) {
    const std::string id = item.ItemId().Id;
    return Request::Post(std::move(path)).AddSegment("campItemId", id).LockIdentifier(id, Refused);
}

/// Where the player has put the items, which the server may not know yet.
std::vector<CampItemPlacement> GetCampItemPlacements(const PlayerProfile& profile, const std::string& campId) {
    // Takes in each item of the camp, moved or not, so the server gets the whole layout and not a
    // list of changes.
    std::vector<CampItemPlacement> placements;
    for (const Shared<CampItem>& item : profile.GetCampItems(campId)) {
        placements.push_back({item->ItemId().Id, item->ClientPlacement});
    }
    return placements;
}

PlaceCampItemPaymentRequest PlacementBody(const PlayerProfile& profile, const PlaceCampItemData& data) {
    // Metal is the one resource whose current amount is sent along. With 500 metal in the profile
    // the map holds a single entry, from metal's config id to 500.
    const Ref<GameItemConfig> metal = MetaGameGlobalConfig::Instance()->Currencies.Metal;
    // The new item's own spot goes into Placement, and its config id stands in for an item id,
    // which the server has yet to give it. The placements of the camp's other items go along in
    // the same body.
    return {.ItemPlacements = GetCampItemPlacements(profile, data.CampId),
            .MaxPremiumCurrencyForMissingResources = data.MaxPremiumCurrencyForMissingResources,
            .CurrentRequirementAmounts = {{metal->ConfigId.Id(), profile.GetCurrency(metal)}},
            .Placement = data.LocalItem->ClientPlacement,
            .TemplateItemConfigId = data.LocalItem->ConfigId.Id()};
}

// A boost goes up by exactly one level: an item at boost level 3 sends 3 as current and 4 as
// target. Sending both lets an outdated level be noticed, which is why this is built anew for each
// send.
UpgradeCampItemRequest BoostBody(const UpgradeCampItemData& data) {
    return {.ItemId = data.CampItem->ItemId().Id,
            .CurrentLevel = data.CampItem->BoostLevel,
            .TargetLevel = data.CampItem->BoostLevel + 1,
            .InstantFinish = data.IsInstantFinish,
            .MaxPremiumCurrencyForMissingResources = data.MaxPremiumCurrencyForMissingResources};
}

} // namespace

// A purchase with premium currency as its main resource is never reported busy here, and the lock
// is then not even looked up. Any other purchase is held back while a request about the same
// config id is running.
TryPurchaseResult PlayerProfileRemote::CheckIfCanPurchaseInventoryItem(const PurchaseInventoryItemData& data) const {
    return TryPurchaseResult::ByLock(!data.PremiumCurrencyAsMainResource &&
                                     Request::IsIdentifierBusy(data.ItemConfigId.Id()));
}

void PlayerProfileRemote::PurchaseInventoryItem(const PurchaseInventoryItemData& data, ResultCallback<> onSuccess,
                                                ErrorCallback<PurchaseItemError> onError, bool defaultErrorHandling) {
    // The current amount has to come from the profile's own item. If the profile has none for this
    // config id, nothing is sent and neither callback runs.
    const auto item = ClientProfile.FindInventoryItem(data.ItemConfigId);
    if (!item) {
        return;
    }
    // ChangeAmount is the number to add and CurrentAmount the number before the purchase: buying 2
    // with 3 in stock sends 2 and 3, not 5.
    const PurchaseItemRequest body{.PremiumCurrencyAsMainResource = data.PremiumCurrencyAsMainResource,
                                   .MaxPremiumCurrencyForMissingResources = data.MaxPremiumCurrencyForMissingResources,
                                   .ConfigId = item->ConfigId.Id(),
                                   .ChangeAmount = data.Amount,
                                   .CurrentAmount = item->Amount()};
    ChangeInventoryItem(PostAbout(item->ConfigId, "playerProfiles/inventory/purchase/v3").SetBody(body), onSuccess,
                        Wrap(onError), defaultErrorHandling);
}

// An invalid item is refused with InvalidItem before its being busy counts.
TryUpgradeResult PlayerProfileRemote::CheckIfCanUpgradeInventoryItem(const BaseGameItem& item) const {
    return ByLockUnless(!item.IsValid(), UpgradeItemError::InvalidItem, item.IsBusy());
}

void PlayerProfileRemote::UpgradeInventoryItem(const UpgradeInventoryItemData& data, ResultCallback<> onSuccess,
                                               ErrorCallback<UpgradeItemError> onError, bool defaultErrorHandling) {
    // Merges keep an item's object, so this one stays current.
    const auto item = ClientProfile.FindInventoryItem(data.ItemConfigId);
    if (!item) {
        return;
    }
    // Runs only after the upgrade has succeeded, so a refused upgrade leaves no notification
    // behind. The notification is scheduled before the caller is told.
    const auto onStarted = [item, onSuccess] {
        LocalPushNotifications::ScheduleItemUpgradeFinish(item);
        onSuccess();
    };
    const auto send = [=, this](ErrorResponseCallback onFailure) {
        // The level is read from the shared item at each send. If the first attempt said 4 and a
        // refresh has since brought the item to 5, the next one says 5.
        const UpgradeItemRequest body{.ConfigId = item->ConfigId.Id(),
                                      .CurrentLevel = item->Level,
                                      .MaxPremiumCurrencyForMissingResources =
                                          data.MaxPremiumCurrencyForMissingResources};
        ChangeInventoryItem(PostAbout(item->ConfigId, "playerProfiles/inventory/upgrade/v3").SetBody(body), onStarted,
                            onFailure, defaultErrorHandling);
    };
    ResendWhileOutdated(send, Wrap(onError));
}

TryUpgradeResult PlayerProfileRemote::CheckIfCanUpgradeGachaCard(const InventoryItem& item) const {
    return CheckIfCanUpgradeInventoryItem(item);
}

void PlayerProfileRemote::UpgradeGachaCard(const InventoryItem& item, int maxPremium, ResultCallback<> onSuccess,
                                           ErrorCallback<UpgradeItemError> onError, bool defaultErrorHandling) {
    // Copies the config id and level out of the item, because the caller's reference may be gone
    // when a resend runs.
    const auto send = [=, this, configId = item.ConfigId, givenLevel = item.Level](ErrorResponseCallback onFailure) {
        // Looked up at each attempt, so a level refreshed in the meantime is used. A card that the
        // profile does not hold falls back to the level the caller passed in.
        const auto card = ClientProfile.FindInventoryItem(configId);
        const UpgradeGachaCardRequest body{configId.Id(), card ? card->Level : givenLevel, maxPremium};
        ChangeInventoryItem(PostAbout(configId, "playerProfiles/inventory/upgradeWithGachaCard").SetBody(body),
                            onSuccess, onFailure, defaultErrorHandling);
    };
    ResendWhileOutdated(send, Wrap(onError));
}

TryConsumeItemResult PlayerProfileRemote::CheckIfCanConsumeInventoryItem(const BaseGameItem& item) const {
    // An amount of 0 is refused with AmountLessThanZero, as is anything below it; from 1 upwards
    // the lock decides.
    return ByLockUnless(item.Amount() < 1, ConsumeItemError::AmountLessThanZero,
                        Request::IsIdentifierBusy(item.ItemId().Id));
}

void PlayerProfileRemote::ConsumeInventoryItem(const GameItemConfigIdentifier& configId, ResultCallback<> onSuccess,
                                               ErrorCallback<ConsumeItemError> onError, bool defaultErrorHandling) {
    // Consumes one piece per call. ChangeAmount is a positive 1 even though the stock shrinks,
    // since the path already says which way the change goes.
    const ConsumeItemRequest body{.ConfigId = configId.Id(),
                                  .ChangeAmount = 1,
                                  .CurrentAmount = ClientProfile.FindInventoryItem(configId)->Amount()};
    const Request request =
        Request::Post("playerProfiles/inventory/consume/v3").SetBody(body).LockSubResource(ProfileLock, Refused);
    ChangeInventoryItem(request, onSuccess, Wrap(onError), defaultErrorHandling);
}

TryQuickFinishResult PlayerProfileRemote::CheckIfCanQuickFinishInventoryItem(const BaseGameItem& item) const {
    return TryQuickFinishResult::ByLock(Request::IsIdentifierBusy(item.ConfigId.Id()));
}

void PlayerProfileRemote::QuickFinishInventoryItem(const GameItemConfigIdentifier& configId, ResultCallback<> onSuccess,
                                                   ErrorCallback<QuickFinishItemError> onError) {
    // Built once and reused for each attempt, because it carries just the config id and no level
    // or amount that a refresh could change.
    const Request request =
        PostAbout(configId, "playerProfiles/inventory/quickFinish/{configId}/v3").AddSegment("configId", configId.Id());
    // The item is looked up when the answer has arrived, and its pending notification is
    // cancelled, as the upgrade it announces is already over.
    const auto onFinished = [this, configId, onSuccess] {
        LocalPushNotifications::CancelItemUpgradeFinish(ClientProfile.FindInventoryItem(configId));
        onSuccess();
    };
    ResendWhileOutdated(
        [=, this](ErrorResponseCallback onFailure) { ChangeInventoryItem(request, onFinished, onFailure, ShowErrors); },
        Wrap(onError));
}

// The item does not matter: the lock covers the endpoint, so one placement under way holds back
// the next, whichever item it is for.
TryPlaceResult PlayerProfileRemote::CheckIfCanPlaceCampItem(const InventoryItem&) const {
    return TryPlaceResult::ByLock(Request::IsEndpointBusy(PlacePath));
}

void PlayerProfileRemote::PlaceCampItem(const PlaceCampItemData& data,
                                        ResultCallback<ItemTransactionResponse> onSuccess,
                                        ErrorCallback<PlaceCampItemError> onError) {
    const auto onPlaced = [this, onSuccess](ItemTransactionResponse& transaction) {
        // The caller learns the new item's id from the lists that merging empties.
        const ItemTransactionResponse copy = transaction.Clone();
        ClientProfile.UpdateFrom(transaction);
        onSuccess(copy);
    };
    // Captures data by value, because the caller's reference need not last until a resend.
    // PlacementBody runs inside, so a resend carries the metal and placements of that moment.
    const auto send = [=, this](ErrorResponseCallback onFailure) {
        const Request request = Request::Post(PlacePath)
                                    .AddSegment("campLayoutId", data.CampId)
                                    .SetBody(PlacementBody(ClientProfile, data))
                                    .LockEndpoint(Refused);
        Fetch<ItemTransactionResponse>(request, {this, onPlaced}, onFailure, ShowErrors);
    };
    ResendWhileOutdated(send, Wrap(onError));
}

TryQuickFinishResult PlayerProfileRemote::CheckIfCanQuickFinishCampItem(const CampItem& item) const {
    return CheckIfCanQuickFinishInventoryItem(item);
}

void PlayerProfileRemote::BoostCampItem(const UpgradeCampItemData& data,
                                        ResultCallback<ItemTransactionResponse> onSuccess,
                                        ErrorCallback<UpgradeCampItemError> onError) {
    // Fetches the profile's item after the answer, so that the notification follows the boosted
    // state. An instant finish leaves nothing to wait for and cancels the notification; a normal
    // boost schedules one.
    const auto onBoosted = [this, data, onSuccess](const ItemTransactionResponse& transaction) {
        const auto item = ClientProfile.FindCampItem(data.CampItem->ItemId());
        if (data.IsInstantFinish) {
            LocalPushNotifications::CancelItemUpgradeFinish(item);
        } else {
            LocalPushNotifications::ScheduleItemUpgradeFinish(item);
        }
        onSuccess(transaction);
    };
    // Mutable because each run may swap the item in next for the following one. The first send
    // therefore uses the caller's item, and a resend uses the profile's.
    const auto send = [this, onBoosted, next = data](ErrorResponseCallback onFailure) mutable {
        // The boost path has no placeholder for the item, so its id reaches the server in the
        // body; PostAbout still supplies the item's lock.
        SendForTransaction(PostAbout(*next.CampItem, "/playerProfiles/camp/boost").SetBody(BoostBody(next)), onBoosted,
                           onFailure);
        // The caller's item may be the played camp's copy, which no refresh reaches.
        if (const auto own = ClientProfile.FindCampItem(next.CampItem->ItemId())) {
            next.CampItem = own;
        }
    };
    ResendWhileOutdated(send, Wrap(onError));
}

TrySellResult PlayerProfileRemote::CheckIfCanSellCampItem(const SellCampItemData& data) const {
    return TrySellResult::ByLock(Request::IsIdentifierBusy(data.CampItem->ItemId().Id));
}

void PlayerProfileRemote::SellCampItem(const SellCampItemData& data, ResultCallback<ItemTransactionResponse> onSuccess,
                                       ErrorCallback<SellCampItemError> onError) {
    // Selling, boosting and cancelling a boost take the lock of the same item id, so just one of
    // them can be under way for an item. The path holds all the server needs, so there is no body
    // that could be outdated and no resend.
    SendForTransaction(PostAbout(*data.CampItem, "/playerProfiles/camp/{campItemId}/sell"), onSuccess, Wrap(onError));
}

TryCancelUpgradeResult PlayerProfileRemote::CheckIfCanCancelUpgradeCampItem(const SellCampItemData& data) const {
    return TryCancelUpgradeResult::ByLock(Request::IsIdentifierBusy(data.CampItem->ItemId().Id));
}

// Shares data and error types with selling; the path alone makes it a cancellation.
void PlayerProfileRemote::CancelBoostCampItem(const SellCampItemData& data,
                                              ResultCallback<ItemTransactionResponse> onSuccess,
                                              ErrorCallback<SellCampItemError> onError) {
    SendForTransaction(PostAbout(*data.CampItem, "/playerProfiles/camp/{campItemId}/cancelBoosting"), onSuccess,
                       Wrap(onError));
}

void PlayerProfileRemote::UpdateCampLayout(const std::string& campId, ResultCallback<> onSuccess,
                                           ErrorResponseCallback onError) {
    const UpdateTrapLayoutRequest body{GetCampItemPlacements(ClientProfile, campId)};
    // A camp without items has no layout to save, so this counts as success at once and no request
    // is sent.
    if (body.ItemPlacements.empty()) {
        onSuccess();
        return;
    }
    const Request request = Request::Post("/playerProfiles/camp/{campLayoutId}/updateLayout")
                                .AddSegment("campLayoutId", campId)
                                .SetBody(body);
    SendForTransaction(request, WithoutPayload(onSuccess), onError);
}

} // namespace Vantreel
