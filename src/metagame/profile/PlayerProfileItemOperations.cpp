/*
 * Checks item operations locally and sends those that pass to the remote profile. Most operations
 * come as a pair: the check asks the remote profile first, then adds local rules and the price,
 * and the request repeats that check, sends if allowed and returns the result. Refusals therefore
 * normally reach the caller through the returned result, while the callbacks carry the server's
 * answer. Upgrades and consumable purchases may also be sent when resources are short, provided
 * the caller allows gems to be spent.
 */
#include "metagame/profile/PlayerProfile.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/profile/IPlayerConnection.h"
#include "tutorial/Tutorial.h"

namespace Vantreel {
namespace {

using Action = InventoryItem::PurchaseAction;

// Null is tested first, so IsValid is not called on an empty handle. The boost, upgrade, sell and
// cancel checks test for null alone.
template <class Item>
bool IsPresent(const Shared<Item>& item) {
    return item && item->IsValid();
}

template <class Code>
ErrorCallback<Code> ReportCode(ResultCallback<Code> onError) {
    // The callback is captured by value because the answer may arrive after the requesting method
    // has returned. Only the error code is passed on; the rest of the error result is dropped.
    return [onError](const ErrorResult<Code>& error) { onError(error.ErrorCode()); };
}

/// The consumable operations do not tell the server's errors apart.
template <class Code>
ErrorCallback<Code> ReportNetworkIssue(PlayerProfile::ItemErrorCallback onError) {
    // Code does not appear in the parameter, so it cannot be deduced and callers have to name it,
    // as in ReportNetworkIssue<ConsumeItemError>.
    return [onError](const ErrorResult<Code>&) { onError(BaseGameItem::EItemRequestError::NetworkIssue); };
}

/// Gems can buy missing resources, and the end of the job that keeps a builder.
bool ShouldSend(const TryUpgradeResult& result, int maxPremium) {
    // Other refusals, such as RequirementsNotMet, MaxLevelReached or
    // InventoryBlockedByAllWorkersBusy, cannot be bought off, however large maxPremium is.
    const bool isPayable = result.Result == UpgradeItemError::NotEnoughResources ||
                           result.Result == UpgradeItemError::BlockedByRunningUpgrade ||
                           result.Result == UpgradeItemError::NotEnoughResourcesAndBlockedByRunningUpgrade;
    // Only tests that some gems are allowed, not that they are enough: NotEnoughResources is sent
    // with a limit of 50 but held back with 0.
    return result.IsAllowed() || (isPayable && maxPremium > 0);
}

/// Prices an action, and refuses it when its requirements are not met or it cannot be paid. True when it passes.
template <class Code>
bool Price(TryPricedResult<Code>& result, const InventoryItem& item, Action action, int maxPremium = 0) {
    // The costs are set before any test, so that a refused result still carries the price. On
    // success the result code is left as it was.
    result.Costs = item.GetCosts(action);
    // Requirements come before money: an item that fails both is reported as RequirementsNotMet,
    // which gems cannot get past in ShouldSend.
    if (!item.IsAvailable(action)) {
        result.Result = Code::RequirementsNotMet;
        return false;
    }
    if (!item.IsAffordable(action, maxPremium)) {
        result.Result = Code::NotEnoughResources;
        return false;
    }
    return true;
}

bool HasFreeQuickFinish() {
    // With a free count of 2, this holds while 0 or 1 boosts are used and ends at 2. The counter
    // is only read here.
    return Tutorial::IsTutorialActive() && ServerSavegame::GetInt(PlayerProfile::KeyFreeInstantBoostsUsed, 0) <
                                               GlobalTutorialConfig::Instance()->FreeInstantBoostCount;
}

} // namespace

bool PlayerProfile::LacksBuilderFor(const BaseGameItem& item) const {
    // With the toggle off, or for an item that needs no worker, this is false and builders play no
    // part in the check.
    return GlobalFeatureToggleConfig::Instance()->FeatureToggleNoRunningUpgradeAsRequirement &&
           item.NeedsWorkerForUpgrade() &&
           !ClientState.Worker.HasFreeWorkerFor(EWorkerType::UpgradeJob, item.ItemId(), false);
}

// Must run after the price has been checked, because it merges the two refusals:
// NotEnoughResources becomes NotEnoughResourcesAndBlockedByRunningUpgrade, anything else becomes
// BlockedByRunningUpgrade. If no running upgrade is found, the result code stays as it was.
void PlayerProfile::BlockByRunningUpgrade(TryUpgradeResult& result) const {
    // Picks the running job with the least time left, which the caller can read from the result as
    // the one to wait for or finish.
    result.BlockingUpgradingItem = ClientState.Worker.GetUpgradingItemLeastTimeLeftForJob();
    if (result.BlockingUpgradingItem) {
        result.Result = result.Result == UpgradeItemError::NotEnoughResources
                            ? UpgradeItemError::NotEnoughResourcesAndBlockedByRunningUpgrade
                            : UpgradeItemError::BlockedByRunningUpgrade;
    }
}

TryPlaceResult PlayerProfile::CheckIfCanReqPlaceCampItem(const PlaceCampItemData& data) const {
    // LocalItem is tested before its template is read, so the order of the two conditions matters.
    if (!data.LocalItem || !IsPresent(data.LocalItem->TemplateItem)) {
        return TryPlaceResult::Refused(PlaceCampItemError::InvalidItem);
    }
    const InventoryItem& design = *data.LocalItem->TemplateItem;
    TryPlaceResult result = _RemotePlayerProfile->CheckIfCanPlaceCampItem(design);
    // A busy result is not final here: the local checks still run, so that the caller also gets
    // the price and any local refusal.
    if (!result.IsAllowedOrBusy()) {
        return result;
    }
    // Only traps can be placed this way; anything else is refused without a price. For traps,
    // Price has to come first in the condition, since it fills in the costs and its own refusal
    // must not be replaced by MaxAmountReached. The limit counts the same config in the current
    // level: with a maximum of 5, the fifth trap passes at 4 placed and a sixth is refused at 5.
    if (design.Type() != EItemType::Trap) {
        result.Result = PlaceCampItemError::InvalidConfigType;
    } else if (Price(result, design, Action::PlaceTrap, data.MaxPremiumCurrencyForMissingResources) &&
               design.HasMaxAmount() &&
               FindPlacedAmountOfCampItem(LevelInstance::GetCurrentLevelGUID(), design.ConfigId.Id()) >=
                   design.MaxAmount()) {
        result.Result = PlaceCampItemError::MaxAmountReached;
    }
    return result;
}

TryPlaceResult PlayerProfile::RequestPlaceCampItem(const PlaceCampItemData& data,
                                                   ResultCallback<ItemTransactionResponse> onSuccess,
                                                   ResultCallback<PlaceCampItemError> onError) {
    const TryPlaceResult result = CheckIfCanReqPlaceCampItem(data);
    // On a refusal neither callback runs, so the caller has to look at the returned result.
    if (result.IsAllowed()) {
        _RemotePlayerProfile->PlaceCampItem(data, onSuccess, ReportCode(onError));
    }
    return result;
}

TryUpgradeResult PlayerProfile::CheckIfCanReqBoostCampItem(const Shared<CampItem>& item) const {
    if (!item) {
        return TryUpgradeResult::Refused(UpgradeItemError::InvalidItem);
    }
    // Camp items go through the same remote check as inventory upgrades.
    TryUpgradeResult result = _RemotePlayerProfile->CheckIfCanUpgradeInventoryItem(*item);
    if (!result.IsAllowedOrBusy()) {
        return result;
    }
    // An upgrade config without requirements counts as no upgrade at all. The existence test comes
    // first, because GetUpgradeConfig is used only after it, here and for the costs below.
    if (!item->DoesUpgradeExist() || !item->GetUpgradeConfig()->HasAnyRequirements()) {
        result.Result = UpgradeItemError::MaxLevelReached;
        return result;
    }
    result.Costs = item->GetUpgradeConfig()->CalculateCosts(*this, *item, false);
    if (!result.Costs->IsAffordable()) {
        result.Result = UpgradeItemError::NotEnoughResources;
    }
    if (LacksBuilderFor(*item)) {
        const auto builders = FindInventoryItem(MetaGameGlobalConfig::Instance()->WorkerConfig);
        // While more builders can still be had, the refusal is InventoryBlockedByAllWorkersBusy.
        // It replaces NotEnoughResources and is not payable in ShouldSend, so the boost is not
        // sent even with a gem limit. Without a builder item, or with it at its highest level, the
        // payable running-upgrade refusals apply instead.
        if (builders && !builders->IsMaxLevel()) {
            result.Result = UpgradeItemError::InventoryBlockedByAllWorkersBusy;
        } else {
            BlockByRunningUpgrade(result);
        }
    }
    return result;
}

TryUpgradeResult PlayerProfile::RequestBoostCampItem(const UpgradeCampItemData& data,
                                                     ResultCallback<ItemTransactionResponse> onSuccess,
                                                     ResultCallback<UpgradeCampItemError> onError) {
    const TryUpgradeResult result = CheckIfCanReqBoostCampItem(data.CampItem);
    if (ShouldSend(result, data.MaxPremiumCurrencyForMissingResources)) {
        const auto onBoosted = [onSuccess](const ItemTransactionResponse& transaction) {
            // Set when the server confirms the boost and before onSuccess runs, so the caller's
            // handler already sees the flag.
            Tutorial::TrapUpgraded = true;
            onSuccess(transaction);
        };
        _RemotePlayerProfile->BoostCampItem(data, onBoosted, ReportCode(onError));
    }
    return result;
}

TryQuickFinishResult PlayerProfile::CheckIfCanReqQuickFinishCampItem(const Shared<CampItem>& item) const {
    if (!IsPresent(item)) {
        return TryQuickFinishResult::Refused(QuickFinishItemError::InvalidItem);
    }
    TryQuickFinishResult result = _RemotePlayerProfile->CheckIfCanQuickFinishCampItem(*item);
    // Stops on a busy result too, unlike the boost check, and then returns no local price.
    if (!result.IsAllowed()) {
        return result;
    }
    // The last argument is true here and false in the boost check, which is how the two prices are
    // told apart.
    result.Costs = item->GetUpgradeConfig()->CalculateCosts(*this, *item, true);
    // A free tutorial finish lets an unaffordable price pass, though the costs stay in the result.
    // The savegame is read only when the item is upgrading and cannot be paid for.
    if (item->IsUpgrading() && !result.Costs->IsAffordable() && !HasFreeQuickFinish()) {
        result.Result = QuickFinishItemError::NotEnoughResources;
    }
    return result;
}

TryQuickFinishResult PlayerProfile::RequestQuickFinishCampItem(const Shared<CampItem>& item, ResultCallback<> onSuccess,
                                                               ResultCallback<UpgradeCampItemError> onError) {
    const TryQuickFinishResult result = CheckIfCanReqQuickFinishCampItem(item);
    if (result.IsAllowed()) {
        // Quick finish has no camp call of its own: it is a boost whose data is built with true.
        // This is why server errors arrive as UpgradeCampItemError while local refusals use
        // QuickFinishItemError. The transaction is dropped, because onSuccess takes no argument.
        _RemotePlayerProfile->BoostCampItem(
            UpgradeCampItemData(item, true), [onSuccess](const ItemTransactionResponse&) { onSuccess(); },
            ReportCode(onError));
    }
    return result;
}

TrySellResult PlayerProfile::CheckIfCanReqSellCampItem(const SellCampItemData& data) const {
    if (!data.CampItem) {
        return TrySellResult::Refused(SellCampItemError::InvalidItem);
    }
    TrySellResult result = _RemotePlayerProfile->CheckIfCanSellCampItem(data);
    if (!result.IsAllowedOrBusy()) {
        return result;
    }
    // A running upgrade is reported ahead of an unknown id, so an item to which both apply gives
    // Uprading. Either one replaces a busy result.
    if (data.CampItem->IsUpgrading()) {
        result.Result = SellCampItemError::Uprading;
    } else if (!FindCampItem(data.CampItem->ItemId())) {
        result.Result = SellCampItemError::CampItemIdUnknown;
    }
    return result;
}

TrySellResult PlayerProfile::RequestSellCampItem(const SellCampItemData& data,
                                                 ResultCallback<ItemTransactionResponse> onSuccess,
                                                 ResultCallback<SellCampItemError> onError) {
    const TrySellResult result = CheckIfCanReqSellCampItem(data);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->SellCampItem(data, onSuccess, ReportCode(onError));
    }
    return result;
}

