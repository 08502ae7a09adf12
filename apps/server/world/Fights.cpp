/*
 * Books the outcome of a fight for the caller and for the island. During a fight, NextPurchaseIn
 * notes which places of a price list have been paid; BookWin and BookLoss then check the client's
 * result, settle the requests that failed on the way and clear those notes with BeginFight. A win
 * also scales and grants the prize and may add a box. BeatHorde is the island's side of a win: it
 * lowers the horde's health and, once that is gone, removes the horde, shares out a boss reward
 * and lets new hordes come.
 */
#include "server/world/Fights.h"

#include "engine/math/Math.h"
#include "server/world/Boxes.h"
#include "server/world/Hordes.h"
#include "server/world/Inventory.h"
#include "server/world/Marches.h"
#include "server/world/Membership.h"

#include <algorithm>

namespace Server {
namespace {

// By horde level.
constexpr std::array<std::string_view, Horde::BossLevel> BoxFlagNames = {
    "hasNormalGachaBoxReward", "hasMutatedGachaBoxReward", "hasEliteGachaBoxReward", "hasBossGachaBoxReward"};
// Indexed by the horde's level less 1, like the names above.
constexpr std::array LossCounters = {ECounter::HORDE_ZOMBIE_LOSSES, ECounter::HORDE_MUTATED_LOSSES,
                                     ECounter::HORDE_ELITE_LOSSES, ECounter::HORDE_BOSS_LOSSES};

// The numbers come from the client. A negative count of used items would otherwise add items in
// SettleFailedRequests.
int CountIn(const Json& number) {
    Require(number.AsInt() >= 0, ECode::InvalidRequest);
    return number.AsInt();
}

void AddSaturating(int& sum, int amount) {
    // The sum is formed in double, which holds the sum of two ints exactly, so it cannot overflow
    // before it is brought back to an int.
    sum = Math::SaturateToInt(static_cast<double>(sum) + amount);
}

/// The first place in a price list, from `from` on, that the fight has not paid yet.
int FreePlace(const std::vector<int>& paid, int from) {
    // With places 0, 1 and 3 paid, a search from 0 gives 2, and one from 3 gives 4.
    while (std::ranges::find(paid, from) != paid.end()) {
        ++from;
    }
    return from;
}

/// The client lists the rebuys and uses of consumables whose own requests failed during the fight. A failed rebuy
/// held a place in the price list that no request paid, so each costs the first such place, as long as the player
/// can pay: a fight whose second rebuy went through and whose first failed pays both places once.
void SettleFailedRequests(World& world, const Json& result) {
    Inventory inventory(world);
    const auto countsIn = [&](std::string_view name) {
        return FromWire<std::map<std::string, Json>>(result.Get(name));
    };
    for (const auto& [configId, count] : countsIn("purchasedItemErrors")) {
        // Without this check, a result could name some other kind of item and have it sold at the
        // price of a consumable.
        Require(world.Rules.IsOfType(configId, "Consumable"), ECode::NotBuyable);
        std::vector<int>& paid = world.Me().Books.RebuysInFight[configId];
        for (int unpaid = CountIn(count); unpaid > 0; --unpaid) {
            // The search starts at 0 each time and sees what the previous round paid. With place 1
            // paid and two failed rebuys, the first costs place 0 and the second place 2.
            const int place = FreePlace(paid, 0);
            const Json& cost = Clamped(world.Rules.Global("consumableActionSessionRebuyCosts"), place);
            const std::string& currency = cost.At("itemConfigId").AsString();
            // At least 1, so that what the player owns bounds the loop, however large a count the
            // client sends.
            const int price = std::max(1, cost.At("amount").AsInt());
            if (inventory.Amount(currency) < price) {
                // This ends the rebuys of this item; the other items still have their turn.
                break;
            }
            inventory.Add(currency, -price);
            inventory.Add(configId, 1);
            paid.push_back(place);
        }
    }
    // The uses come after the rebuys, which may have brought the very items that were used.
    for (const auto& [configId, count] : countsIn("consumedItemErrors")) {
        inventory.Add(configId, -CountIn(count));
    }
}

/// A mission whose horde is generated brings a bounded number of zombies.
void BookFight(World& world, const Json& result, const Json& mission, ECounter outcome) {
    Player& me = world.Me();
    const int kills = CountIn(result.At("killedZombies"));
    // Checked before any counter moves. A mission without this member has no bound.
    if (const Json* const most = mission.Find("mostZombies")) {
        Require(kills <= most->AsInt(), ECode::IllegalAmount);
    }
    AddSaturating(me.KilledZombies, kills);
    AddSaturating(me.Counter(ECounter::ZOMBIES_KILLED), kills);
    AddSaturating(me.Counter(outcome), 1);
    SettleFailedRequests(world, result);
    // This must come last, since settling still reads the places paid in this fight.
    BeginFight(me);
}

/// Stars multiply the coins and the metal. Past the day's limit there are no coins.
void ScalePrize(World& world, const Json& mission, int stars, Rewards& prize) {
    const Design& rules = world.Rules;
    const Json& factors = rules.Global(mission.At("isSideMission").AsBool() ? "rewardFactorsForSideMissions"
                                                                            : "rewardFactorsForCampMissions");
    for (Reward& reward : prize) {
        // Without factors the prize stays as it is. With factors 1, 1.25, 1.5 and 2, two stars
        // turn 10 coins into 15; more stars than the list has places use the last factor.
        if (factors.Size() > 0 && (reward.ConfigId == rules.Coins() || reward.ConfigId == rules.Metal())) {
            reward.Amount = Math::RoundToInt(reward.Amount * Clamped(factors, stars).AsDouble());
        }
    }
    // With a limit of 5, the fifth fight finds 4, still pays coins and raises the count to 5. The
    // sixth loses its coins and keeps the rest.
    if (int& rewarded = world.Me().RewardedFightsToday; rewarded < rules.Int("maxHordeRewardsPerDay")) {
        ++rewarded;
    } else {
        std::erase_if(prize, [&](const Reward& reward) { return reward.ConfigId == rules.Coins(); });
    }
}

/// Everybody on the island has a share.
void RewardBossKill(World& world, Isle& isle, const Horde& boss) {
    const std::string& victorId = world.Me().Id;
    world.Announce(isle, "HordeRelatedIslandEvent", "BossHordeDefeated", EventAbout(boss, victorId));
    const auto rewards = FromWire<Rewards>(world.Rules.Island(isle.ConfigId).At("bossDefeatedReward"));
    if (rewards.empty()) {
        return;
    }
    // Each camp's player gets a parcel with the full list, not a part of it. The event carries the
    // parcel's id and names the victor.
    for (const CampSite& camp : isle.Camps) {
        Player& player = world.PlayerOf(camp.PlayerId);
        const Parcel& parcel = player.Parcels.emplace_back(Parcel{world.NewId("reward"), victorId, rewards});
        world.Announce(
            player, "BossHordeRewardPlayerEvent", "BossHordeReward",
            Json::Object(
                {{"fromProfileId", victorId}, {"rewardId", parcel.Id}, {"hordeId", boss.Id}, {"islandId", isle.Id}}));
    }
}

} // namespace

void BeginFight(Player& player) {
    player.Counter(ECounter::HORDE_REVIVE_COUNT_CURRENT_HORDE) = 0;
    player.Books.RebuysInFight.clear();
    player.Books.UnlocksInFight.clear();
}

int NextPurchaseIn(World& world, std::map<std::string, std::vector<int>>& bought, const std::string& key) {
    // The place serves as an index into a price list, so a negative count is refused.
    const int timesUsed = world.NumberSegment("timesUsed");
    Require(timesUsed >= 0, ECode::IllegalAmount);
    std::vector<int>& paid = bought[key];
    const int place = FreePlace(paid, timesUsed);
    // The place counts as paid from here on, so another call for the same key gets a later one.
    paid.push_back(place);
    return place;
}

Rewards BookWin(World& world, const Json& result, const Json& mission, int hordeLevel, Rewards prize) {
    // Comes first, so that a result that is refused grants nothing.
    BookFight(world, result, mission, ECounter::HORDE_WINS);
    ScalePrize(world, mission, CountIn(result.At("starRating")), prize);
    Rewards granted = Inventory(world).Grant(prize);
    for (const Reward& reward : granted) {
        // Survivors are counted from what was granted, not from what the prize promised.
        if (reward.ConfigId == world.Rules.Survivors()) {
            CountRescued(world, world.Me(), reward.Amount);
        }
    }
    // Level 1 reads the first flag and the boss level the last; `at` throws for a level outside
    // that range.
    if (mission.At(BoxFlagNames.at(hordeLevel - 1)).AsBool()) {
        std::ranges::move(WinNextBox(world, world.Me()), std::back_inserter(granted));
    }
    return granted;
}

void BookLoss(World& world, const Json& result, const Json& mission, int hordeLevel) {
    BookFight(world, result, mission, ECounter::HORDE_LOSES);
    AddSaturating(world.Me().Counter(LossCounters.at(hordeLevel - 1)), 1);
}

void BeatHorde(World& world, Isle& isle, Horde& horde) {
    world.Announce(isle, "IslandBattleEvent", "Battle",
                   EventAbout(horde, world.Me().Id).Set("battleResult", "Player_Won"));
    // Happens after every win, whether or not the horde survives it.
    LetGo(world, isle, horde, world.Now);
    // Health counts wins: at 2, the first win leaves 1 and gives the horde a new seed for its next
    // fight, and the second removes it.
    if (--horde.Health > 0) {
        horde.Seed = world.NewDice().Next();
        return;
    }
    // A copy, because the erasure below ends the life of what `horde` refers to, while its ids are
    // still needed.
    const Horde beaten = horde;
    std::erase_if(isle.Hordes, [&](const Horde& other) { return other.Id == beaten.Id; });
    // Noted before the next mission is looked at, since MaySpawn checks its preconditions against
    // this list. Each mission is listed once.
    if (!Contains(isle.Books.WonMissionIds, beaten.MissionId)) {
        isle.Books.WonMissionIds.push_back(beaten.MissionId);
    }
    if (!beaten.BossId.empty()) {
        RewardBossKill(world, isle, beaten);
    }
    const std::string nextId = TextOf(world.Rules.Mission(beaten.MissionId).At("nextMissionConfigId"));
    // The successor comes before the hordes that are due, so it has the first choice of a free
    // location.
    if (!nextId.empty() && MaySpawn(isle, world.Rules.Mission(nextId))) {
        Spawn(world, isle, nextId);
    }
    SpawnDueHordes(world, isle);
}

} // namespace Server
