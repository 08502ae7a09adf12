/*
 * Opens the player's boxes, either after a wait or at once for gems. A box's OpensAt carries the
 * state between requests: empty while the box is locked, then the time at which it may be opened.
 * Both ways end in Open, which takes the box from the list and grants its contents. The bonus box
 * is in no list; a kill counter and a daily limit decide about it.
 */
#include "server/world/Boxes.h"
#include "server/world/Documents.h"
#include "server/world/Inventory.h"
#include "server/world/Jobs.h"

namespace Server {
namespace {

Box& AskedBox(World& world) {
    return RequireBy(world.Me().Boxes, &Box::Id, world.Segment("itemId"), ECode::UnknownBox);
}

TimeSpan LengthOfOpening(const World& world, const Box& box) {
    return world.Hours(world.Rules.Item(box.ConfigId).At("hoursToOpen").AsDouble());
}

/// If it were started now, for a locked one.
DateTime OpeningTime(const World& world, const Box& box) {
    return box.OpensAt.value_or(world.Now + LengthOfOpening(world, box));
}

/// Takes a copy, since the box leaves the list.
Reply Open(World& world, Box box) {
    std::erase_if(world.Me().Boxes, [&](const Box& other) { return other.Id == box.Id; });
    return ProfileAndRewards(world, Inventory(world).Grant(FillBox(world, box.ConfigId, box.Level)));
}

Reply StartOpening(World& world) {
    Box& box = AskedBox(world);
    Require(!box.OpensAt, ECode::BoxAlreadyOpening);
    Require(HasBuilderForABox(world, world.Me()), ECode::NoFreeWorker);
    // OpensAt is still empty here, so this stores the present time plus the full length.
    box.OpensAt = OpeningTime(world, box);
    return ProfileDocument(world);
}

Reply FinishOpening(World& world) {
    const Box& box = AskedBox(world);
    // Premium players and boxes that need no slot skip both checks, even if the opening was never
    // started.
    if (NeedsSlot(world.Rules, box.ConfigId) && !world.Me().IsPremium) {
        // Must come before the time check: an empty optional compares as less than any value, so a
        // locked box would pass that one.
        Require(box.OpensAt.has_value(), ECode::BoxStillLocked);
        Require(box.OpensAt <= world.Now, ECode::BoxNotYetOpen);
    }
    return Open(world, box);
}

Reply OpenAtOnce(World& world) {
    const Box& box = AskedBox(world);
    // A locked box is priced by its whole length, a started one by what is left. At 0 minutes it
    // opens free of charge.
    if (const int minutes = MinutesLeft(world, OpeningTime(world, box), LengthOfOpening(world, box)); minutes > 0) {
        const int gems = world.Rules.GemsFor("instantFinishGemCostsForBoxItems", minutes);
        // The client names the most it will spend, so a higher price is refused before any gems
        // are taken.
        Require(gems <= world.Asked.Body().At("maxPremiumCurrencyToSpend").AsInt(), ECode::NotEnoughGems);
        Inventory(world).PayGems(gems, ECode::NotAffordable);
    }
    return Open(world, box);
}

/// The client shows the kill counter as the filling of the bonus box, so opening it empties that.
Reply OpenBonusBox(World& world) {
    const Design& rules = world.Rules;
    Player& me = world.Me();
    int& kills = me.Counter(ECounter::ZOMBIES_KILLED);
    Require(kills >= rules.Int("bonusBoxLimit") && me.BonusBoxes.TimesOpened < rules.Int("numBonusBoxesPerDay"),
            ECode::BonusBoxNotEarned);
    // Surplus kills are lost: with a limit of 100, a count of 130 falls to 0, not 30.
    kills = 0;
    // The day of the openings stays the latest, also when the clock has been set back.
    me.BonusBoxes = {std::max(me.BonusBoxes.LastOpened, world.Now), me.BonusBoxes.TimesOpened + 1};
    const Rewards contents = FillBox(world, rules.Global("bonusBoxRewardConfigId").AsString(), BoxLevelOf(world, me));
    return ProfileAndRewards(world, Inventory(world).Grant(contents));
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Post("/playerProfiles/startOpenGachaBox/{itemId}", InWorld(StartOpening));
    routes.Post("/playerProfiles/finishOpenGachaBox/{itemId}", InWorld(FinishOpening));
    routes.Post("/playerProfiles/instantlyFinishOpenGachaBox/{itemId}", InWorld(OpenAtOnce));
    routes.Post("/playerProfiles/openBonusBox", InWorld(OpenBonusBox));
}

} // namespace Server
