#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "server/Messages.h"

// A player as the server keeps them. The stored form is the client's document, plus the member "books".
namespace Server {

/// An upgrade or a boost under way.
struct Job {
    JSON_RECORD(Job);

    DateTime StartTime;
    int TargetLevel = 0;
};

/// What a player has of one kind of item. At level 0 it is still locked.
struct Stock {
    JSON_RECORD(Stock);

    std::string ConfigId;
    int Level = 0;
    /// At `CountedAt`; an item that refills has gained since.
    int Amount = 0;
    DateTime CountedAt{};
    int Cards = 0;
    std::optional<Job> RunningJob{};
};

/// A cell of a camp's grid and a direction.
struct Placement {
    JSON_RECORD(Placement);

    int X = 0;
    int Z = 0;
    float Direction = 0;
};

/// A trap or barricade that stands in a camp.
struct CampPiece {
    JSON_RECORD(CampPiece);

    std::string Id;
    std::string ConfigId;
    /// The GUID of the level in which it stands.
    std::string LayoutId;
    Placement Place;
    int Level = 1;
    int BoostLevel = 0;
    std::optional<Job> RunningJob{};
};

/// A box that waits to be opened.
struct Box {
    JSON_RECORD(Box);

    std::string Id;
    std::string ConfigId;
    /// Chooses among the box's fillings, from 0.
    int Level = 0;
    /// None while it is locked.
    std::optional<DateTime> OpensAt{};
};

/// An amount of an item, cards for it, or a level of it.
struct Reward {
    JSON_RECORD(Reward);

    std::string ConfigId;
    int Amount = 0;
    int Cards = 0;
    int Level = 0;
    /// For an item with a maximum: the share of that up to which it is filled.
    float RefillFactor = 0;
    /// Of a box that was granted.
    std::optional<std::string> ItemId{};
};

using Rewards = std::vector<Reward>;

/// Rewards that wait until the player collects them.
struct Parcel {
    JSON_RECORD(Parcel);

    std::string Id;
    std::string FromPlayerId;
    Rewards Contents;
};

/// What one hero takes into a fight.
struct Loadout {
    JSON_RECORD(Loadout);

    std::string HeroId;
    std::string WeaponId;
    std::vector<std::string> ConsumableIds{};
    /// Only kept for the client.
    Json Companion{};
};

/// Begins a companion's cooldown.
struct CompanionUse {
    JSON_RECORD(CompanionUse);

    std::string CompanionId;
    std::string HeroId;
    DateTime UsedAt;
};

/// A fight for a camp away from the player's island.
struct EmergencyCall {
    JSON_RECORD(EmergencyCall);

    std::string Id;
    std::string CallerId;
    std::string CallerName;
    std::string LayoutId;
    std::string IslandConfigId;
    std::string MissionId;
    Rewards Prize;
    DateTime SpawnTime;
};

/// How far a player got on one kind of island.
struct Standing {
    JSON_RECORD(Standing);

    std::string IslandConfigId;
    int CampLevel = 1;
    int RescuedSurvivors = 0;
};

/// A kind of island whose goal the player has reached.
struct Conquest {
    JSON_RECORD(Conquest);

    std::string IslandConfigId;
    int Rating = 0;
    int BestRating = 0;
    std::vector<std::string> OtherPlayers{};
    DateTime FinishedAt{};
};

/// The bonus boxes opened on the day of the last.
struct BonusBoxLog {
    JSON_RECORD(BonusBoxLog);

    DateTime LastOpened;
    int TimesOpened = 0;
};

/// A text from the game's administrators.
struct Notice {
    JSON_RECORD(Notice);

    std::string Id;
    std::string Text;
    DateTime CreatedAt;
};

/// A player's progress on one designed achievement.
struct Feat {
    JSON_RECORD(Feat);

    std::string ConfigId;
    int Count = 0;
    int TiersFulfilled = 0;
    int TiersCollected = 0;
    std::optional<DateTime> LastFulfilledAt{};
};

/// The statistics, by the names that the client knows.
ENUM(ECounter, HORDE_WINS, HORDE_LOSES, LOG_INS, ZOMBIES_KILLED, TRAP_BOOSTS_QUICK_FINISHED, HORDE_ZOMBIE_LOSSES,
     HORDE_MUTATED_LOSSES, HORDE_ELITE_LOSSES, HORDE_BOSS_LOSSES, HORDE_REVIVE_COUNT_CURRENT_HORDE,
     WELCOME_BACK_REWARD_RECEIVED);

/// What the client is not told of its player, or only in another form.
struct PlayerBooks {
    JSON_RECORD(PlayerBooks);

    /// Empty between islands.
    std::string IslandId;
    DateTime LastSeen;
    /// The position in the sequence of boxes that fights give.
    int BoxesWon = 0;
    int FreeBoostsUsed = 0;
    /// The day that `Player::RewardedFightsToday` counts.
    DateTime RewardDay;
    /// When the display of the daily cards that `CardPacks` were bought under began to be shown; none in books from
    /// before. A moment rather than a day of the rotation, which a new start date in the design renumbers.
    std::optional<DateTime> CardDisplayBegan;
    /// The offers of the daily cards bought under that display.
    std::vector<std::string> CardPacks;
    /// The emergency call or event horde being fought.
    std::string RunningFightId;
    /// What the fight under way has bought, by consumable and by companion: the places in its price lists that it paid.
    std::map<std::string, std::vector<int>> RebuysInFight;
    std::map<std::string, std::vector<int>> UnlocksInFight;
    std::map<std::string, int> Counters;
    std::vector<Parcel> CampLevelRewards;
    std::vector<Notice> UnreadNotices;
};

/// The profile of one account.
struct Player {
    JSON_RECORD(Player);

    std::string Id;
    std::string Name;
    std::int64_t Version = 0;
    DateTime UpdatedAt;
    bool IsPremium = false;

    std::vector<Stock> Items;
    std::vector<CampPiece> Camp;
    std::vector<Box> Boxes;
    std::vector<Parcel> Parcels;
    BonusBoxLog BonusBoxes;

    std::string SelectedHeroId;
    std::vector<Loadout> Loadouts;
    std::vector<CompanionUse> UsedCompanions;

    int CampLevel = 1;
    float GoalProgress = 0;
    int StolenSurvivors = 0;
    int KilledZombies = 0;
    int RewardedFightsToday = 0;
    std::vector<Standing> Standings;
    std::vector<Conquest> Conquests;
    DateTime LeftIslandAt;

    std::vector<EmergencyCall> EmergencyCalls;
    DateTime LastEmergencyCallAt;

    std::vector<std::string> Friends;
    /// The players whom this one has asked.
    std::vector<std::string> FriendRequests;
    /// Oldest first.
    std::vector<Json> Events;
    std::vector<Feat> Achievements;

    int ShopCardDayOffset = 0;
    /// Further members of the client's document, such as the shop's.
    Json Extras = Json::Object();

    PlayerBooks Books;

    int& Counter(ECounter counter) { return Books.Counters[EnumName(counter)]; }
};

} // namespace Server
