#include "server/world/Purchases.h"

namespace Server {
namespace {

bool IsCountedByTheDay(const Design& rules, const std::string& guid) {
    const Json& terms = rules.At("shopItems").Get(guid);
    return terms.IsObject() && terms.At("shopCategory") == Json("Cards") && terms.At("purchaseLimit").AsInt() <= 0;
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

void TurnPurchaseDay(const Design& rules, Player& player) {
    player.Extras.Remove(PurchasedTodayMember);
    if (!player.Extras.Get(PurchasedMember).IsObject()) {
        return;
    }
    Json& purchased = player.Extras[PurchasedMember];
    std::vector<std::string> ofTheDay;
    for (const auto& [guid, count] : purchased.Members()) {
        if (IsCountedByTheDay(rules, guid)) {
            ofTheDay.push_back(guid);
        }
    }
    for (const std::string& guid : ofTheDay) {
        purchased.Remove(guid);
    }
}

} // namespace Server