TryCancelUpgradeResult PlayerProfile::CheckIfCanReqCancelUpgradeCampItem(const SellCampItemData& data) const {
    if (!data.CampItem) {
        return TryCancelUpgradeResult::Refused(CancelUpgradeItemError::InvalidItem);
    }
    TryCancelUpgradeResult result = _RemotePlayerProfile->CheckIfCanCancelUpgradeCampItem(data);
    if (!result.IsAllowedOrBusy()) {
        return result;
    }
    // The reverse of the sell check: an item must be upgrading to pass here and must not be
    // upgrading to pass there, so one state never allows both.
    if (!data.CampItem->IsUpgrading()) {
        result.Result = CancelUpgradeItemError::NotUpgrading;
    } else if (!FindCampItem(data.CampItem->ItemId())) {
        result.Result = CancelUpgradeItemError::CampItemIdUnknown;
    }
    return result;
}

TryCancelUpgradeResult PlayerProfile::RequestCancelBoostCampItem(const SellCampItemData& data,
                                                                 ResultCallback<ItemTransactionResponse> onSuccess,
                                                                 ResultCallback<SellCampItemError> onError) {
    const TryCancelUpgradeResult result = CheckIfCanReqCancelUpgradeCampItem(data);
    if (result.IsAllowed()) {
        // Cancelling shares its data type and server error codes with selling; only the local
        // refusal has codes of its own.
        _RemotePlayerProfile->CancelBoostCampItem(data, onSuccess, ReportCode(onError));
    }
    return result;
}

