#pragma once

#include "metagame/items/GameItemReward.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/AvailableCompanions.h"
#include "metagame/profile/BonusBoxHolder.h"
#include "metagame/profile/CounterHolder.h"
#include "metagame/profile/Workers.h"
#include "metagame/shop/TargetedOfferHolder.h"

namespace Vantreel {

class Achievement;
class BoxItem;
class CampItem;
class ConfigWithPrefabs;
class GameEvent;
class InventoryItem;
class PlayerProfile;
struct ItemTransactionResponse;

/// The local player's state may have changed. Fired at the end of every merge.
struct PlayerStateChangedEvent {};

/// A reward that waits for the player.
struct CollectibleReward {
    JSON_RECORD(CollectibleReward);

    std::string FromPlayerId;
    std::vector<GameItemReward> Rewards;
    std::string Id;
};

/// The player's standing on one kind of island.
struct PlayerIslandState {
    JSON_RECORD(PlayerIslandState);

    std::string IslandConfigId;
    int CampLevel = 0;
    int TotalRescuedSurvivors = 0;
    float PlayerPower = 0;
    int MetalAmount = 0;
    /// Those who are there now.
    int RescuedSurvivors = 0;
};

/// The part of a player's state that a merge takes over as it comes.
struct PlayerFacts {
    JSON_RECORD(PlayerFacts);

    using BonusBoxHolder = Vantreel::BonusBoxHolder;

    /// An island that the player has finished at least once.
    struct FinishedIsland {
        JSON_RECORD(FinishedIsland);

        std::string IslandConfigId;
        /// Of the last finish.
        int Rating = 0;
        int BestRating = 0;
        /// The profile ids of the island's other players.
        std::vector<std::string> OtherPlayer;
        DateTime LastFinishedDate;
    };

    /// Another player's call to defend their camp.
    struct EmergencyCall {
        JSON_RECORD(EmergencyCall);

        std::string Id;
        std::string PlayerName;
        std::string PlayerId;
        std::string CampLayoutId;
        std::string IslandConfigId;
        std::string MissionConfigId;
        std::vector<GameItemReward> Rewards;
        DateTime SpawnTime;
        DateTime CompletedAt;
    };

    std::string Id;
    std::string Name;
    /// Whether the JSON that this was read from gave "name"; never written.
    bool HasName = false;
    /// The server's entity version.
    std::int64_t Version = 0;
    /// When the state last changed on the server.
    DateTime UpdatedAt;
    bool IsCheater = false;
    bool IsPremiumUser = false;

    int CampLevel = 0;
    float PlayerPower = 0;
    float PlayerDifficultyMatchingRate = 0;
    int KilledZombies = 0;
    int StolenSurvivors = 0;
    Workers Worker;
    CounterHolder Counters;

    GameItemConfigIdentifier SelectedHeroId;
    /// These two go into every hero's setup unless loadouts are hero-specific.
    Shared<PlayerHeroSetup::CompanionSetup> SelectedCompanionConfig;
    std::vector<std::string> SelectedConsumableConfigIds;
    std::vector<UsedHeroCompanion> UsedHeroCompanions;

    float IslandGoalProgress = 0;
    DateTime LastIslandLeaveTimestamp;
    std::vector<PlayerIslandState> IslandStates;
    std::vector<FinishedIsland> SerializedFinishedIslands;
    std::vector<EmergencyCall> EmergencyCalls;
    DateTime LastEmergencyCallsSpawnTime;

    /// Every full merge brings new box objects.
    std::vector<Shared<BoxItem>> GachaBoxItems;
    BonusBoxHolder BonusBox;
    int NumHordeRewardsEarnedToday = 0;
    std::vector<CollectibleReward> CollectibleRewards;
    std::vector<std::string> CampLevelRewardsToCollect;

    /// Profile ids.
    std::vector<std::string> Friends;
    std::vector<std::string> FriendRequests;
    /// After a merge: only those that are valid and relevant, newest first.
    std::vector<Shared<GameEvent>> Events;

    /// How often, by the id of the shop item's config.
    OrderedMap<std::string, int> PurchasedItems;
    OrderedMap<std::string, int> PurchasedFreeItems;
    std::vector<std::string> PurchasedCards;
    TargetedOfferHolder TargetedOffers;
    /// Moves the shop's card schedule, in development.
    int CheatShopCardSellingDayOffset = 0;
};

/// A player's state on the server. Each answer is read into a fresh one, which is merged into the client's: items and
/// hero setups keep their identity there, and are invalidated before they are dropped.
class PlayerState : public PlayerFacts {
    JSON_RECORD(PlayerState);

public:
    using FinishedIslandMap = OrderedMap<std::string, FinishedIsland>;

