// A companion is one of the default heroes, or the selected hero of a friend or of a neighbour on the island.

#include "server/world/Documents.h"
#include "server/world/Fights.h"
#include "server/world/Inventory.h"

namespace Server {
namespace {

/// A hero who can be called into the caller's fights.
struct Companion {
    // The owner's player id, or for a default hero the configured prefix followed by the hero's
    // config id. Clients send it back as companionId, and use records are keyed by it.
    std::string Id;
    std::string HeroId;
    /// Null for a default hero.
    Player* Owner = nullptr;
};

// Builds the list anew on each call, owned heroes first and then the default ones. Nothing is
// stored, so a companion drops out once its owner is neither friend nor neighbour.
std::vector<Companion> CompanionsOf(World& world) {
    const Player& me = world.Me();
    std::vector<Companion> companions;
    // The result is not read here. The loop below sorts friends and neighbours out of the list
    // that the next call returns, so this lookup has to come before it.
    if (!me.Books.IslandId.empty()) {
        world.PlayersWith(Lookups::LivingOn(me.Books.IslandId));
    }
    for (Player& other : world.PlayersWith(me.Friends)) {
        const bool isNeighbour = !me.Books.IslandId.empty() && other.Books.IslandId == me.Books.IslandId;
        // The list may hold more players than were asked for, so each is tested again. Someone who
        // is both friend and neighbour passes this single test and is added once.
        if (&other != &me && !other.SelectedHeroId.empty() && (isNeighbour || Contains(me.Friends, other.Id))) {
            companions.push_back({other.Id, other.SelectedHeroId, &other});
        }
    }
    for (const Json& heroId : ListOf(world.Rules.Global("defaultHeroCompanionConfigIds"))) {
        // With a prefix "p_" and a hero "h1" the id becomes "p_h1" and the hero stays "h1". Owner
        // keeps its null, which is how later code tells a default hero.
        companions.push_back(
            {world.Rules.At("defaultCompanionPrefix").AsString() + heroId.AsString(), heroId.AsString()});
    }
    return companions;
}

// Returns a copy, because the list that was searched ends with this method.
Companion AskedCompanion(World& world) {
    const std::vector<Companion> companions = CompanionsOf(world);
    return RequireBy(companions, &Companion::Id, world.Segment("companionId"), ECode::CannotUseCompanion);
}

const CompanionUse* LastUse(World& world, const Companion& companion) {
    return FindBy(world.Me().UsedCompanions, &CompanionUse::CompanionId, companion.Id);
}

Json Describe(World& world, const Companion& companion) {
    const CompanionUse* const use = LastUse(world, companion);
    // A null "lastUse" tells the client that no use is on record. The type is provisional and is
    // replaced below when there is an owner.
    Json entry = Json::Object({{"id", companion.Id},
                               {"heroConfigId", companion.HeroId},
                               {"lastUse", use ? ToWire(use->UsedAt) : Json()},
                               {"type", "DefaultHero"}});
    if (Player* const owner = companion.Owner) {
        const Inventory inventory(world, *owner);
        // The hero's weapon comes from the owner's loadout, so a selected hero without one refuses
        // the request with UnknownItem.
        const Loadout& loadout = RequireBy(owner->Loadouts, &Loadout::HeroId, companion.HeroId, ECode::UnknownItem);
        entry.Set("type", Contains(world.Me().Friends, owner->Id) ? "Friend" : "Other")
            .Set("playerProfileId", owner->Id)
            .Set("name", owner->Name)
            .Set("heroLevel", inventory.Level(loadout.HeroId))
            .Set("selectedWeaponConfigId", loadout.WeaponId)
            .Set("weaponLevel", inventory.Level(loadout.WeaponId));
    }
    return entry;
}

Reply ListCompanions(World& world) {
    Json list = Json::Array();
    for (const Companion& companion : CompanionsOf(world)) {
        list.Add(Describe(world, companion));
    }
    return Json::Object({{"heroCompanions", list}});
}

// The parcel is stored before the event is announced, so that the event can carry the id under
// which the owner finds the reward.
void ThankOwner(World& world, Player& owner) {
    const Parcel& parcel = owner.Parcels.emplace_back(
        Parcel{world.NewId("reward"), world.Me().Id, {FromWire<Reward>(world.Rules.Global("companionUsedReward"))}});
    world.Announce(owner, "CompanionRelatedPlayerEvent", "CompanionReward",
                   Json::Object({{"fromProfileId", parcel.FromPlayerId}, {"rewardId", parcel.Id}}));
}

Reply Use(World& world) {
    Require(world.NumberSegment("timesUsed") >= 0, ECode::IllegalAmount);
    const Companion companion = AskedCompanion(world);
    // Any recorded use blocks the next one, whatever its age, until the record is removed.
    Require(!LastUse(world, companion), ECode::CannotUseCompanion);
    world.Me().UsedCompanions.push_back({companion.Id, companion.HeroId, world.Now});
    if (companion.Owner) {
        ThankOwner(world, *companion.Owner);
    }
    return {};
}

Reply EndCooldown(World& world, const Companion& companion, const Json& cost) {
    // Payment comes first, so a caller who cannot afford it keeps the cooldown.
    Inventory(world).Pay(PriceIn(cost), 0, ECode::NotAffordable);
    std::erase_if(world.Me().UsedCompanions, [&](const CompanionUse& use) { return use.CompanionId == companion.Id; });
    return ProfileDocument(world);
}

Reply Unlock(World& world) {
    const Companion companion = AskedCompanion(world);
    Require(LastUse(world, companion) != nullptr, ECode::CompanionNotUsed);
    return EndCooldown(world, companion, world.Rules.Global("companionInstantUnlockCost"));
}

Reply UnlockInFight(World& world) {
    const Companion companion = AskedCompanion(world);
    // The place of this purchase, tracked for each companion id, selects the price from the list
    // of costs. Unlike Unlock, this route does not itself ask for a recorded use.
    const int place = NextPurchaseIn(world, world.Me().Books.UnlocksInFight, companion.Id);
    return EndCooldown(world, companion, Clamped(world.Rules.Global("companionActionSessionUnlockCosts"), place));
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/playerProfiles/getMyCompanions", InWorld(ListCompanions));
    routes.Post("/playerProfiles/useMyCompanion/{companionId}/{timesUsed}", InWorld(Use));
    routes.Post("/playerProfiles/unlockMyCompanion/{companionId}", InWorld(Unlock));
    routes.Post("/playerProfiles/unlockMyCompanionDuringActionSession/{companionId}/{timesUsed}",
                InWorld(UnlockInFight));
}

} // namespace Server