void PlayerProfile::RequestUpdateCampLayout(ResultCallback<> onSuccess, ErrorResponseCallback onError) {
    // In another player's camp there is no layout of one's own to send, so success is reported at
    // once and the caller can carry on. In the player's own camp without a remote profile, neither
    // callback runs.
    if (GameMain::VisitingOtherCamp()) {
        onSuccess();
    } else if (_RemotePlayerProfile) {
        _RemotePlayerProfile->UpdateCampLayout(LevelInstance::GetCurrentLevelGUID(), onSuccess, onError);
    }
}

TryConsumeItemResult PlayerProfile::CheckIfCanReqConsumeInventoryItem(const Shared<InventoryItem>& item) const {
    // Consuming has no price, so the remote profile's answer is returned unchanged.
    return IsPresent(item) ? _RemotePlayerProfile->CheckIfCanConsumeInventoryItem(*item)
                           : TryConsumeItemResult::Refused(ConsumeItemError::InvalidItem);
}

TryConsumeItemResult PlayerProfile::RequestConsumeInventoryItem(const GameItemConfigIdentifier& configId,
                                                                ResultCallback<> onSuccess, ItemErrorCallback onError,
                                                                bool defaultErrorHandling) {
    // An id the player does not own gives an empty handle, which the check turns into InvalidItem.
    const TryConsumeItemResult result = CheckIfCanReqConsumeInventoryItem(FindInventoryItem(configId));
    if (result.IsAllowed()) {
        _RemotePlayerProfile->ConsumeInventoryItem(configId, onSuccess, ReportNetworkIssue<ConsumeItemError>(onError),
                                                   defaultErrorHandling);
    }
    return result;
}

