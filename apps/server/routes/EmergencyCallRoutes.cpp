// An emergency call comes from a camp that the player, or a friend, has left on an island that the player has finished.

#include "server/world/Documents.h"
#include "server/world/Fights.h"
#include "server/world/Hordes.h"
#include "server/world/Inventory.h"
#include "server/world/Membership.h"

namespace Server {
namespace {

/// Emergency calls are fought against normal hordes.
constexpr int HordeLevel = 1;

/// The value of the caller's island if that is above 0, or else the global one.
double Setting(World& world, std::string_view islandName, std::string_view globalName) {
    const Isle* const isle = world.IsleOf(world.Me());
    // A caller without an island gets 0 here and so the global value. With a global 3, an island's
    // 2 gives 2 but its 0 gives 3, so an island cannot set anything to 0 by itself.
    const double own = isle ? world.Rules.Island(isle->ConfigId).At(islandName).AsDouble() : 0;
    return own > 0 ? own : world.Rules.Number(globalName);
}

bool HasCampIn(const Player& player, const std::string& layoutId) {
    return FindBy(player.Camp, &CampPiece::LayoutId, layoutId) != nullptr;
}

/// Without ids, prizes and times.
std::vector<EmergencyCall> PossibleCalls(World& world) {
    const Player& me = world.Me();
    // A copy, so that adding the players of past conquests leaves the real friend list alone.
    std::vector<std::string> knownIds = me.Friends;
    for (const Conquest& conquest : me.Conquests) {
        std::ranges::copy(conquest.OtherPlayers, std::back_inserter(knownIds));
    }
    std::list<Player>& candidates = world.PlayersWith(knownIds);
    std::vector<EmergencyCall> calls;
    for (const Conquest& conquest : me.Conquests) {
        const Json& stages = world.Rules.Island(conquest.IslandConfigId).At("spawnConfigs");
        // Calls come from the last stage of an island alone. Its "spawnConfigs" must not be empty,
        // because back() needs an element.
        for (const Json& mission : ListOf(stages.Items().back().At("missions"))) {
            const std::string layoutId = TextOf(mission.At("scene"));
            // Each fitting pair of mission and caller becomes an entry of its own, so a camp with
            // three callers is three times as likely to be drawn as a camp with one.
            for (const Player& caller : candidates) {
                // Residents with whom the island was finished call as friends do.
                const bool isKnown = Contains(me.Friends, caller.Id) ||
                                     (IsResident(caller) && Contains(conquest.OtherPlayers, caller.Id));
                // The player's own entry needs no camp piece, while anyone else must be known and
                // have a piece in this very layout.
                if (mission.At("missionType") == Json("Camp") &&
                    (&caller == &me || (isKnown && HasCampIn(caller, layoutId)))) {
                    calls.push_back({{},
                                     caller.Id,
                                     caller.Name,
                                     layoutId,
                                     conquest.IslandConfigId,
                                     mission.At("guid").AsString(),
                                     {},
                                     {}});
                }
            }
        }
    }
    return calls;
}

// Adds one random call to the player's list. When it returns false, nothing has been changed.
bool SpawnCall(World& world) {
    Player& me = world.Me();
    const std::vector<EmergencyCall> possible = PossibleCalls(world);
    // The empty list has to be ruled out before the draw below. The maximum counts calls still
    // waiting: with a maximum of 3, two waiting calls let another in and three do not.
    if (possible.empty() || std::ssize(me.Conquests) < world.Rules.Int("ECMinIslandNumber") ||
        static_cast<double>(me.EmergencyCalls.size()) >= Setting(world, "ECMaxCount", "ECMaxCount")) {
        return false;
    }
    // A copy of the template, which the lines below complete with id, time and prize.
    EmergencyCall call = possible[world.NewDice().Next(static_cast<int>(possible.size()))];
    call.Id = world.NewId("call");
    call.SpawnTime = world.Now;
    // The prize is drawn now and kept in the call, so that winning pays what was drawn at the
    // spawn.
    call.Prize =
        DrawPrize(world, world.Rules.Island(call.IslandConfigId), {}, world.Rules.Mission(call.MissionId), HordeLevel);
    // Survivors belong to the island on which they are rescued.
    std::erase_if(call.Prize, [&](const Reward& reward) { return reward.ConfigId == world.Rules.Survivors(); });
    me.EmergencyCalls.push_back(std::move(call));
    return true;
}

// Turns elapsed time into new calls whenever the client asks. However many intervals have passed,
// one check makes one batch.
Reply Check(World& world) {
    // The island's value is in hours, whatever its name says.
    const TimeSpan interval = world.Hours(Setting(world, "ECRespawnTimeInMinutes", "ECRespawnTime"));
    // A reference, so the assignment in the loop changes the player's own record.
    DateTime& lastCall = world.Me().LastEmergencyCallAt;
    if (world.Now - lastCall >= interval) {
        // Stops at the first call that cannot be made. A count of 2 makes at most two calls. The
        // time moves on only with a call that was made, so a check that yields none can succeed at
        // the next request without another full interval.
        for (double count = Setting(world, "ECSpawnCount", "ECSpawnCount"); count > 0 && SpawnCall(world); --count) {
            lastCall = world.Now;
        }
    }
    return ProfileDocument(world);
}

// Sells one call for gems. LastEmergencyCallAt stays as it is, so a bought call does not delay the
// free ones.
Reply SpawnAtOnce(World& world) {
    const Json body = world.Asked.Body();
    const auto gems = static_cast<int>(Setting(world, "ECInstantCost", "ECInstantCost"));
    Inventory inventory(world);
    // The client states the gems it believes the player has, and that figure is checked before
    // anything is charged.
    inventory.CheckAmounts(Json::Object().Set(world.Rules.Gems(), body.At("currentPremium")));
    // The client also states the most it agreed to pay. A price of 10 passes against a limit of 10
    // and is refused against 9.
    Require(gems <= body.At("maxPremiumCurrencyForSpawning").AsInt(), ECode::NotAffordable);
    inventory.PayGems(gems, ECode::NotAffordable);
    Require(SpawnCall(world), ECode::NoEmergencyCall);
    return ProfileDocument(world);
}

// Searches the caller's own calls, so the id of another player's call is refused. The reference
// points into that list and must not be used after the call is erased.
const EmergencyCall& AskedCall(World& world) {
    return RequireBy(world.Me().EmergencyCalls, &EmergencyCall::Id, world.Segment("callId"), ECode::InvalidRequest);
}

EmergencyCall TakeCall(World& world) {
    // Copied before the erase, which would otherwise destroy the call that is being returned.
    const EmergencyCall call = AskedCall(world);
    std::erase_if(world.Me().EmergencyCalls, [&](const EmergencyCall& other) { return other.Id == call.Id; });
    return call;
}

EmergencyCall TakeFoughtCall(World& world) {
    const EmergencyCall call = TakeCall(world);
    // The exchange clears the running fight while comparing it, so one start allows one result. A
    // result for a call that was not the last one started is refused.
    Require(std::exchange(world.Me().Books.RunningFightId, {}) == call.Id, ECode::InvalidRequest);
    return call;
}

Reply Start(World& world) {
    // The call stays in the list until it is won, lost or cancelled. Starting a second call
    // replaces the first as the running fight.
    world.Me().Books.RunningFightId = AskedCall(world).Id;
    BeginFight(world.Me());
    return Json::Object();
}

Reply Win(World& world) {
    const EmergencyCall call = TakeFoughtCall(world);
    return ProfileAndRewards(
        world, BookWin(world, world.Asked.Body(), world.Rules.Mission(call.MissionId), HordeLevel, call.Prize));
}

Reply Lose(World& world) {
    // A lost call is used up just like a won one, and its prize goes with it.
    const EmergencyCall call = TakeFoughtCall(world);
    BookLoss(world, world.Asked.Body(), world.Rules.Mission(call.MissionId), HordeLevel);
    return ProfileAndRewards(world, {});
}

Reply Cancel(World& world) {
    // A fight already started for this call can no longer be booked, since win and lose both look
    // the call up first.
    TakeCall(world);
    return ProfileDocument(world);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Post("/playerProfiles/checkEmergencyCalls", InWorld(Check));
    routes.Post("/playerProfiles/instantEmergencyCallSpawn/v2", InWorld(SpawnAtOnce));
    routes.Post("/emergencyCall/{callId}/start", InWorld(Start));
    routes.Post("/emergencyCall/{callId}/win", InWorld(Win));
    routes.Post("/emergencyCall/{callId}/lose/v2", InWorld(Lose));
    routes.Post("/emergencyCall/{callId}/cancel", InWorld(Cancel));
}

} // namespace Server
