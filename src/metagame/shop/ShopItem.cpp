/*
 * Decides whether a player can see, trigger and buy an offer, and works out the reward text and
 * card data that it shows. The constructor copies the card's texts, icon and rarity from the local
 * player's inventory once, and the card amount later relies on that stored rarity.
 * `IsPurchasableFor` builds on `IsActiveFor`, which for a special offer needs the player's list of
 * opened offers and, with a time limit, an end date counted from the player's own start time.
 * Triggering is a separate path that looks at the local player and the current island.
 */
#include "metagame/shop/ShopItem.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "framework/util/TextUtils.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/economy/ShopCardConfig.h"
#include "metagame/items/economy/ShopCardsGlobalConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "network/session/Session.h"
#include "ui/system/popups/CrossPromotionPopup.h"

namespace Vantreel {
namespace {

// False as well when either config is null.
bool IsCurrentIsland(Ref<IslandConfig> island) {
    const Ref<IslandConfig> current = Island::Client().Config();
    return island && current && Strings::EqualsIgnoreCase(island->ConfigId(), current->ConfigId());
}

bool IsAtOneOf(const std::vector<TargetConfig::ValidCampLevelBattle>& battles) {
    // Only the first entry for the current island counts; a later one for the same island is not
    // looked at.
    const auto here =
        std::ranges::find_if(battles, &IsCurrentIsland, &TargetConfig::ValidCampLevelBattle::ValidIslandConfig);
    // A found entry proves that the current island has a config, so the right side of the `||` can
    // dereference it.
    if (here == battles.end() || PlayerProfile::Client().HasFinishedIsland(Island::Client().Config()->ConfigId())) {
        return false;
    }
    const auto isReached = [](const TargetConfig::CampLevelBattleTrigger& battle) {
        return CrossPromotionPopup::ShouldTrigger(battle.CampLevel, battle.BattleNumber);
    };
    // An entry without battle triggers accepts every battle on its island, until the island is
    // finished.
    return here->CampLevelBattleTriggers.empty() || std::ranges::any_of(here->CampLevelBattleTriggers, isReached);
}

} // namespace

ShopItem::ShopItem(Ref<ShopItemConfig> config) : _ShopItemConfig(config) {
    // The null check has to come first, because `IsCardOffer` reads the category through the
    // config.
    if (!config || !IsCardOffer()) {
        return;
    }
    // Without the card in the inventory, the title and description fall back to the offer's own,
    // and the rarity stays `Common`.
    if (const auto card = PlayerProfile::Client().FindInventoryItem(ShopCardConfigId())) {
        _CardTitle = card->Config()->GetNameLocAsset();
        _CardDescription = card->Config()->GetDescLocAsset();
        _CardItemIcon = card->Config()->GetIcon();
        _CardRarity = card->Config()->RarityType;
    }
}

std::string ShopItem::GetRewardText() const {
    if (IsCardOffer()) {
        return Utils::ToSeparatedString(GetOfferedCardAmount());
    }
    return Items().empty() ? std::string() : Utils::ToSeparatedString(Items().front().GetAmount());
}

int ShopItem::GetTitleAddition() const {
    // The factor is a share, so 0.5 gives 50; the cast drops any fraction.
    return Items().empty() ? 0 : static_cast<int>(Items().front().RefillFactor * 100);
}

GameItemConfigIdentifier ShopItem::ShopCardConfigId() const {
    const auto cardOffer = _ShopItemConfig.As<ShopCardConfig>();
    if (!cardOffer) {
        return {};
    }
    // The first reward, if there is one, takes precedence over the card that the config names.
    return Items().empty() ? cardOffer->CardConfigId() : Items().front().ItemConfigId();
}

int ShopItem::GetOfferedCardAmount() const {
    if (!IsCardOffer()) {
        Dbg::Error("Tried to access card amount of non-card item!");
        return 0;
    }
    const auto card = PlayerProfile::Client().FindInventoryItem(ShopCardConfigId());
    if (!card) {
        Dbg::Error("Could not find card inventory item!");
        return 0;
    }
    // Cards already spent on levels count too: 5 unspent cards at a level that took 30 in total
    // give 35.
    const int collected = card->CardAmount + card->Config()->GetTotalAmountOfCardsToAchieveLevel(card->Level);
    return ShopCardsGlobalConfig::Instance()->GetCardAmountByRarityAndTotalCards(_CardRarity, collected);
}

bool ShopItem::IsActiveFor(const PlayerProfile& player) const {
    // Validity is tested first, since `IsActive` reads the config without a null check.
    if (!IsValid() || !IsActive()) {
        return false;
    }
    if (!IsSpecialOffer()) {
        return true;
    }
    const auto& opened = player.ClientState.TargetedOffers.ActiveTargetedOffers;
    if (std::ranges::find(opened, _ShopItemConfig->GUID) == opened.end()) {
        return false;
    }
    if (!IsTimeLimitedOffer()) {
        return true;
    }
    const std::optional<DateTime> end = GetEndDateForLimitedOfferFor(player);
    // An offer without a recorded start has no end date and counts as inactive. The end moment
    // itself is still within the offer.
    return end && Session::ServerTime() <= *end;
}

bool ShopItem::IsPurchasableFor(const PlayerProfile& player) const {
    if (!IsActiveFor(player)) {
        return false;
    }
    const int limit = _ShopItemConfig->PurchaseLimit;
    // With a limit of 3, the offer closes once three purchases are recorded. A limit of 0 never
    // closes it.
    if (limit > 0 && player.GetShopPurchaseAmountFor(_ShopItemConfig->GUID) >= limit) {
        return false;
    }
    return IsCardOffer() ? IsCardOnSale() : CanReceiveRewards(player);
}

bool ShopItem::IsCardOnSale() const {
    const GameItemConfigIdentifier card = ShopCardConfigId();
    return std::ranges::any_of(IapController::GetAllAvailableCardIdsForCurrentIsland(),
                               [&](const std::string& id) { return Strings::EqualsIgnoreCase(id, card.Id()); });
}

bool ShopItem::CanReceiveRewards(const PlayerProfile& player) const {
    for (const GameItemReward& reward : Items()) {
        // A box accepts the offer at once, without a look at the rewards after it. Any other
        // reward needs a valid item in the player's inventory.
        if (reward.ItemConfig.Get().As<BoxItemConfig>()) {
            return true;
        }
        const auto item = player.FindInventoryItem(reward.ItemConfigId());
        if (!item || !item->IsValid()) {
            return false;
        }
    }
    return true;
}

std::optional<DateTime> ShopItem::GetEndDateForLimitedOfferFor(const PlayerProfile& player) const {
    const auto start = IsTimeLimitedOffer() ? player.GetStartTimeForOfferFor(_ShopItemConfig->GUID) : std::nullopt;
    // `Target()` can be dereferenced here because a start time is only looked up for a
    // time-limited offer, which has a target. A start at 10:00 with 24 hours ends at 10:00 the
    // next day.
    return start ? std::optional(start->AddHours(Target()->OfferDurationInHours)) : std::nullopt;
}

std::optional<TimeSpan> ShopItem::GetRemainingTimeForLimitedOfferFor(const PlayerProfile& player) const {
    const std::optional<DateTime> end = GetEndDateForLimitedOfferFor(player);
    return end ? std::optional(std::max(*end - Session::ServerTime(), TimeSpan::Zero())) : std::nullopt;
}

std::optional<TargetConfig::ELayoutType> ShopItem::GetLayoutType() const {
    return IsSpecialOffer() ? std::optional(Target()->LayoutType) : std::nullopt;
}

bool ShopItem::IsTriggerableFor(ETriggerType type) const {
    if (!HasTrigger(type)) {
        return false;
    }
    const TargetConfig::Trigger& trigger = Target()->TriggerMap.at(type);
    const auto survivors =
        PlayerProfile::Client().FindInventoryItem(MetaGameGlobalConfig::Instance()->Currencies.Survivors);
    // The threshold is inclusive: 40 survivors meet a requirement of 40. It is not applied if the
    // inventory has no survivors item.
    if (survivors && survivors->Amount() < trigger.RescuedSurvivorsOnCurrentIsland) {
        return false;
    }
    // Listed islands decide alone, and the camp level battles are then not consulted. With both
    // lists empty, the trigger is valid on any island.
    if (!trigger.ValidIslands.empty()) {
        return std::ranges::any_of(trigger.ValidIslands, &IsCurrentIsland,
                                   &TargetConfig::ValidIsland::ValidIslandConfig);
    }
    return trigger.ValidCampLevelBattles.empty() || IsAtOneOf(trigger.ValidCampLevelBattles);
}

} // namespace Vantreel