TryPurchaseResult PlayerProfile::CheckIfCanReqPurchaseConsumableItem(const PurchaseInventoryItemData& data) const {
    const auto item = FindInventoryItem(data.ItemConfigId);
    if (!IsPresent(item)) {
        return TryPurchaseResult::Refused(PurchaseItemError::InvalidItem);
    }
    TryPurchaseResult result = _RemotePlayerProfile->CheckIfCanPurchaseInventoryItem(data);
    if (result.IsAllowed()) {
        // The flag selects which of the two purchase actions is priced. No gem limit is passed, so
        // missing resources show up as NotEnoughResources even when gems are allowed, and the
        // request decides about those. The return value is not needed, as the refusal is already
        // in the result.
        Price(result, *item,
              data.PremiumCurrencyAsMainResource ? Action::BuyConsumableInAction : Action::BuyConsumableBeforeAction);
    }
    return result;
}

TryPurchaseResult PlayerProfile::RequestPurchaseConsumableItem(const PurchaseInventoryItemData& data,
                                                               ResultCallback<> onSuccess, ItemErrorCallback onError,
                                                               bool defaultErrorHandling) {
    const TryPurchaseResult result = CheckIfCanReqPurchaseConsumableItem(data);
    // Lets a short purchase through when gems may fill the gap: NotEnoughResources with a limit of
    // 20 is sent, with 0 it is not.
    const bool paysWithGems =
        result.Result == PurchaseItemError::NotEnoughResources && data.MaxPremiumCurrencyForMissingResources > 0;
    if (result.IsAllowed() || paysWithGems) {
        _RemotePlayerProfile->PurchaseInventoryItem(data, onSuccess, ReportNetworkIssue<PurchaseItemError>(onError),
                                                    defaultErrorHandling);
    } else {
        // Unlike the other requests, a local refusal also runs onError, with this one code for
        // every reason. The actual reason is in the returned result.
        onError(BaseGameItem::EItemRequestError::NotEnoughResources);
    }
    return result;
}

