// Development requests that change a profile directly.

#include "server/world/Boxes.h"
#include "server/world/Documents.h"
#include "server/world/Inventory.h"
#include "server/world/Membership.h"
#include "server/world/Starter.h"

namespace Server {
namespace {

// Registers development routes that rewrite a player's stored state: items, currencies, boxes,
// conquests, counters and cooldowns. Most go through OnOwnProfile, which first checks that the
// path names the caller, then runs the change and answers with the profile. SetItem makes that
// check itself because its answer differs, and MakeInactive skips it because it acts on island
// neighbours. The position of a name in this array is the stage number that MakeInactive accepts,
// so the order matters.
constexpr std::array<std::string_view, 4> InactivityStageNames = {
    "zeroInactivityStageAfterHours", "firstInactivityStageAfterHours", "secondInactivityStageAfterHours",
    "thirdInactivityStageAfterHours"};

/// Leaves a box time to be seen opening.
constexpr int ShortenedOpeningSeconds = 10;

void RequireOwnProfile(const World& world) {
    Require(world.Segment("profileId") == world.Asked.AccountId, ECode::NotOwnProfile);
}

/// A route that changes the caller, and answers with the profile.
Routes::Handler OnOwnProfile(std::function<void(World&, Player&)> change) {
    // The check comes before the change, so a request for another profile is refused with nothing
    // altered.
    return InWorld([change = std::move(change)](World& world) {
        RequireOwnProfile(world);
        change(world, world.Me());
        return ProfileDocument(world);
    });
}

void Reset(World& world, Player& me) {
    // Leaving comes first, while the player still records which island they are on; the blank
    // profile below would lose that.
    if (world.IsleOf(me)) {
        Leave(world, me);
    }
    // Friendship is stored on both sides. The player's own list goes with the old profile, but the
    // others' lists must be cleared one by one.
    for (Player& other : world.PlayersWith(Lookups::FriendsOf(me.Id))) {
        std::erase(other.Friends, me.Id);
    }
    // Only the id, name and version survive. Everything else falls back to its defaults, and
    // EquipNewcomer must follow the move, or its gifts would be overwritten.
    Player blank;
    blank.Id = me.Id;
    blank.Name = me.Name;
    blank.Version = me.Version;
    me = std::move(blank);
    EquipNewcomer(world, me, world.Asked.Body().At("skipTutorial").AsBool());
}

/// At level 0 only the amount is set, and the client expects the item instead of a transaction.
Reply SetItem(World& world) {
    RequireOwnProfile(world);
    const Json body = world.Asked.Body();
    const std::string& configId = body.At("configId").AsString();
    const int level = body.At("level").AsInt();
    Inventory inventory(world);
    inventory.Grant({{.ConfigId = configId, .Level = level}});
    // Adds the difference to what is held after the grant, so the amount ends as asked: with 30
    // held, asking for 50 adds 20 and asking for 5 removes 25. A negative request counts as 0.
    inventory.Add(configId, std::max(0, body.At("amount").AsInt()) - inventory.Amount(configId));
    return level == 0 ? ToWire(inventory.Of(configId)) : TransactionDocument(world);
}

void GiveCurrencies(World& world, Player&) {
    for (const std::string& currency : {world.Rules.Gems(), world.Rules.Coins(), world.Rules.Metal()}) {
        Inventory(world).Add(currency, world.NumberSegment("amount"));
    }
}

void GiveCurrency(World& world, Player& me) {
    const int amount = world.NumberSegment("amount");
    Inventory(world).Add(world.Segment("configId"), amount);
    // Survivors that are given also count as rescued; taking some away with a negative amount
    // leaves that count alone.
    if (world.Segment("configId") == world.Rules.Survivors() && amount > 0) {
        CountRescued(world, me, amount);
    }
}

void ShortenOpenings(World& world, Player& me) {
    for (Box& box : me.Boxes) {
        if (box.OpensAt) {
            // The minimum only ever brings an opening forward: a box due in an hour opens in 10
            // seconds, and one due in 4 seconds keeps its time. Boxes with no opening time are
            // left as they are.
            box.OpensAt = std::min(*box.OpensAt, world.Now.AddSeconds(ShortenedOpeningSeconds));
        }
    }
}

/// Type 0 stands for all types.
void UnlockItems(World& world, Player&) {
    const Json body = world.Asked.Body();
    const int type = body.At("itemConfigType").AsInt();
    for (const auto& [configId, item] : world.Rules.At("items").Members()) {
        // Boxes are items too, but are passed over whatever type is asked for.
        if (!world.Rules.IsOfType(configId, "Gacha") && (type == 0 || type == world.Rules.TypeNumber(configId))) {
            Inventory(world).Grant({{.ConfigId = configId, .Level = body.At("level").AsInt()}});
        }
    }
}

void UnlockIslands(World& world, Player& me) {
    for (const auto& [configId, island] : world.Rules.At("islands").Members()) {
        // Islands already finished keep their rating and date. The new entries count as finished
        // elsewhere too: NextIsland in the island routes passes over them.
        if (!FindBy(me.Conquests, &Conquest::IslandConfigId, configId)) {
            me.Conquests.push_back({.IslandConfigId = configId, .Rating = 1, .BestRating = 1, .FinishedAt = world.Now});
        }
    }
}

void SetCounter(World& world, Player& me) {
    const auto counter = static_cast<ECounter>(world.NumberSegment("counter"));
    // The cast accepts any number, so the value is checked against the declared counters before it
    // is used to reach one.
    Require(Contains(EnumValues<ECounter>(), counter), ECode::InvalidRequest);
    me.Counter(counter) = world.NumberSegment("value");
}

/// The one request that may name another player, who must live on the caller's island.
Reply MakeInactive(World& world) {
    Player& player = world.PlayerOf(world.Segment("profileId"));
    Require(player.Books.IslandId == world.MyIsle().Id, ECode::NotOnIsland);
    const int stage = world.NumberSegment("stage");
    // Must precede the array access below, which has no bounds check of its own.
    Require(stage >= 0 && stage < std::ssize(InactivityStageNames), ECode::InvalidRequest);
    // The extra hour puts the player clearly past the threshold, since VoteKick demands more than
    // the configured hours. With a threshold of 24, the player was last seen 25 hours ago.
    player.Books.LastSeen = world.Now.AddHours(-world.Rules.Number(InactivityStageNames[stage]) - 1);
    return Json::Object();
}

void AddProfileCheats(Routes& routes) {
    const auto path = [](const char* rest) { return std::string("/playerProfiles/{profileId}/cheats/") + rest; };
    routes.Put(path("resetProfile"), OnOwnProfile(Reset));
    routes.Post(path("cheatItem"), InWorld(SetItem));
    routes.Post(path("giveCurrency/{amount}"), OnOwnProfile(GiveCurrencies));
    // Differs from the route above only by its additional segment: that one gives the amount of
    // gems, coins and metal alike, this one of a single named item.
    routes.Post(path("giveCurrency/{configId}/{amount}"), OnOwnProfile(GiveCurrency));
    routes.Post(path("obtainGachaBox"), OnOwnProfile(WinNextBox));
    routes.Post(path("reduceGachaBoxOpeningTimes"), OnOwnProfile(ShortenOpenings));
    routes.Put(path("unlockItems"), OnOwnProfile(UnlockItems));
    routes.Put(path("unlockIslands"), OnOwnProfile(UnlockIslands));
    routes.Post(path("setCounter/{counter}/{value}"), OnOwnProfile(SetCounter));
    routes.Put(path("cheatInactive/{stage}"), InWorld(MakeInactive));

    routes.Post(path("resetEarnedRewardsCounter"),
                OnOwnProfile([](World&, Player& me) { me.RewardedFightsToday = 0; }));
    // Clears the time from which MayLeave in the island routes measures the cooldown.
    routes.Put(path("resetLeaveCooldown"), OnOwnProfile([](World&, Player& me) { me.LeftIslandAt = {}; }));
    // Replaces the whole bonus box record, the number of openings included; the next route zeroes
    // only that number.
    routes.Put(path("resetBonusBoxCooldown"), OnOwnProfile([](World&, Player& me) { me.BonusBoxes = {}; }));
    routes.Put(path("resetBonusBoxes"), OnOwnProfile([](World&, Player& me) { me.BonusBoxes.TimesOpened = 0; }));
    routes.Post(path("decreaseShopCardSellingDayOffset"),
                OnOwnProfile([](World&, Player& me) { --me.ShopCardDayOffset; }));
    routes.Post(path("increaseShopCardSellingDayOffset"),
                OnOwnProfile([](World&, Player& me) { ++me.ShopCardDayOffset; }));
}

} // namespace

SERVER_ROUTES(routes) {
    routes.AddForDevelopment(AddProfileCheats);
}

} // namespace Server
