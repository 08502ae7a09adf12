#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/content/AssetFileTable.h"
#include "metagame/shop/ShopItemConfig.h"
#include "network/errors/BackendErrorCode.h"

namespace Vantreel {

class ShopItem;

/// The shop's catalogue, and the start of every purchase from it. Outcomes are announced as signals.
class IapController final : public SceneBehaviour {
    REFLECTED(IapController, SceneBehaviour);

public:
    /// `Idle` once there is a catalogue.
    ENUM(EState, Invalid, Initializing, Idle);

    static IapController& Instance();
    static bool IsInstantiated();

    EState State() const { return _State; }

    /// Builds the catalogue, if the session is online.
    void Initialize();

    /// Replaces every item by a new one. Of two active offers with one product id the first is kept.
    void InitializeShopItems();

    static AssetFileTable::EntryList GetAvailableShopCards();
    /// The GUIDs of the items whose cards are on sale today.
    static std::vector<std::string> GetAllAvailableCardIdsForCurrentIsland();

    Shared<ShopItem> GetShopItem(const std::string& productId) const;
    bool ContainsItem(const std::string& productId) const {
        return !productId.empty() && _ShopItems.contains(productId);
    }

    // In catalogue order.
    std::vector<Shared<ShopItem>> GetFilteredItemsBy(Callback<bool(const ShopItem&)> predicate) const;
    std::vector<Shared<ShopItem>> GetAllItemsBy(ShopCategory category) const;

    /// The smallest bundle of nothing but gems with which the player could pay that many.
    Shared<ShopItem> FindClosestShopGemsItem(int amount) const;

    /// The server may spend up to `spendPremiumAmountMax` gems on what the player lacks. An in-app product is paid in
    /// the platform's store.
    void PurchaseItem(const Shared<ShopItem>& shopItem, int spendPremiumAmountMax) const;

private:
    void WhenStarted() override;
    void AddShopItem(const Shared<AssetFileTable::Entry>& file);
    void SetState(EState newState);

    /// By product id.
    OrderedMap<std::string, Shared<ShopItem>> _ShopItems;
    EState _State = EState::Invalid;
};

/// The catalogue is being built, or is ready.
struct IapControllerStateChangedSignal {
    IapController::EState NewState = IapController::EState::Invalid;
    IapController::EState OldState = IapController::EState::Invalid;
};

/// A purchase has succeeded, and its rewards are in the profile.
struct IapPurchaseProductSuccessfulSignal {
    std::vector<GameItemReward> RewardItems;
    Shared<ShopItem> PurchasedProduct;
};

/// A purchase was refused, by the client or by the server.
struct IapPurchaseProductErrorSignal {
    /// Empty when none was named.
    Shared<ShopItem> PurchasedProduct;
    BackendErrorCode ErrorCode = BackendErrorCode::UnknownError;
    std::string ErrorMessage{};
};

} // namespace Vantreel
