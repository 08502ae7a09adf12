/*
 * Decides which hordes come to an island, when, where, how strong and with what prize.
 * SpawnDueHordes plays one moment: the end fight if the island is ending, otherwise the two
 * rhythms and the invasions. NextSpawn names the next moment worth playing, so its conditions must
 * match those by which SpawnDueHordes acts. Every new horde is made by NewHorde and equipped by
 * Outfit, which FinishMutation uses again to raise one. The island's books hold the spawn counts
 * and the times of the last spawns that all this depends on.
 */
#include "server/world/Hordes.h"

namespace Server {
namespace {

/// The design data's names for one kind of mission.
struct MissionKind {
    // The mission's own "missionType", the table under "missionRewards", and the island's member
    // that holds the weight of the kind.
    std::string_view Type;
    std::string_view RewardTable;
    std::string_view Chance;
};

// A mission whose type has no row here counts as a camp mission. A new row therefore changes its
// location, its weight, its rhythm, its expiry and its prize table together.
constexpr std::array SideMissionKinds = {
    MissionKind{"Reactivate", "reactivateMission", "reactivateMissionChance"},
    MissionKind{"Onslaught", "onslaughtMission", "onslaughtMissionChance"},
    MissionKind{"Survivor", "survivorMission", "survivorMissionChance"},
    MissionKind{"Loot", "lootMission", "lootMissionChance"},
};

// By horde level.
constexpr std::array<std::string_view, Horde::BossLevel> AmountNames = {"easyAmount", "mediumAmount", "hardAmount",
                                                                        "bossAmount"};
constexpr std::array<std::string_view, Horde::BossLevel> LimitNames = {"campHordeMaximumCount", "mutatedHordeMax",
                                                                       "eliteHordeMax", "bossHordeMax"};

/// Null for a fight at a camp.
const MissionKind* KindOf(const Json& mission) {
    return FindBy(SideMissionKinds, &MissionKind::Type, mission.At("missionType").AsString());
}

/// An index drawn in proportion to the weights; none when nothing has any weight.
std::optional<std::size_t> Draw(const std::vector<double>& weights, Random& dice) {
    // With weights 1, 0 and 3 and a draw of 0.5, the point starts at 2, stays at 1 after the first
    // two and falls to -2 at the third, so the index is 2.
    double point = dice.NextDouble() * std::reduce(weights.begin(), weights.end());
    for (std::size_t index = 0; index < weights.size(); ++index) {
        point -= weights[index];
        // The strict comparison keeps an entry without weight from being chosen: subtracting 0
        // cannot take the point below 0.
        if (point < 0) {
            return index;
        }
    }
    return std::nullopt;
}

std::vector<std::string> DrawIds(const Json& pool, int count, Random& dice) {
    auto ids = FromWire<std::vector<std::string>>(pool);
    // Drops entries at random until `count` are left, so no entry is taken twice and the pool's
    // order stays. A pool that is already small enough is returned whole.
    while (std::ssize(ids) > count) {
        ids.erase(ids.begin() + dice.Next(static_cast<int>(ids.size())));
    }
    return ids;
}

int HighestLevel(const World& world, const Isle& isle) {
    const Json& design = world.Rules.Island(isle.ConfigId);
    // The index counts from 0 and the setting from 1: with a setting of 3, the island with index 2
    // is the first to have bosses.
    const bool hasBosses = design.At("bossGuids").Size() > 0 &&
                           design.At("index").AsInt() + 1 >= world.Rules.Int("firstIslandToSpawnBossHordes");
    return hasBosses ? Horde::BossLevel : Horde::BossLevel - 1;
}

int DrawLevel(World& world, const Isle& isle) {
    const Json& design = world.Rules.Island(isle.ConfigId);
    std::vector<double> weights;
    for (int level = 1; level <= HighestLevel(world, isle); ++level) {
        const bool hasRoom =
            std::ranges::count(isle.Hordes, level, &Horde::Level) < design.At(LimitNames[level - 1]).AsInt();
        const Json& chances = Clamped(design.At("hordeLevelSpawnData"), level - 1);
        // Level 1 keeps its weight even when its limit is reached, while a higher level without
        // room drops out. The chances are clamped, so a short list repeats its last entry.
        weights.push_back(level == 1 || hasRoom ? chances.At("spawnChance").AsDouble() : 0);
    }
    Random dice = world.NewDice();
    // When nothing has weight, the horde comes at level 1.
    return static_cast<int>(Draw(weights, dice).value_or(0)) + 1;
}

/// Sets the level and all that follows from it.
void Outfit(World& world, const Isle& isle, Horde& horde, int level) {
    const Design& rules = world.Rules;
    const Json& design = rules.Island(isle.ConfigId);
    const Json& mission = rules.Mission(horde.MissionId);
    Random dice = world.NewDice();
    // Everything below builds names and indices from this level, so it must lie in range first.
    horde.Level = std::clamp(level, 1, Horde::BossLevel);
    const std::string number = std::to_string(horde.Level);

    // A mission's own health comes first; at 0, the setting for the level applies, such as
    // "healthPerHordeLevel3".
    const int ownHealth = mission.At("hordeHealth").AsInt();
    horde.Health = ownHealth > 0 ? ownHealth : rules.Int("healthPerHordeLevel" + number);
    if (horde.Level > 1) {
        horde.MutationIds = DrawIds(design.At("mutationGuids").At(horde.Level - 1),
                                    rules.Int("hordeLevel" + number + "MutationCount"), dice);
    }
    // BeatHorde tells a boss by this id, so a horde of the boss level on an island without bosses
    // brings no shared reward.
    if (horde.Level == Horde::BossLevel && design.At("bossGuids").Size() > 0) {
        horde.BossId = DrawIds(design.At("bossGuids"), 1, dice).front();
    }
    // Drawn anew each time, because the amounts depend on the level; a mutation thus replaces the
    // earlier prize.
    horde.Prize = DrawPrize(world, design, StageOf(world, isle), mission, horde.Level);
}

Horde NewHorde(World& world, Isle& isle, const Json& mission, std::string locationId, int level, DateTime at) {
    Horde horde{.Id = world.NewId("horde"), .MissionId = mission.At("guid").AsString(), .Seed = world.NewDice().Next()};
    horde.LocationId = std::move(locationId);
    horde.ArrivalTime = at;
    // With "AutoSelect" the horde keeps its default speed.
    if (const std::string& speed = mission.At("hordeSpeed").AsString(); speed != "AutoSelect") {
        horde.Speed = speed;
    }
    if (level == 0) {
        level = mission.At("hordeLevel").AsInt();
    }
    // The caller's level comes first, then the mission's. If both are 0, a side mission gets level
    // 1 and a camp mission lets the dice choose.
    Outfit(world, isle, horde, level > 0 ? level : KindOf(mission) ? 1 : DrawLevel(world, isle));
    // Counts all hordes of the mission that have ever come, not those present. MaySpawn,
    // NextScripted and SpawnEndFight rely on it.
    ++isle.Books.SpawnCounts[horde.MissionId];
    return horde;
}

std::optional<std::string> FreeLocation(const World& world, const Isle& isle, std::string_view type) {
    for (const std::string& locationId : LocationsOfType(world.Rules.Island(isle.ConfigId), type)) {
        const auto standsThere = [&](const Horde& horde) {
            // A horde that is walking does not hold its location, so another may take the place.
            return horde.LocationId == locationId && !horde.IsWalking();
        };
        if (std::ranges::none_of(isle.Hordes, standsThere)) {
            return locationId;
        }
    }
    return std::nullopt;
}

/// Puts a horde of that mission on a free location at that moment. False when there is no room.
bool SpawnAt(World& world, Isle& isle, const std::string& missionId, int level, DateTime at) {
    const Json& mission = world.Rules.Mission(missionId);
    const bool isSideMission = KindOf(mission) != nullptr;
    const auto locationId = FreeLocation(world, isle, isSideMission ? "SideMission" : "HordeSpawn");
    // Checked before the horde is made, so that a failed attempt neither uses the dice nor raises
    // the spawn count.
    if (!locationId) {
        return false;
    }
    Horde horde = NewHorde(world, isle, mission, *locationId, level, at);
    const double lifetime = world.Rules.Island(isle.ConfigId).At("sideMissionExpiresTimeInMinutes").AsDouble();
    // Camp hordes get no expiry, nor do side missions when the island's lifetime for them is 0.
    if (isSideMission && lifetime > 0) {
        horde.ExpiresAt = WholeSecondFrom(at + world.Minutes(lifetime));
    }
    isle.Hordes.push_back(std::move(horde));
    return true;
}

/// The missions of the stage with the weight by which the dice choose among them; none has weight when nothing can
/// come of the dice.
std::vector<double> SpawnWeights(World& world, const Isle& isle, bool isSideMission) {
    const Json::ItemList& missions = ListOf(StageOf(world, isle).At("missions"));
    std::vector<double> weights;
    for (const Json& mission : missions) {
        const MissionKind* const kind = KindOf(mission);
        const double weight = kind ? world.Rules.Island(isle.ConfigId).At(kind->Chance).AsDouble() : 1;
        // A mission that may not come gets weight 0 instead of being left out, because SpawnAnyAt
        // uses the drawn index on the same list of missions.
        weights.push_back((kind != nullptr) == isSideMission && MaySpawn(isle, mission) ? weight : 0);
    }
    // Without a free location no draw could succeed, so all weight is taken away and the callers
    // stop before they throw the dice.
    if (!FreeLocation(world, isle, isSideMission ? "SideMission" : "HordeSpawn")) {
        std::ranges::fill(weights, 0.0);
    }
    return weights;
}

/// The tutorial's hordes come in the order of its stage's missions, one of each, none mutated. Null when all came.
const Json* NextScripted(World& world, const Isle& isle) {
    for (const Json& mission : ListOf(StageOf(world, isle).At("missions"))) {
        // The count remains after a horde is beaten, so a mission that has had its turn is not
        // repeated.
        if (!isle.Books.SpawnCounts.contains(mission.At("guid").AsString())) {
            return &mission;
        }
    }
    return nullptr;
}

bool SpawnScripted(World& world, Isle& isle, DateTime at) {
    const Json* const mission = NextScripted(world, isle);
    return mission && SpawnAt(world, isle, mission->At("guid").AsString(), 1, at);
}

bool SpawnAnyAt(World& world, Isle& isle, bool isSideMission, int level, DateTime at) {
    // The tutorial has its own order, which leaves no part for side missions as a family or for
    // the level asked for.
    if (IsTutorialIsle(world, isle)) {
        return !isSideMission && SpawnScripted(world, isle, at);
    }
    const std::vector<double> weights = SpawnWeights(world, isle, isSideMission);
    // The dice rest when nothing can come of them, so that polling does not change later draws.
    if (std::reduce(weights.begin(), weights.end()) <= 0) {
        return false;
    }
    Random dice = world.NewDice();
    const auto drawn = Draw(weights, dice);
    const Json::ItemList& missions = ListOf(StageOf(world, isle).At("missions"));
    return drawn && SpawnAt(world, isle, missions[*drawn].At("guid").AsString(), level, at);
}

/// Whether a horde of that family could come now.
bool CanSpawnAny(World& world, const Isle& isle, bool isSideMission) {
    // Must follow the same conditions as SpawnAnyAt, without using the dice. If the two differed,
    // NextBeat would name beats that bring nothing or pass over some that would bring a horde.
    if (IsTutorialIsle(world, isle)) {
        const Json* const mission = NextScripted(world, isle);
        return !isSideMission && mission &&
               FreeLocation(world, isle, KindOf(*mission) ? "SideMission" : "HordeSpawn").has_value();
    }
    const std::vector<double> weights = SpawnWeights(world, isle, isSideMission);
    return std::reduce(weights.begin(), weights.end()) > 0;
}

/// The design data's names for the rhythm of one family of hordes.
struct Rhythm {
    bool IsSideMission;
    std::string_view Interval;
    std::string_view CountAtOnce;
    std::string_view MaxCount;
    // A pointer to a member, so that both families share the code below and each keeps its own
    // time in the books.
    DateTime IsleBooks::* LastSpawn;
};

constexpr std::array Rhythms = {
    Rhythm{false, "campMissionRespawnTimeInMinutes", "campHordeSpawnCount", "campHordeMaximumCount",
           &IsleBooks::LastHordeSpawn},
    Rhythm{true, "sideMissionRespawnTimeInMinutes", "sideMissionHordeSpawnCount", "sideMissionHordeMaximumCount",
           &IsleBooks::LastSideMissionSpawn},
};

/// The time between two beats of the rhythm, in whole seconds so that its beats are moments that the wire carries;
/// zero when every moment is a beat.
TimeSpan BeatOf(const World& world, const Isle& isle, const Rhythm& rhythm) {
    const double minutes = world.Rules.Island(isle.ConfigId).At(rhythm.Interval).AsDouble();
    if (minutes <= 0) {
        return TimeSpan::Zero();
    }
    // A span of 90.4 seconds becomes 90. One of 0.2 becomes 1 rather than 0, which would mean that
    // there is no interval.
    return TimeSpan::FromSeconds(std::max(1.0, std::round(world.Minutes(minutes).TotalSeconds())));
}

/// How many hordes a beat brings.
int CountAtBeat(World& world, const Isle& isle, const Rhythm& rhythm) {
    const Json& design = world.Rules.Island(isle.ConfigId);
    // Counts the hordes of this family wherever they are, walking ones included.
    const auto present = std::ranges::count_if(isle.Hordes, [&](const Horde& horde) {
        return (KindOf(world.Rules.Mission(horde.MissionId)) != nullptr) == rhythm.IsSideMission;
    });
    // With a maximum of 5, three hordes present and one at a time, a beat brings min(2, 1) = 1;
    // without an interval it is 2. A result of 0 or less brings none.
    const int room = design.At(rhythm.MaxCount).AsInt() - static_cast<int>(present);
    // Without an interval every moment is a beat, so the island is filled at once.
    return BeatOf(world, isle, rhythm) == TimeSpan::Zero() ? room
                                                           : std::min(room, design.At(rhythm.CountAtOnce).AsInt());
}

/// The rhythm beats from its first spawn on, one interval after another, and brings hordes only on a beat. A beat at
/// which none could come changes nothing, so that a catch-up passes over it; `lastSpawn` then moves on to the beat
/// before `at`, as if it had been played.
void SpawnByRhythm(World& world, Isle& isle, const Rhythm& rhythm, DateTime at) {
    const TimeSpan beat = BeatOf(world, isle, rhythm);
    // A reference into the books, so the assignments below are what the next call starts from.
    DateTime& lastSpawn = isle.Books.*rhythm.LastSpawn;
    // The very first call skips this block and is itself the first beat.
    if (lastSpawn != DateTime::MinValue() && beat > TimeSpan::Zero()) {
        if (at - lastSpawn < beat) {
            return;
        }
        // The integer division counts whole beats. With a beat of 10 minutes and a last spawn at
        // 12:00, a call at 12:25 moves it to 12:20 and brings nothing, while one at 12:30 lands on
        // the beat and spawns.
        lastSpawn += TimeSpan::FromTicks((at - lastSpawn).Ticks() / beat.Ticks() * beat.Ticks());
        if (lastSpawn != at) {
            return;
        }
    }
    lastSpawn = at;
    int count = CountAtBeat(world, isle, rhythm);
    // Level 0 leaves the choice to the mission or the dice. The first attempt that fails ends the
    // beat, even if hordes are still owed.
    while (count > 0 && SpawnAnyAt(world, isle, rhythm.IsSideMission, 0, at)) {
        --count;
    }
}

/// The first beat after `after` that can bring a horde as the island stands; none when no beat can.
std::optional<DateTime> NextBeat(World& world, const Isle& isle, const Rhythm& rhythm, DateTime after) {
    const TimeSpan beat = BeatOf(world, isle, rhythm);
    const DateTime lastSpawn = isle.Books.*rhythm.LastSpawn;
    // Without an interval, or before the first spawn, there is no later beat to wait for:
    // SpawnByRhythm acts at whatever moment it is called.
    if (beat == TimeSpan::Zero() || lastSpawn == DateTime::MinValue() || CountAtBeat(world, isle, rhythm) <= 0 ||
        !CanSpawnAny(world, isle, rhythm.IsSideMission)) {
        return std::nullopt;
    }
    // The added 1 makes the beat later than `after`: with beats every 10 minutes from 12:00, both
    // 12:20 and 12:25 give 12:30.
    const std::int64_t beats = after < lastSpawn ? 1 : (after - lastSpawn).Ticks() / beat.Ticks() + 1;
    return lastSpawn + TimeSpan::FromTicks(beats * beat.Ticks());
}

void SpawnEndFight(World& world, Isle& isle, const Json& mission, DateTime at) {
    const std::string& missionId = mission.At("guid").AsString();
    // The end fight comes once, and its spawn count is the mark that it has come.
    if (!isle.Books.SpawnCounts.contains(missionId)) {
        // It takes the place of the hordes that nobody is fighting.
        std::erase_if(isle.Hordes, [](const Horde& horde) { return !horde.IsLured(); });
        // If there is no free location the count stays as it was, so the next call tries again.
        SpawnAt(world, isle, missionId, 0, at);
    }
}

void SpawnInvasionAt(World& world, Isle& isle, DateTime at) {
    const Json::ItemList& missions = ListOf(StageOf(world, isle).At("eventHordeMissions"));
    const std::vector<std::string> locations = LocationsOfType(world.Rules.Island(isle.ConfigId), "EventHorde");
    // Set even if no invasion can be made, so that the pause starts over and the attempt is not
    // repeated at once.
    isle.Books.LastInvasion = at;
    if (!missions.empty() && !locations.empty()) {
        const Json& mission = missions[world.NewDice().Next(static_cast<int>(missions.size()))];
        // Replaces the whole list, so there is one invasion at a time. It is kept apart from the
        // island's hordes and takes no room from the rhythms.
        isle.Invasions = {{NewHorde(world, isle, mission, locations.front(), 0, at), at}};
    }
}

bool HasInvasions(const World& world, const Isle& isle) {
    return world.Rules.IsOn("featureToggleEventHordes") && !IsTutorialIsle(world, isle);
}

TimeSpan InvasionPause(const World& world, const Isle& isle) {
    return world.Hours(world.Rules.Island(isle.ConfigId).At("eventHordeSpawnAfterHours").AsDouble());
}

bool IsEnding(const World& world, const Isle& isle) {
    // Both are needed: an island at full progress without a boss mission goes on with its usual
    // hordes.
    return isle.Progress >= 1 && !world.Rules.Island(isle.ConfigId).At("islandBossMission").IsNull();
}

const Json::ItemList& RewardTable(const Json& islandDesign, const Json& stage, std::string_view name) {
    // The stage's table replaces the island's if it has entries; the two are not merged. When
    // neither exists, the list is empty.
    const Json& own = stage.Get("missionRewards").Get(name);
    return ListOf(own.Size() > 0 ? own : islandDesign.Get("missionRewards").Get(name));
}

/// The heaviest entries are certain, and each of the others has the chance of its share of their weight.
void DrawFromTable(World& world, Rewards& prize, const Json::ItemList& table, int hordeLevel) {
    int heaviest = 0;
    for (const Json& entry : table) {
        heaviest = std::max(heaviest, entry.At("weight").AsInt());
    }
    Random dice = world.NewDice();
    for (const Json& entry : table) {
        // Each entry has its own throw, so several can hit. With weights 10 and 5, the first is
        // below 10 in any case and the second is drawn in 5 of 10 throws.
        if (dice.Next(heaviest) < entry.At("weight").AsInt()) {
            prize.push_back({.ConfigId = entry.At("itemConfigId").AsString(),
                             .Amount = entry.At(AmountNames.at(hordeLevel - 1)).AsInt(),
                             .Level = entry.At("level").AsInt()});
        }
    }
}

} // namespace

bool IsTutorialIsle(const World& world, const Isle& isle) {
    // Without a tutorial island its id is empty, and an island with an empty id must not match it.
    return !isle.ConfigId.empty() && isle.ConfigId == world.Rules.TutorialIslandId();
}

std::vector<std::string> LocationsOfType(const Json& islandDesign, std::string_view type) {
    // A copy, since the design data must keep its order. The sort is stable, so locations of equal
    // order stay as the design lists them, and callers take the first that suits.
    Json::ItemList locations = ListOf(islandDesign.At("locations"));
    std::ranges::stable_sort(locations, {}, [](const Json& location) { return location.At("order").AsInt(); });
    std::vector<std::string> ids;
    for (const Json& location : locations) {
        if (location.At("type").AsString() == type) {
            ids.push_back(location.At("locationId").AsString());
        }
    }
    return ids;
}

const Json& StageOf(World& world, const Isle& isle) {
    // The stored day chooses the stage, or, with the toggle, the highest camp level among the
    // island's players, which is at least 1.
    int level = isle.Day;
    if (world.Rules.IsOn("islandLevelPerPlayer")) {
        level = 1;
        for (const CampSite& camp : isle.Camps) {
            level = std::max(level, world.PlayerOf(camp.PlayerId).CampLevel);
        }
    }
    // Stages count from 1: day 3 reads index 2, and days past the end stay on the last stage.
    return Clamped(world.Rules.Island(isle.ConfigId).At("spawnConfigs"), level - 1);
}

Rewards DrawPrize(World& world, const Json& islandDesign, const Json& stage, const Json& mission, int hordeLevel) {
    auto prize = FromWire<Rewards>(mission.At("fixedReward"));
    // A fixed reward is the whole prize: no table is drawn and no survivors are added.
    if (!prize.empty()) {
        return prize;
    }
    const MissionKind* const kind = KindOf(mission);
    DrawFromTable(world, prize, RewardTable(islandDesign, stage, kind ? kind->RewardTable : "campMission"), hordeLevel);
    // A horde of the boss level draws from a second table on top of the mission's own.
    if (hordeLevel == Horde::BossLevel) {
        DrawFromTable(world, prize, RewardTable(islandDesign, stage, "bossKill"), hordeLevel);
    }
    // A survivor mission brings survivors even when the dice gave none.
    if (kind && kind->Type == "Survivor" && !FindBy(prize, &Reward::ConfigId, world.Rules.Survivors())) {
        prize.push_back({world.Rules.Survivors(), world.Rules.Int("survivorRewardPerSurvivorMission")});
    }
    // An entry may have an amount of 0 for this horde level. It is dropped unless it carries a
    // level, which is a reward in itself.
    std::erase_if(prize, [](const Reward& reward) { return reward.Amount == 0 && reward.Level == 0; });
    return prize;
}

bool MaySpawn(const Isle& isle, const Json& mission) {
    // A limit of 0 means no limit. With a limit of 2, a mission that has come once may come again,
    // and one that has come twice may not. A mission without preconditions passes the second test.
    const int limit = mission.At("maxSpawnAmount").AsInt();
    const auto spawned = isle.Books.SpawnCounts.find(mission.At("guid").AsString());
    return (limit == 0 || spawned == isle.Books.SpawnCounts.end() || spawned->second < limit) &&
           std::ranges::all_of(ListOf(mission.At("preconditions")),
                               [&](const Json& id) { return Contains(isle.Books.WonMissionIds, id.AsString()); });
}

bool Spawn(World& world, Isle& isle, const std::string& missionId, int level) {
    return SpawnAt(world, isle, missionId, level, world.Now);
}

bool SpawnAny(World& world, Isle& isle, bool isSideMission, int level) {
    return SpawnAnyAt(world, isle, isSideMission, level, world.Now);
}

void SpawnInvasion(World& world, Isle& isle) {
    SpawnInvasionAt(world, isle, world.Now);
}

void SpawnDueHordes(World& world, Isle& isle) {
    SpawnDueHordes(world, isle, world.Now);
}

void SpawnDueHordes(World& world, Isle& isle, DateTime at) {
    // The end fight takes the place of the rhythms and the invasions, which rest from then on.
    if (IsEnding(world, isle)) {
        SpawnEndFight(world, isle, world.Rules.Island(isle.ConfigId).At("islandBossMission"), at);
        return;
    }
    for (const Rhythm& rhythm : Rhythms) {
        SpawnByRhythm(world, isle, rhythm, at);
    }
    // An invasion still standing holds back the next. The pause runs from the moment the last one
    // came, not from when it ended.
    if (HasInvasions(world, isle) && isle.Invasions.empty() &&
        at - isle.Books.LastInvasion >= InvasionPause(world, isle)) {
        SpawnInvasionAt(world, isle, at);
    }
}

std::optional<DateTime> NextSpawn(World& world, const Isle& isle, DateTime after) {
    // The end fight has no date of its own; SpawnDueHordes brings it whenever it is called.
    if (IsEnding(world, isle)) {
        return std::nullopt;
    }
    std::optional<DateTime> next;
    const auto consider = [&](std::optional<DateTime> moment) {
        // Keeps the earliest moment, and takes none at or before `after`, so that a caller who
        // steps from one result to the next moves forward.
        if (moment && *moment > after && (!next || *moment < *next)) {
            next = moment;
        }
    };
    for (const Rhythm& rhythm : Rhythms) {
        consider(NextBeat(world, isle, rhythm, after));
    }
    if (HasInvasions(world, isle) && isle.Invasions.empty()) {
        consider(WholeSecondFrom(isle.Books.LastInvasion + InvasionPause(world, isle)));
    }
    return next;
}

void StartMutation(World& world, Isle& isle, Horde& horde) {
    const Json& mission = world.Rules.Mission(horde.MissionId);
    // Side missions, the tutorial's hordes, missions with a level of their own and hordes at the
    // island's highest level do not grow.
    const bool canGrow = !KindOf(mission) && !IsTutorialIsle(world, isle) && mission.At("hordeLevel").AsInt() == 0 &&
                         horde.Level < HighestLevel(world, isle);
    // MinValue stands for a horde that is not mutating. A second call keeps the first start and
    // sends no second event.
    if (canGrow && horde.MutationStartedAt == DateTime::MinValue()) {
        horde.MutationStartedAt = world.Now;
        world.Announce(isle, "HordeRelatedIslandEvent", "HordeMutating", EventAbout(horde));
    }
}

void FinishMutation(World& world, Isle& isle, Horde& horde) {
    // Takes the mark away and tests it in one step, so a repeated call does not raise the horde
    // again. The time that has passed is not checked here; that is up to the caller.
    if (std::exchange(horde.MutationStartedAt, DateTime::MinValue()) != DateTime::MinValue()) {
        Outfit(world, isle, horde, horde.Level + 1);
    }
}

Json EventAbout(const Horde& horde, const std::string& playerId) {
    return Json::Object({{"hordeId", horde.Id},
                         {"hordeMutationType", horde.Level - 1},
                         {"locationId", horde.LocationId},
                         {"playerProfileId", playerId}});
}

} // namespace Server
