/*
 * Works out how long timed upgrades and boosts run, ends them when they are due or paid for, and
 * tells how many builders they keep busy. A running job gives only its start and target level;
 * length, end and price are derived from the rules at each call, so a change of rules or of
 * premium status moves the end of a job already running. Builders in use are likewise counted from
 * the player's lists. To free one, the tasks are listed with their prices, and the one that ends
 * soonest is finished and charged.
 */
#include "server/world/Jobs.h"

#include "engine/math/Math.h"
#include "server/world/Inventory.h"

namespace Server {
namespace {

using ItemIds = std::vector<std::string>;

/// A job that keeps a builder.
struct Task {
    std::string ItemId;
    TimeSpan Left;
    int Gems = 0;
    std::function<void()> Finish;
};

// Each Finish refers to the listed item itself, so use the tasks before the player's lists change.
// Jobs on items of type Special keep no builder and are left out.
std::vector<Task> TasksOf(World& world, Player& player) {
    std::vector<Task> tasks;
    for (Stock& stock : player.Items) {
        if (stock.RunningJob && !world.Rules.IsOfType(stock.ConfigId, "Special")) {
            tasks.push_back({stock.ConfigId, TimeLeft(world, EndOfJob(world, stock), LengthOfJob(world, stock)),
                             GemsToFinish(world, stock), [&] { FinishJob(world, player, stock); }});
        }
    }
    for (CampPiece& piece : player.Camp) {
        if (piece.RunningJob) {
            tasks.push_back({piece.Id,
                             TimeLeft(world, EndOfJob(world, player, piece), LengthOfJob(world, player, piece)),
                             GemsToFinish(world, player, piece), [&] { FinishJob(piece); }});
        }
    }
    return tasks;
}

ItemIds OpeningBoxesOf(const World& world, const Player& player) {
    ItemIds ids;
    for (const Box& box : player.Boxes) {
        // A box that opens exactly now no longer keeps a builder.
        if (box.OpensAt > world.Now) {
            ids.push_back(box.Id);
        }
    }
    return ids;
}

std::size_t BuilderCount(World& world, Player& player) {
    // The worker item's level is the number of builders. The floor of 1 also means that
    // FreeABuilder has a task to pick whenever all builders are busy.
    return std::max(1, Inventory(world, player).Level(world.Rules.Global("workerConfigId").AsString()));
}

double BoostMinutes(const Design& rules, const std::string& configId) {
    for (const Json& boost : ListOf(rules.Global("boostUpgradeConfigs"))) {
        if (boost.At("rarity") == rules.Item(configId).At("RarityType")) {
            return boost.At("finishTimeInMinutes").AsDouble();
        }
    }
    return 0;
}

} // namespace

TimeSpan LengthOfJob(const World& world, const Stock& stock) {
    // The client times every level by the terms of the first.
    const Json& terms = world.Rules.UpgradeTerms(stock.ConfigId);
    return world.Minutes(terms.At("finishTimeInMinutes").AsDouble());
}

TimeSpan LengthOfJob(const World& world, const Player& owner, const CampPiece& piece) {
    // The client times a boost by the terms of buying the trap.
    const Json& terms = world.Rules.BuyTerms(piece.ConfigId);
    // With 10 minutes in the terms and 30 for the rarity, a boost takes 40; without purchase
    // requirements it takes 10, and for a premium owner 0.
    const double minutes =
        terms.At("finishTimeInMinutes").AsDouble() +
        (terms.At("purchaseRequirements").Size() > 0 ? BoostMinutes(world.Rules, piece.ConfigId) : 0);
    return world.Minutes(owner.IsPremium ? 0 : minutes);
}

DateTime EndOfJob(const World& world, const Stock& stock) {
    return stock.RunningJob->StartTime + LengthOfJob(world, stock);
}

DateTime EndOfJob(const World& world, const Player& owner, const CampPiece& piece) {
    return piece.RunningJob->StartTime + LengthOfJob(world, owner, piece);
}

void FinishJob(World& world, Player& owner, Stock& stock) {
    // The target level is read from the job, so the job may be cleared only afterwards.
    Inventory(world, owner).SetLevel(stock.ConfigId, stock.RunningJob->TargetLevel);
    stock.RunningJob.reset();
}

void FinishJob(CampPiece& piece) {
    piece.BoostLevel = piece.RunningJob->TargetLevel;
    piece.RunningJob.reset();
}

void FinishDueJobs(World& world, Player& player) {
    for (Stock& stock : player.Items) {
        if (stock.RunningJob && EndOfJob(world, stock) <= world.Now) {
            FinishJob(world, player, stock);
        }
    }
    for (CampPiece& piece : player.Camp) {
        if (piece.RunningJob && EndOfJob(world, player, piece) <= world.Now) {
            FinishJob(piece);
        }
    }
}

TimeSpan TimeLeft(const World& world, DateTime end, TimeSpan length) {
    // The upper bound is kept at 0 or more because std::clamp needs its bounds in order. With a
    // length of 10 minutes and an end 12 minutes ahead, 10 are left.
    return std::clamp(end - world.Now, TimeSpan::Zero(), std::max(length, TimeSpan::Zero()));
}

int MinutesLeft(const World& world, DateTime end, TimeSpan length) {
    // With 61 seconds left this gives 2, and with none left 0.
    return Math::CeilToInt(TimeLeft(world, end, length).TotalMinutes());
}

int GemsToFinish(const World& world, const Stock& stock) {
    return world.Rules.GemsFor("instantFinishGemCostsForInventoryItems",
                               MinutesLeft(world, EndOfJob(world, stock), LengthOfJob(world, stock)));
}

int GemsToFinish(const World& world, const Player& owner, const CampPiece& piece) {
    constexpr std::string_view ownCurve = "instantFinishGemCostsForCampItems";
    // Camp items fall back to the price curve of inventory items when their own is absent or
    // empty.
    const bool hasOwnCurve = world.Rules.At("monetization").At(ownCurve).Size() > 0;
    return world.Rules.GemsFor(hasOwnCurve ? ownCurve : "instantFinishGemCostsForInventoryItems",
                               MinutesLeft(world, EndOfJob(world, owner, piece), LengthOfJob(world, owner, piece)));
}

int FreeABuilder(World& world, int gemBudget) {
    const std::vector<Task> tasks = TasksOf(world, world.Me());
    if (!world.Rules.IsOn("featureToggleNoRunningUpgradeAsRequirement") ||
        tasks.size() < BuilderCount(world, world.Me())) {
        return gemBudget;
    }
    const Task& soonest = *std::ranges::min_element(tasks, {}, &Task::Left);
    // The budget is checked before anything changes. With a budget of 50 and a soonest job that
    // costs 3, that job is finished and 47 is returned.
    Require(soonest.Gems <= gemBudget, ECode::BlockedByRunningUpgrade);
    soonest.Finish();
    Inventory(world).PayGems(soonest.Gems);
    return gemBudget - soonest.Gems;
}

bool HasBuilderForABox(World& world, Player& player) {
    // Boxes and upgrades are counted apart, so a builder busy with an upgrade can still open a
    // box.
    return OpeningBoxesOf(world, player).size() < BuilderCount(world, player);
}

Json DescribeBuilders(World& world, Player& player) {
    const std::vector<Task> tasks = TasksOf(world, player);
    const ItemIds boxes = OpeningBoxesOf(world, player);
    Json builders = Json::Array();
    // With two builders, one task and no box, the first shows the task and the second shows null
    // for both.
    for (std::size_t index = 0; index < BuilderCount(world, player); ++index) {
        builders.Add(Json::Object({{"activeUpgradeJob", index < tasks.size() ? Json(tasks[index].ItemId) : Json()},
                                   {"activeOpeningJob", index < boxes.size() ? Json(boxes[index]) : Json()}}));
    }
    return Json::Object({{"workers", builders}});
}

} // namespace Server