    /// A merge hands these to the `AchievementState` and does not keep them.
    std::vector<Shared<Achievement>> AchievementList;
    std::vector<Shared<PlayerHeroSetup>> HeroSetups;

    // Set by `LinkToConfig`.
    Shared<PlayerHeroSetup> SelectedHero;
    /// The latest date while no job is running.
    DateTime NextJobFinishedTime;

    bool IsValid() const { return !Id.empty(); }

    /// After a merge there is one for every inventory config, at level 0 unless the player owns it.
    const std::vector<Shared<InventoryItem>>& InventoryItems() const { return _InventoryItems; }
    const std::vector<Shared<CampItem>>& CampItems() const { return _CampItems; }
    int CampItemCount() const { return static_cast<int>(_CampItems.size()); }

    Shared<InventoryItem> FindInventoryItem(const GameItemIdentifier& itemId) const;
    Shared<InventoryItem> FindInventoryItemByConfig(const GameItemConfigIdentifier& configId) const;
    /// The hero or trap whose default level spawns that actor config.
    Shared<InventoryItem> FindGameItemByConfig(Ref<ConfigWithPrefabs> config) const;
    std::vector<Shared<InventoryItem>> FindAllInventoryItems(Callback<bool(const InventoryItem&)> predicate) const;
    Shared<CampItem> FindCampItem(const GameItemIdentifier& itemId) const;
    /// Unless loadouts are hero-specific, the player-wide companion and consumables are written into the setup.
    Shared<PlayerHeroSetup> FindHeroSetup(const GameItemConfigIdentifier& heroConfigId) const;

    /// By the island's config id; a later entry replaces an earlier one.
    FinishedIslandMap FinishedIslands() const;
    int GetNumberOfFinishedIslands() const;
    bool HasFinishedIsland(std::string_view islandConfigId) const;
    /// Of the islands that lie under clouds on the map; false away from the map. `finishingConfigId` counts as
    /// finished.
    bool HasFinishedAllIslands(std::string_view finishingConfigId = {}) const;

    bool HasCollectibleReward(std::string_view rewardId) const;
    int GetAvailableWorkerCountFor(EWorkerType type) const { return Worker.GetAvailableWorkerCountFor(type); }
    int GetCounterValue(CounterHolder::CounterType type) const { return Counters.Get(type); }

    // The merges, which `PlayerProfile::UpdateFrom` follows with `LinkToConfig`. With entity versioning on, an answer
    // that is older than this state is dropped and the profile is asked for again.
    void UpdateFrom(const PlayerState& newState);
    /// Empties the answer's two item lists.
    void UpdateFrom(ItemTransactionResponse& itemTransactionResponse);
    /// Adopts the setup and selects its hero.
    void UpdateFrom(Shared<PlayerHeroSetup> heroSetup);

    /// Rebuilds all that is derived, and fires `PlayerStateChangedEvent`.
    void LinkToConfig(PlayerProfile& profile);

    void LocalServer_AddItem(Shared<InventoryItem> item);
    void LocalServer_AddItem(Shared<CampItem> item);
    void LocalServer_RemoveInventoryItem(const GameItemIdentifier& itemId);
    void LocalServer_RemoveCampItem(const GameItemIdentifier& itemId);

    /// Drops the player's possessions and progress; identity and version stay.
    void Reset();

private:
    template <class Item>
    using ItemTable = std::unordered_map<std::string, Shared<Item>>;

    void FinishReading();
    void ApplyPlayerWideLoadout(PlayerHeroSetup& setup) const;
    /// Asks for the current profile when it refuses.
    bool RefuseIfOutdated(std::int64_t version) const;
    void KeepRelevantEvents();
    void IndexItems();
    void IndexActorConfigs();
    DateTime EarliestJobFinish() const;

    std::vector<Shared<InventoryItem>> _InventoryItems;
    std::vector<Shared<CampItem>> _CampItems;

    ItemTable<InventoryItem> _InventoryItemTable;
    ItemTable<CampItem> _CampItemTable;
    OrderedMap<Ref<ConfigWithPrefabs>, Shared<InventoryItem>> _ConfigLookUpTable;
};

/// Throws `JsonError` for an answer that is no profile of the signed-in player: one without id or name, or with the id
/// of another account. Runs on the response worker.
void CheckAnswer(const PlayerState& state);

} // namespace Vantreel
