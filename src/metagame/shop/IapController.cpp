/*
 * Builds the shop's catalogue from config assets, looks offers up in it and starts purchases. On
 * start, and only with an online session, Initialize moves the state to Initializing, fills
 * _ShopItems file by file and then moves to Idle. Lookups and purchases work on that map, so
 * before the first build they find nothing. Purchase results do not come back as return values:
 * success, refusal and failure each go out as a signal, as do changes of state.
 */
#include "metagame/shop/IapController.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/signals/Signal.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/economy/ShopCardsGlobalConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/ShopItem.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

AssetFileTable::EntryList AssetsBelow(std::string_view directory) {
    return ContentManager::FindAssets(directory, "", "asset", ESearchOption::AllDirectories);
}

// This and AnnounceFailure are free functions without a captured controller, so a late answer from
// the store or server does not depend on the controller still existing.
void AnnounceSuccess(const Shared<ShopItem>& item, const ItemRewardResponse& answer) {
    Signal<>::Fire(IapPurchaseProductSuccessfulSignal{answer.RewardItems, item});
}

void AnnounceFailure(const Shared<ShopItem>& item, const ErrorResult<BackendErrorCode>& error) {
    Signal<>::Fire(IapPurchaseProductErrorSignal{item, error.ErrorCode(), error.Message()});
}

} // namespace

REFLECT(IapController, type) {}

GLOBAL(IapController);

IapController& IapController::Instance() {
    return *Globals<IapController>::Instance();
}

bool IapController::IsInstantiated() {
    return Globals<IapController>::IsInstantiated();
}

void IapController::WhenStarted() {
    if (_State == EState::Invalid) {
        Initialize();
    }
}

// Offline this does nothing and the state stays as it was, so it has to be called again once the
// session is online. The second test stops a listener of the Initializing signal from starting
// another build inside this one. A call while Idle builds the catalogue anew.
void IapController::Initialize() {
    if (Session::IsInstantiatedAndOnline() && _State != EState::Initializing) {
        SetState(EState::Initializing);
        InitializeShopItems();
        SetState(EState::Idle);
    }
}

// The order of the two sources matters: AddShopItem keeps the first offer for a product id, so one
// from the config directory wins over a shop card with the same id.
void IapController::InitializeShopItems() {
    _ShopItems.clear();
    for (const auto& files : {AssetsBelow(ShopItemConfig::ConfigDirectory), GetAvailableShopCards()}) {
        for (const auto& file : files) {
            AddShopItem(file);
        }
    }
}

void IapController::AddShopItem(const Shared<AssetFileTable::Entry>& file) {
    // Declared outside the try block so that the handler can name the product if the config was
    // loaded, and the asset path if it was not. Exceptions are caught for each file, so one bad
    // asset does not keep the rest out.
    Ref<ShopItemConfig> config;
    try {
        config = ContentManager::Load<DataAsset>(file).As<ShopItemConfig>();
        if (config && config->IsValid() && config->IsActive && !_ShopItems.contains(config->ProductId)) {
            // The item is made before operator[] adds the key. If the constructor throws, no null
            // entry is left in the map for GetFilteredItemsBy to dereference.
            Shared<ShopItem> item = MakeShared<ShopItem>(config);
            _ShopItems[config->ProductId] = std::move(item);
        }
    } catch (const std::exception& error) {
        SetState(EState::Invalid);
        Dbg::Error(this, "Error Adding shop item {0}:  {1}", config ? config->ProductId : file->AssetPath, error);
    }
}

AssetFileTable::EntryList IapController::GetAvailableShopCards() {
    return AssetsBelow("Assets/GameDesign/ShopCards/");
}

std::vector<std::string> IapController::GetAllAvailableCardIdsForCurrentIsland() {
    // The island may have no config, in which case the cards are asked for with an empty id.
    const Ref<IslandConfig> island = Island::Client().Config();
    return ShopCardsGlobalConfig::Instance()->GetAllAvailableCardIdsForIsland(island ? island->ConfigId() : "", 0);
}