TryUpgradeResult PlayerProfile::CheckIfCanReqUpgradeInventoryItem(const Shared<InventoryItem>& item) const {
    if (!item) {
        return TryUpgradeResult::Refused(UpgradeItemError::InvalidItem);
    }
    TryUpgradeResult result = _RemotePlayerProfile->CheckIfCanUpgradeInventoryItem(*item);
    if (!result.IsAllowedOrBusy()) {
        return result;
    }
    if (!item->DoesUpgradeExist()) {
        result.Result = UpgradeItemError::MaxLevelReached;
        return result;
    }
    Price(result, *item, Action::UpgradeItemOverTime);
    // Unmet requirements stay as the reason, since a free builder would not help. Otherwise a
    // missing builder is merged with the price result: unaffordable while another upgrade runs
    // gives NotEnoughResourcesAndBlockedByRunningUpgrade.
    if (result.Result != UpgradeItemError::RequirementsNotMet && LacksBuilderFor(*item)) {
        BlockByRunningUpgrade(result);
    }
    return result;
}

TryUpgradeResult PlayerProfile::RequestUpgradeInventoryItem(const UpgradeInventoryItemData& data,
                                                            ResultCallback<> onSuccess,
                                                            ResultCallback<UpgradeItemError> onError) {
    const TryUpgradeResult result = CheckIfCanReqUpgradeInventoryItem(data.LocalItem);
    if (ShouldSend(result, data.MaxPremiumCurrencyForMissingResources)) {
        _RemotePlayerProfile->UpgradeInventoryItem(data, onSuccess, ReportCode(onError), true);
    }
    return result;
}

TryQuickFinishResult PlayerProfile::CheckIfCanReqQuickFinishInventoryItem(const Shared<InventoryItem>& item) const {
    // Only items that upgrade over time have a remaining wait to finish. IsPresent comes first and
    // protects the access to Config.
    if (!IsPresent(item) || item->Config()->UpgradeType != EUpgradeType::OVER_TIME) {
        return TryQuickFinishResult::Refused(QuickFinishItemError::InvalidItem);
    }
    TryQuickFinishResult result = _RemotePlayerProfile->CheckIfCanQuickFinishInventoryItem(*item);
    if (!result.IsAllowedOrBusy()) {
        return result;
    }
    // An idle item is refused before pricing, so its result holds no local costs.
    if (!item->IsUpgrading()) {
        result.Result = QuickFinishItemError::InvalidItem;
        return result;
    }
    result.Costs = item->GetCosts(Action::InstantFinishUpgradeOverTime);
    if (!result.Costs->IsAffordable()) {
        result.Result = QuickFinishItemError::NotEnoughResources;
    }
    return result;
}

