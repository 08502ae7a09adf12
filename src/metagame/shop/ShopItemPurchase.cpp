/*
 * Works out what an offer costs and carries its purchase through, either in the game's currencies
 * or in the platform's store. `CollectCosts` picks one pricing rule by the kind of offer, and the
 * tests for affordability and refilling build on its result. Both kinds of purchase make the offer
 * `Busy` before they send anything, and `Idle` again before they report the outcome. A store
 * purchase has a second step: once the store reports the payment, `RedeemStorePurchase` asks the
 * server for the rewards while the offer is still `Busy`.
 */
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/device/StoreService.h"
#include "framework/core/Dbg.h"
#include "framework/core/SafeDelegate.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Requests.h"
#include "metagame/api/Responses.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/PurchaseRequirements.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "metagame/items/economy/ShopCardsGlobalConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/ShopItem.h"
#include "network/session/Session.h"

namespace Vantreel {

PurchaseCost ShopItem::CollectCosts() const {
    PurchaseCost costs;
    // Neither kind costs any game currency, so the result stays empty.
    if (IsIapBundle() || IsFree()) {
        return costs;
    }
    // Guards the `front()` calls further down. Offers of cards are let through, since they can
    // name their card without a reward.
    if (Items().empty() && !IsCardOffer()) {
        Dbg::Error("Cannot get PurchaseCost for ShopItem %{0}%", _ShopItemConfig->Name());
        return costs;
    }

    const PlayerProfile& player = PlayerProfile::Client();
    if (_ShopItemConfig->IsRefillBundle()) {
        AddRefillCosts(costs);
    } else if (IsCardOffer()) {
        AddCardCosts(costs);
    } else if (Items().front().ItemConfig.Get().As<BoxItemConfig>()) {
        AddBoxCosts(costs);
    } else {
        for (const auto& requirement : PurchaseRequirements()) {
            requirement->GetCost(player, nullptr, costs);
        }
    }
    // Comes after all amounts have been added, because the lists are made from them;
    // `IsRefillable` reads one of these.
    costs.MakeLists(player);
    return costs;
}

void ShopItem::AddRefillCosts(PurchaseCost& costs) const {
    const GameItemConfigIdentifier& gems = MetaGameGlobalConfig::Instance()->Currencies.Gems->ConfigId;
    for (const GameItemReward& reward : Items()) {
        const int missing = reward.GetAmount();
        // The price is in gems, whatever currency is refilled. A reward with nothing missing still
        // adds its 0, which is what `IsRefillable` looks for.
        costs.AddAmount(
            gems, missing > 0 ? MonetizationConfig::Instance()->GetCostForCurrency(reward.ItemConfigId(), missing) : 0);
    }
}

void ShopItem::AddCardCosts(PurchaseCost& costs) const {
    // A rarity without a price adds no cost.
    if (const auto price = ShopCardsGlobalConfig::Instance()->GetBoosterPackPrizeByRarity(_CardRarity)) {
        // The price is per card: 5 for each of 20 cards makes 100.
        costs.AddAmount(price->Config, price->Amount * GetOfferedCardAmount());
    }
}

void ShopItem::AddBoxCosts(PurchaseCost& costs) const {
    const GameItemReward& box = Items().front();
    const auto& levels = box.ItemConfig.Get().Cast<BoxItemConfig>()->BoxLevelConfigs;
    // A level that the box lacks costs what its last one does, which is what the server charges for it. The packer
    // refuses a box without levels.
    const int level = std::min(PlayerProfile::Client().GetCurrentBoxLevel(box), static_cast<int>(levels.size()) - 1);
    // Level 7 of a box with 5 levels reads index 4, and a negative level reads index 0.
    const int price = levels.at(static_cast<std::size_t>(std::max(level, 0))).PriceInGems;
    for (const auto& requirement : PurchaseRequirements()) {
        // Hands in the price of the box's level, where ordinary offers let the requirement work
        // out the cost from the player.
        requirement->GetCost(costs, price);
    }
}

bool ShopItem::IsRefillable() const {
    // Anything but a refill bundle passes without its costs being collected.
    if (IsIapBundle() || !_ShopItemConfig->IsRefillBundle()) {
        return true;
    }
    return std::ranges::none_of(CollectCosts().SpendableCosts, [](const auto& cost) { return cost.Amount == 0; });
}

std::string ShopItem::PriceText() const {
    // Tested before the in-app case, because a free offer without requirements is an `IsIapBundle`
    // too and would show "N/A".
    if (IsFree()) {
        return Localize(GlobalLocalizationConfigs::Instance()->FreeText);
    }
    if (IsIapBundle()) {
        return "N/A";
    }
    // Only an offer of cards can get here without requirements, as `IsIapBundle` has caught the
    // others.
    return PurchaseRequirements().empty() ? std::string() : Format("{0}", PurchaseRequirements().front()->Amount());
}

WeakAssetReference ShopItem::PriceIcon() const {
    if (IsFree() || PurchaseRequirements().empty()) {
        return {};
    }
    return PurchaseRequirements().front()->Item->GetIcon();
}

void ShopItem::PurchaseIngame(PurchasedCallback onSuccess, FailedCallback onError, int spendPremiumAmountMax) {
    using Failure = ErrorResult<BackendErrorCode>;

    // Returns without a callback, so a caller must not wait for one in these cases.
    if (!Session::IsInstantiatedAndOnline() || IsIapBundle()) {
        return;
    }
    // The answer still counts if the catalogue is rebuilt meanwhile.
    const Shared<ShopItem> self = SharedFrom(this);
    // Refuses a second purchase while the first is running, and leaves the state to that first
    // one.
    if (IsBusy()) {
        SafeCall(onError, self, Failure::From(BackendErrorCode::ProductPurchasePending));
        return;
    }
    const PurchaseCost costs = CollectCosts();
    // A positive gem allowance lets an offer through that the player cannot afford, and leaves it
    // to the server whether the gems cover the gap. With an allowance of 0, the purchase ends here
    // without a request.
    if (!costs.IsAffordable() && spendPremiumAmountMax <= 0) {
        SafeCall(onError, self, Failure::From(BackendErrorCode::NotAffordable));
        return;
    }

    SetState(EState::Busy);
    PurchaseShopItemRequest body;
    body.ProductId = ProductId();
    body.MaxPremiumCurrencyForMissingResources = spendPremiumAmountMax;
    // Sends what the player holds of each required currency, not the price.
    for (const auto& [currency, amount] : costs.Amounts) {
        body.CurrentRequirementAmounts[currency.Id()] = PlayerProfile::Client().GetCurrency(currency);
    }
    Signal<>::Fire(PlayerStateChangedEvent{});

    const auto onAnswer = [self, onSuccess](const CombinedPlayerProfileItemRewardsResponse& answer) {
        // The profile is updated before the state changes and the callback runs, so that both find
        // the new balances and items.
        if (answer.Player) {
            PlayerProfile::Client().UpdateFrom(*answer.Player);
        }
        self->SetState(EState::Idle);
        SafeCall(onSuccess, self, answer.ItemRewards);
    };
    const auto onFailure = [self, onError](const Shared<ErrorResponse>& error) {
        // `Idle` comes first, so that `onError` can start another attempt without being refused as
        // pending.
        self->SetState(EState::Idle);
        Signal<>::Fire(PlayerStateChangedEvent{});
        SafeCall(onError, self, Failure(error));
    };
    const Request request = Request::Post("/playerProfiles/startBundlePurchase")
                                .SetBody(body)
                                .LockIdentifier(ProductId(), RemoteSupport::Refused);
    RemoteSupport::Fetch<CombinedPlayerProfileItemRewardsResponse>(request, onAnswer, onFailure,
                                                                   RemoteSupport::ShowErrors);
}

void ShopItem::PurchaseInStore(PurchasedCallback onSuccess, FailedCallback onError) {
    using Failure = ErrorResult<BackendErrorCode>;

    // The mirror image of `PurchaseIngame`: only offers without a price in the game's currencies
    // are sold here.
    if (!Session::IsInstantiatedAndOnline() || !IsIapBundle()) {
        return;
    }
    const Shared<ShopItem> self = SharedFrom(this);
    if (IsBusy()) {
        SafeCall(onError, self, Failure::From(BackendErrorCode::ProductPurchasePending));
        return;
    }
    SetState(EState::Busy);
    // The callback holds `self`, which keeps the offer alive while the store is open, even if
    // nothing else refers to it any more.
    StoreService::Instance().Purchase(ProductId(), [self, onSuccess, onError](const StoreService::Result& result) {
        switch (result.Outcome) {
        case StoreService::EOutcome::Purchased:
            // The offer stays `Busy` here; the server's answer, good or bad, releases it.
            self->RedeemStorePurchase(result.TransactionId, result.Receipt, onSuccess, onError);
            return;
        case StoreService::EOutcome::Failed:
            // The store's own error text goes to the log only, and the caller gets `UnknownError`.
            Dbg::ReleaseWarning("The store refused {0}: {1}", self->ProductId(), result.Error);
            self->SetState(EState::Idle);
            SafeCall(onError, self, Failure::From(BackendErrorCode::UnknownError));
            return;
        case StoreService::EOutcome::Cancelled:
            self->SetState(EState::Idle);
            SafeCall(onError, self, Failure::From(BackendErrorCode::UserCancelled));
            return;
        }
    });
}

// Expects the offer to be `Busy` already, and sets it to `Idle` on either answer. Both callbacks
// are handed on from `PurchaseInStore`, and exactly one of them is used for an answer.
void ShopItem::RedeemStorePurchase(const std::string& transactionId, const std::string& receipt,
                                   PurchasedCallback onSuccess, FailedCallback onError) {
    const Shared<ShopItem> self = SharedFrom(this);
    const auto onAnswer = [self, onSuccess](const CombinedPlayerProfileItemRewardsResponse& answer) {
        if (answer.Player) {
            PlayerProfile::Client().UpdateFrom(*answer.Player);
        }
        self->SetState(EState::Idle);
        SafeCall(onSuccess, self, answer.ItemRewards);
    };
    const auto onFailure = [self, onError](const Shared<ErrorResponse>& error) {
        self->SetState(EState::Idle);
        Signal<>::Fire(PlayerStateChangedEvent{});
        SafeCall(onError, self, ErrorResult<BackendErrorCode>(error));
    };
    RedeemStorePurchaseRequest body;
    // The product, transaction and receipt together tell the server which payment to redeem.
    body.ProductId = ProductId();
    body.TransactionId = transactionId;
    body.Receipt = receipt;
    const Request request = Request::Post("/playerProfiles/redeemStorePurchase")
                                .SetBody(body)
                                .LockIdentifier(ProductId(), RemoteSupport::Refused);
    RemoteSupport::Fetch<CombinedPlayerProfileItemRewardsResponse>(request, onAnswer, onFailure,
                                                                   RemoteSupport::ShowErrors);
}

void ShopItem::SetState(EState newState) {
    // The new state is stored before the signal fires, so listeners that ask `State()` already see
    // it. Setting the same state again fires nothing. `SharedFrom` needs the offer to be held by a
    // shared pointer, so this must not be called from the constructor.
    if (const EState oldState = std::exchange(_State, newState); oldState != newState) {
        Signal<>::Fire(StateChangedSignal{SharedFrom(this), newState, oldState});
    }
}

} // namespace Vantreel
