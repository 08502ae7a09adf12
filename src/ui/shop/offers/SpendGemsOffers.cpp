/*
 * Decides what follows a test of a purchase, an upgrade or a placing: run the callback at once
 * with 0 gems, offer gems for what is missing, or do nothing. The gem offers are built by OfferFor
 * and go through ShowOffer, which can hold them back during the tutorial. An upgrade blocked by a
 * running one takes a longer way, on which a targeted offer may take the place of the gem offer.
 * The callback travels inside the offer, so that the pop-up can run it later with the gems to pay.
 */
#include "ui/shop/offers/SpendGemsOffers.h"

#include "app/config/GlobalTutorialConfig.h"
#include "framework/core/Dbg.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/TargetedOfferSystem.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/Tutorial.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/shop/offers/SpendGemsPopup.h"

namespace Vantreel::UIGameUtils {
namespace {

using EBlockType = SpendGemsPopup::EBlockType;

/// The offer to buy with gems whatever the player lacks of `costs`.
SpendGemsPopup::Data OfferFor(const PurchaseCost& costs, const BaseGameItem& item, const SpendCallback& onAccept) {
    const PlayerProfile& profile = PlayerProfile::Client();
    // The resource list and the gem price both come from this one shortfall, so they describe the
    // same missing resources. What the player already has is not charged again.
    const PurchaseCost missing = costs.CalculateMissingSpendableCosts(profile);
    return {.BlockType = EBlockType::NeedResources,
            .BlockedItemName = item.Name(),
            .MissingResources = ConvertSpendableCostToRewardList(missing),
            .GemCosts = missing.GetGemCostsForPurchasingSpendableCosts(profile),
            .OnAcceptSpendGems = onAccept};
}

/// The tutorial offers nothing for gems before it has introduced the shop.
void ShowOffer(SpendGemsPopup::Data offer) {
    // Both conditions must hold to lock the shop. With an unlock level of 3, an active tutorial at
    // camp level 2 drops the offer without running its callback, while at level 3, or without a
    // tutorial, the offer is shown.
    const bool isShopLocked = Tutorial::IsTutorialActive() && PlayerProfile::Client().CampLevel() <
                                                                  GlobalTutorialConfig::Instance()->ShopUnlockCampLevel;
    if (!isShopLocked) {
        SpendGemsPopup::Show(std::move(offer));
    }
}

// Covers two kinds of item. An item that is not a CampItem must be an InventoryItem, because the
// cast to a reference throws std::bad_cast where the pointer cast above just gives null.
PurchaseCost InstantFinishCost(const BaseGameItem& item) {
    if (const auto* const campItem = dynamic_cast<const CampItem*>(&item)) {
        return campItem->GetBoostCost(/*instant=*/true);
    }
    return dynamic_cast<const InventoryItem&>(item).GetCosts(
        InventoryItem::PurchaseAction::InstantFinishUpgradeOverTime);
}

void OfferUpgrade(const TryUpgradeResult& result, const BaseGameItem& item, EBlockType blockType,
                  const SpendCallback& onAccept) {
    // Costs is dereferenced without a test here; HandleUpgradeResults has already returned if it
    // is missing.
    SpendGemsPopup::Data offer = OfferFor(*result.Costs, item, onAccept);
    offer.BlockType = blockType;
    if (blockType == EBlockType::NeedQuickFinish) {
        // With only a running upgrade in the way there are no resources to list, so the pop-up
        // gets an empty list.
        offer.MissingResources.clear();
    }
    if (const Shared<BaseGameItem>& blocking = result.BlockingUpgradingItem; blocking && blocking->IsValid()) {
        offer.GemCosts.Merge(InstantFinishCost(*blocking));
        // Runs after the merge so that it works on the combined costs; the pop-up takes its price
        // from SpendableCosts.
        offer.GemCosts.MakeLists(PlayerProfile::Client());
        // When resources alone are the problem, the name stays empty, as the pop-up has no running
        // upgrade to tell about.
        if (blockType != EBlockType::NeedResources) {
            offer.AlreadyUpgradingItemName = blocking->Name();
        }
    }
    ShowOffer(std::move(offer));
}

void OfferBlockedUpgrade(const TryUpgradeResult& result, const BaseGameItem& item, EBlockType blockType,
                         const SpendCallback& onAccept) {
    FreeFlowManager::ForceTutorial(ETutorialFlags::FreeFlow_Builder);
    // A targeted offer that comes up replaces the gem offer. The upgrade callback is then not
    // passed on, and the player has to start the upgrade again.
    if (!TargetedOfferSystem::Trigger(ETriggerType::UpgradeItemButBlocked, nullptr)) {
        OfferUpgrade(result, item, blockType, onAccept);
    }
}

} // namespace

void HandlePurchaseResults(const TryPurchaseResult& purchaseResult, const BaseGameItem& item,
                           const SpendCallback& purchaseCallback) {
    // Comes before the test of the result, so even an allowed purchase does not go ahead without
    // its costs.
    if (!purchaseResult.Costs) {
        return;
    }
    if (purchaseResult.IsAllowed()) {
        // Nothing is missing, so no gems are paid. Errors other than missing resources end here
        // without a message.
        purchaseCallback(0);
    } else if (purchaseResult.Result == PurchaseItemError::NotEnoughResources) {
        ShowOffer(OfferFor(*purchaseResult.Costs, item, purchaseCallback));
    }
}

void HandleUpgradeResults(const TryUpgradeResult& tryUpgradeResult, const BaseGameItem& item,
                          const SpendCallback& startUpgradeCallback) {
    Dbg::Verify(static_cast<bool>(startUpgradeCallback), "An upgrade of {0} has no callback to start it.", item.Name());
    if (!tryUpgradeResult.Costs) {
        return;
    }
    switch (tryUpgradeResult.Result) {
    case UpgradeItemError::NoError:
        startUpgradeCallback(0);
        break;
    case UpgradeItemError::NotEnoughResources:
        OfferUpgrade(tryUpgradeResult, item, EBlockType::NeedResources, startUpgradeCallback);
        break;
    case UpgradeItemError::BlockedByRunningUpgrade:
        OfferBlockedUpgrade(tryUpgradeResult, item, EBlockType::NeedQuickFinish, startUpgradeCallback);
        break;
    case UpgradeItemError::NotEnoughResourcesAndBlockedByRunningUpgrade:
        OfferBlockedUpgrade(tryUpgradeResult, item, EBlockType::NeedQuickFinishAndResources, startUpgradeCallback);
        break;
    // Other errors cannot be settled with gems, so neither the callback nor an offer follows.
    default:
        break;
    }
}

void HandlePlacingResults(const TryPlaceResult& placeResult, const BaseGameItem& item,
                          const SpendCallback& startUpgradeCallback) {
    if (!placeResult.Costs) {
        return;
    }
    if (placeResult.IsAllowed()) {
        // Raised before the callback runs, so that code reached from the callback already finds
        // the tutorial waiting.
        Tutorial::WaitingForServer = true;
        startUpgradeCallback(0);
    } else if (placeResult.Result == PlaceCampItemError::NotEnoughResources) {
        ShowOffer(OfferFor(*placeResult.Costs, item, startUpgradeCallback));
    }
}

} // namespace Vantreel::UIGameUtils
