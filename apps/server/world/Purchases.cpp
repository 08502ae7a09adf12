#include "server/world/Purchases.h"

#include "server/world/Calendar.h"

namespace Server {
namespace {

bool IsCardOffer(const Design& rules, const std::string& guid) {
    const Json& terms = rules.At("shopItems").Get(guid);
    return terms.IsObject() && terms.At("shopCategory") == Json("Cards");
}

bool IsCountedByTheDisplay(const Design& rules, const std::string& guid) {
    return IsCardOffer(rules, guid) && rules.At("shopItems").At(guid).At("purchaseLimit").AsInt() <= 0;
}

std::optional<DateTime> CardStartDate(const Design& rules) {
    return DateTime::TryParseExact(TextOf(rules.At("shopCards").Get("shopCardsStartDate")), "yyyy'/'MM'/'dd");
}

/// When the display of that day of the rotation began to be shown. Days before the start date are cut toward it too,
/// so that the display of day 0 is shown for two days.
DateTime CardDayBegins(DateTime start, int day) {
    return start + TimeSpan::FromDays(day > 0 ? day : day - 1);
}

std::vector<std::string> CardOffersAmong(const Design& rules, const Json& purchases) {
    std::vector<std::string> offers;
    if (purchases.IsObject()) {
        for (const auto& [guid, count] : purchases.Members()) {
            if (IsCardOffer(rules, guid)) {
                offers.push_back(guid);
            }
        }
    }
    return offers;
}

} // namespace

int PurchaseCount(const Player& player, std::string_view member, const std::string& guid) {
    const Json& count = player.Extras.Get(member).Get(guid);
    return count.IsNull() ? 0 : count.AsInt();
}

void CountPurchase(Player& player, const std::string& guid) {
    for (const std::string_view member : {PurchasedMember, PurchasedTodayMember}) {
        player.Extras[member].Set(guid, PurchaseCount(player, member, guid) + 1);
    }
}

void TurnPurchaseDay(Player& player) {
    player.Extras.Remove(PurchasedTodayMember);
}

std::optional<int> CardDayAt(const Design& rules, DateTime moment) {
    const std::optional<DateTime> start = CardStartDate(rules);
    if (!start) {
        return std::nullopt;
    }
    return (moment - *start).Days();
}

bool IsCardPackBought(const Player& player, const std::string& guid) {
    return std::ranges::find(player.Books.CardPacks, guid) != player.Books.CardPacks.end();
}

void CountCardPack(Player& player, const std::string& guid) {
    CountPurchase(player, guid);
    player.Books.CardPacks.push_back(guid);
}

void TurnCardDay(const World& world, Player& player) {
    const Design& rules = world.Rules;
    const std::optional<int> day = CardDayAt(rules, world.Now);
    if (!day) {
        return;
    }
    const DateTime begins = CardDayBegins(*CardStartDate(rules), *day);
    PlayerBooks& books = player.Books;
    // A clock set back shows an earlier display, under which what a later one sold stays sold.
    if (books.CardDisplayBegan && begins <= *books.CardDisplayBegan) {
        return;
    }
    books.CardPacks.clear();
    if (!books.CardDisplayBegan) {
        // Books from before the displays were counted hold a pack only for the reward day on which it was bought, which
        // may have shown the display shown now.
        std::vector<std::string> ofTheRewardDay = CardOffersAmong(rules, player.Extras.Get(PurchasedTodayMember));
        if (!ofTheRewardDay.empty() && RewardDayAt(world, begins) <= books.RewardDay) {
            books.CardPacks = std::move(ofTheRewardDay);
        }
    }
    books.CardDisplayBegan = begins;
    if (!player.Extras.Get(PurchasedMember).IsObject()) {
        return;
    }
    Json& purchased = player.Extras[PurchasedMember];
    for (const std::string& guid : CardOffersAmong(rules, purchased)) {
        if (IsCountedByTheDisplay(rules, guid) && !IsCardPackBought(player, guid)) {
            purchased.Remove(guid);
        }
    }
}

} // namespace Server
