// The road of a fight. Luring claims a horde and buys what the fight's requirements lack; the start spends them, so
// going back to the island before it costs nothing more. An event horde is claimed by nobody, and fought once by each.

#include "engine/math/Math.h"
#include "server/world/Documents.h"
#include "server/world/Fights.h"
#include "server/world/Hordes.h"
#include "server/world/Inventory.h"
#include "server/world/Marches.h"

namespace Server {
namespace {

/// By horde level.
constexpr std::array<std::string_view, Horde::BossLevel> CampRequirementNames = {
    "normalHordeRequirements", "mutatedHordeRequirements", "eliteHordeRequirements", "bossHordeRequirements"};

// Looks from the particular to the general: the mission's own requirements win, then come those
// that the island sets for this kind of mission.
const Json& RequirementsOf(const World& world, const Isle& isle, const Horde& horde) {
    const Json& mission = world.Rules.Mission(horde.MissionId);
    if (mission.At("requirements").Size() > 0) {
        return mission.At("requirements");
    }
    const Json& byKind = world.Rules.Island(isle.ConfigId).At("islandMissionRequirements");
    const std::string& type = mission.At("missionType").AsString();
    if (type == "Camp") {
        // Levels count from 1 and the array from 0, so level 3 reads index 2,
        // "eliteHordeRequirements". A level outside the array makes at() throw.
        return byKind.Get(CampRequirementNames.at(horde.Level - 1));
    }
    const Json* const list = byKind.FindIgnoreCase(type + "MissionRequirements");
    // At this point the mission's own list is known to be empty, so a kind without an entry on the
    // island has nothing to pay.
    return list ? *list : mission.At("requirements");
}

/// Defending another player's camp is free, and pays more.
bool IsHelpingOut(World& world, Isle& isle, const Horde& horde) {
    const CampSite* const camp = BesiegedCamp(isle, horde);
    // The feature switch governs both effects at once: with it off, EntryPrice charges the
    // defender and PrizeOf adds no bonus.
    return camp && camp->PlayerId != world.Me().Id && world.Rules.IsOn("featureToggleBonusRewardsDefendingOtherPlayer");
}

// Lure, start and win all take the price from here, so what is topped up matches what is spent. An
// empty price means free entry.
Price EntryPrice(World& world, Isle& isle, const Horde& horde) {
    Price price;
    if (!IsHelpingOut(world, isle, horde)) {
        const double factor = world.Rules.Number("foodCostsMultiplierForHordeLevel" + std::to_string(horde.Level));
        for (const Json& requirement : ListOf(RequirementsOf(world, isle, horde))) {
            // Adds up, since an item may be listed twice. Each entry is rounded by itself: two
            // entries of 5 at a factor of 1.25 give 6 + 6 = 12.
            price[requirement.At("itemConfigId").AsString()] +=
                Math::RoundToInt(factor * requirement.At("amount").AsInt());
        }
    }
    return price;
}

Horde& AskedHorde(World& world) {
    return RequireBy(world.AskedIsle().Hordes, &Horde::Id, world.Segment("hordeId"), ECode::HordeNotFound);
}

// Guards the routes that need a claim already held. A caller whose claim has passed to someone
// else gets NotAttacking.
Horde& ClaimedHorde(World& world) {
    Horde& horde = AskedHorde(world);
    Require(horde.AttackerId == world.Me().Id, ECode::NotAttacking);
    return horde;
}

/// Whatever else the caller had claimed is let go.
void Claim(World& world, Horde& horde) {
    const std::string& myId = world.Me().Id;
    // A horde that the caller has already lured may be claimed again; one lured by another player
    // may not.
    Require(!horde.IsLured() || horde.AttackerId == myId, ECode::AttackedByOtherPlayer);
    // The loop also lets go of the asked horde if it was already the caller's. The claim therefore
    // has to be written after it.
    for (Horde& other : world.MyIsle().Hordes) {
        if (other.AttackerId == myId) {
            LetGo(world, world.MyIsle(), other, world.Now);
        }
    }
    horde.AttackerId = myId;
    horde.AttackTime = world.Now;
}

void SpendRequirements(World& world, Horde& horde) {
    // The exchange sets the flag and reads its old value, so the requirements are paid once per
    // fight even though both start and win come through here.
    if (!std::exchange(horde.IsFightRunning, true)) {
        Inventory(world).Pay(EntryPrice(world, world.MyIsle(), horde), 0, ECode::AttackRequirementsNotMet);
    }
}

Reply Lure(World& world) {
    Horde& horde = AskedHorde(world);
    Claim(world, horde);
    // Buys what is missing, within the gems that the request allows, but does not yet spend the
    // requirements themselves.
    Inventory(world).TopUp(EntryPrice(world, world.MyIsle(), horde), world.GemBudget(),
                           ECode::AttackRequirementsNotMet);
    return TransactionDocument(world);
}

Reply Start(World& world) {
    Horde& horde = AskedHorde(world);
    // A fight that starts by itself has no lure.
    if (horde.AttackerId != world.Me().Id) {
        Claim(world, horde);
    }
    horde.AttackTime = world.Now;
    SpendRequirements(world, horde);
    BeginFight(world.Me());
    return TransactionDocument(world);
}

Reply KeepAlive(World& world) {
    // Renews the time of the claim, which the claim's age is counted from. A caller without the
    // claim is refused.
    ClaimedHorde(world).AttackTime = world.Now;
    return Json(true);
}

Reply Release(World& world) {
    // A horde that is gone or that someone else holds is no error. The client gets the current
    // island either way.
    if (Horde* const horde = FindBy(world.AskedIsle().Hordes, &Horde::Id, world.Segment("hordeId"));
        horde && horde->AttackerId == world.Me().Id) {
        LetGo(world, world.AskedIsle(), *horde, world.Now);
    }
    return IsleDocument(world);
}

Rewards PrizeOf(World& world, Isle& isle, const Horde& horde) {
    // A copy, so the bonus does not build up in the horde's stored prize.
    Rewards prize = horde.Prize;
    if (Reward* const coins = FindBy(prize, &Reward::ConfigId, world.Rules.Coins());
        coins && IsHelpingOut(world, isle, horde)) {
        // With a bonus of 0.5, 200 coins become 300. Other rewards stay as they are, and a prize
        // without coins gains none.
        coins->Amount += Math::RoundToInt(coins->Amount * world.Rules.Number("cashBonusForDefendingOtherPlayersCamp"));
    }
    return prize;
}

Reply Win(World& world) {
    Isle& isle = world.AskedIsle();
    Horde& horde = ClaimedHorde(world);
    // Charges a winner whose start was not booked, and does nothing after a normal start.
    SpendRequirements(world, horde);
    const Rewards granted = BookWin(world, world.Asked.Body(), world.Rules.Mission(horde.MissionId), horde.Level,
                                    PrizeOf(world, isle, horde));
    // Comes last, since the mission, level, prize and camp are all read from the horde before it
    // is beaten.
    BeatHorde(world, isle, horde);
    return ProfileIsleAndRewards(world, granted);
}

/// A horde that has won begins to mutate.
Reply Lose(World& world) {
    Isle& isle = world.AskedIsle();
    Horde& horde = ClaimedHorde(world);
    BookLoss(world, world.Asked.Body(), world.Rules.Mission(horde.MissionId), horde.Level);
    // Announced before the claim is dropped, so that the event describes the horde as it was
    // fought.
    world.Announce(isle, "IslandBattleEvent", "Battle",
                   EventAbout(horde, world.Me().Id).Set("battleResult", "Player_Lost"));
    LetGo(world, isle, horde, world.Now);
    StartMutation(world, isle, horde);
    return ProfileIsleAndRewards(world, {});
}

// The path names no island, so the search covers the caller's own. The id sits inside Zombies,
// hence the small function in place of a member pointer.
Invasion& AskedInvasion(World& world) {
    const auto idOf = [](const Invasion& invasion) { return invasion.Zombies.Id; };
    return RequireBy(world.MyIsle().Invasions, idOf, world.Segment("hordeId"), ECode::InvalidRequest);
}

const Horde& FoughtInvasion(World& world) {
    const Horde& horde = AskedInvasion(world).Zombies;
    // Comparing also clears the running fight, so a second result for the same attack is refused,
    // as is a result after a retreat.
    Require(std::exchange(world.Me().Books.RunningFightId, {}) == horde.Id, ECode::AlreadyBooked);
    return horde;
}

Reply AttackInvasion(World& world) {
    Invasion& invasion = AskedInvasion(world);
    Require(!Contains(invasion.Participants, world.Me().Id), ECode::AlreadyParticipated);
    // The try is recorded at the attack and not at the result, so neither a loss nor a retreat
    // gives it back.
    invasion.Participants.push_back(world.Me().Id);
    world.Me().Books.RunningFightId = invasion.Zombies.Id;
    BeginFight(world.Me());
    return IsleDocument(world);
}

Reply WinInvasion(World& world) {
    const Horde& horde = FoughtInvasion(world);
    // The horde stays on the island after a win, so that other residents can still fight it.
    return ProfileIsleAndRewards(
        world, BookWin(world, world.Asked.Body(), world.Rules.Mission(horde.MissionId), horde.Level, horde.Prize));
}

Reply LoseInvasion(World& world) {
    const Horde& horde = FoughtInvasion(world);
    BookLoss(world, world.Asked.Body(), world.Rules.Mission(horde.MissionId), horde.Level);
    return IsleDocument(world);
}

/// Before the attack there is nothing to undo; after it, the try is spent.
Reply Retreat(World& world) {
    world.Me().Books.RunningFightId.clear();
    return IsleDocument(world);
}

} // namespace

SERVER_ROUTES(routes) {
    // Completes the shared prefix: "start" becomes
    // "/islands/{islandId}/attackHorde/{hordeId}/start".
    const auto path = [](const char* rest) { return std::string("/islands/{islandId}/attackHorde/{hordeId}/") + rest; };
    routes.Post(path("lure/v2"), InWorld(Lure));
    routes.Post(path("start"), InWorld(Start));
    routes.Post(path("refresh/v2"), InWorld(KeepAlive));
    routes.Post(path("release"), InWorld(Release));
    routes.Post(path("win/v3"), InWorld(Win));
    routes.Post(path("lose/v4"), InWorld(Lose));

    routes.Post("/eventHordes/{hordeId}/attack", InWorld(AttackInvasion));
    routes.Post("/eventHordes/{hordeId}/win", InWorld(WinInvasion));
    routes.Post("/eventHordes/{hordeId}/lose", InWorld(LoseInvasion));
    routes.Post("/eventHordes/{hordeId}/retreat", InWorld(Retreat));
}

} // namespace Server