TryQuickFinishResult PlayerProfile::RequestQuickFinishInventoryItem(const GameItemConfigIdentifier& configId,
                                                                    ResultCallback<> onSuccess,
                                                                    ResultCallback<QuickFinishItemError> onError) {
    const TryQuickFinishResult result = CheckIfCanReqQuickFinishInventoryItem(FindInventoryItem(configId));
    // No gem limit applies here: a price that cannot be paid is final and nothing is sent.
    if (result.IsAllowed()) {
        _RemotePlayerProfile->QuickFinishInventoryItem(configId, onSuccess, ReportCode(onError));
    }
    return result;
}

TryUpgradeResult PlayerProfile::CheckIfCanReqUpgradeGachaCard(const Shared<InventoryItem>& item) const {
    if (!IsPresent(item)) {
        return TryUpgradeResult::Refused(UpgradeItemError::InvalidItem);
    }
    TryUpgradeResult result = _RemotePlayerProfile->CheckIfCanUpgradeGachaCard(*item);
    // A busy result ends the check here, and no builder is looked for, unlike the over-time
    // upgrade.
    if (!result.IsAllowed()) {
        return result;
    }
    if (item->DoesUpgradeExist()) {
        Price(result, *item, Action::UpgradeGachaCard);
    } else {
        result.Result = UpgradeItemError::MaxLevelReached;
    }
    return result;
}

TryUpgradeResult PlayerProfile::RequestUpgradeGachaCard(const Shared<InventoryItem>& item,
                                                        int maxPremiumCurrencyForMissingResources,
                                                        ResultCallback<> onSuccess,
                                                        ResultCallback<UpgradeItemError> onError) {
    const TryUpgradeResult result = CheckIfCanReqUpgradeGachaCard(item);
    if (ShouldSend(result, maxPremiumCurrencyForMissingResources)) {
        // A missing card cannot reach this dereference: it gives InvalidItem, which ShouldSend
        // refuses whatever the gem limit.
        _RemotePlayerProfile->UpgradeGachaCard(*item, maxPremiumCurrencyForMissingResources, onSuccess,
                                               ReportCode(onError), true);
    }
    return result;
}

TrySelectHeroResult PlayerProfile::CheckIfCanUpdateHeroSetup(const PlayerHeroSetup& heroSetup) const {
    TrySelectHeroResult result = _RemotePlayerProfile->CheckIfCanSelectHero(heroSetup);
    // The remote profile's own refusal is kept; the hero id is examined only when the result is
    // allowed or busy.
    if (result.IsAllowedOrBusy() && !heroSetup.HeroConfigId.IsValid()) {
        result.Result = SelectHeroError::InvalidHeroItem;
    }
    return result;
}

TrySelectHeroResult PlayerProfile::RequestUpdateHeroSetup(const PlayerHeroSetup& heroSetup, ResultCallback<> onSuccess,
                                                          ErrorResponseCallback onError) {
    const TrySelectHeroResult result = CheckIfCanUpdateHeroSetup(heroSetup);
    if (result.IsAllowed()) {
        _RemotePlayerProfile->SelectHero(heroSetup, onSuccess, onError);
    }
    return result;
}

void PlayerProfile::RequestRevivePlayer(ResultCallback<> onSuccess, ResultCallback<RevivePlayerError> onError) {
    // There is no local check and no returned result, so the outcome comes through the callbacks
    // alone.
    _RemotePlayerProfile->RevivePlayer(onSuccess, ReportCode(onError));
}

void PlayerProfile::RequestRebuyConsumableDuringActionSession(const std::string& consumableConfigId, int usedAmount,
                                                              ResultCallback<> onSuccess,
                                                              ErrorResponseCallback onError) {
    // The arguments are handed on unchanged, and usedAmount is not checked here.
    _RemotePlayerProfile->RequestRebuyConsumableDuringActionSession(consumableConfigId, usedAmount, onSuccess, onError);
}

} // namespace Vantreel