Shared<ShopItem> IapController::GetShopItem(const std::string& productId) const {
    const Shared<ShopItem>* item = _ShopItems.Find(productId);
    return item ? *item : nullptr;
}

std::vector<Shared<ShopItem>> IapController::GetFilteredItemsBy(Callback<bool(const ShopItem&)> predicate) const {
    std::vector<Shared<ShopItem>> items;
    for (const auto& [productId, item] : _ShopItems) {
        if (predicate(*item)) {
            items.push_back(item);
        }
    }
    return items;
}

std::vector<Shared<ShopItem>> IapController::GetAllItemsBy(ShopCategory category) const {
    return GetFilteredItemsBy([category](const ShopItem& item) { return item.Category() == category; });
}

// Only the shortfall has to be covered. With 500 wanted and 380 owned, 120 are missing: a bundle
// of 100 is passed over, and of 200 and 550 the 200 is returned. Among equal amounts the earlier
// in the catalogue stays. The result is null if no bundle is large enough.
Shared<ShopItem> IapController::FindClosestShopGemsItem(int amount) const {
    const PlayerProfile& player = PlayerProfile::Client();
    const GameItemConfigIdentifier& gems = MetaGameGlobalConfig::Instance()->Currencies.Gems->ConfigId;
    const int missing = amount - player.GetCurrency(gems);
    const auto isGems = [&](const GameItemReward& reward) { return reward.ItemConfigId() == gems; };
    const auto bringsEnough = [&](const ShopItem& item) {
        // The test for an empty list must come before the others, since all_of is true for an
        // empty list and front() needs an element.
        return item.IsActiveFor(player) && !item.Items().empty() && std::ranges::all_of(item.Items(), isGems) &&
               item.Items().front().Amount >= missing;
    };

    Shared<ShopItem> closest;
    int closestAmount = std::numeric_limits<int>::max();
    for (const Shared<ShopItem>& bundle : GetFilteredItemsBy(bringsEnough)) {
        const auto smaller = std::ranges::find_if(
            bundle->Items(), [&](const GameItemReward& reward) { return reward.Amount < closestAmount; });
        if (smaller != bundle->Items().end()) {
            closest = bundle;
            closestAmount = smaller->Amount;
        }
    }
    return closest;
}

// The checks run in order, and the first that fails ends the purchase with an error signal; a null
// item is allowed and is passed on in it. Membership is tested by product id and not by pointer,
// so an item kept from before a rebuild is still accepted while its id is listed. The gem limit is
// handed on only for in-game purchases.
void IapController::PurchaseItem(const Shared<ShopItem>& shopItem, int spendPremiumAmountMax) const {
    if (!shopItem || !shopItem->IsValid() || !ContainsItem(shopItem->ProductId())) {
        Dbg::Error(this, "Purchase FAIL. Invalid ShopItem {0}.", shopItem ? shopItem->ProductId() : "<unknown>");
        Signal<>::Fire(IapPurchaseProductErrorSignal{shopItem, BackendErrorCode::IapProductNotFound});
    } else if (!shopItem->IsActive()) {
        Dbg::Error(this, "Purchase FAIL. ShopItem {0} is not active.", shopItem->ProductId());
        Signal<>::Fire(IapPurchaseProductErrorSignal{shopItem, BackendErrorCode::ProductCurrentlyNotAvailable});
    } else if (shopItem->IsIapBundle()) {
        shopItem->PurchaseInStore(&AnnounceSuccess, &AnnounceFailure);
    } else {
        shopItem->PurchaseIngame(&AnnounceSuccess, &AnnounceFailure, spendPremiumAmountMax);
    }
}

// The new state is stored before the signal goes out, so a listener that calls State() already
// sees it. Setting the same state again sends nothing.
void IapController::SetState(EState newState) {
    if (const EState oldState = std::exchange(_State, newState); oldState != newState) {
        Signal<>::Fire(IapControllerStateChangedSignal{newState, oldState});
    }
}

} // namespace Vantreel
