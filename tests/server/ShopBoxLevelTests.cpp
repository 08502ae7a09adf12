/*
 * Checks, on two islands, that a box has the same level in the shop, on the map and in what the
 * server charges and gives. The fixture edits the server's design before the session starts, so
 * that the player begins on the island under test, and then shows that island on the map.
 * Purchases go through `IapController`, whose signals fill `Granted` and `Refusals`; the box
 * granted is then opened and its cards counted against the contents shown. A second test wins a
 * box instead of buying one and compares its level with the map's.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/ShownMap.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::SizeIs;

/// A player who starts on an island of the sample map other than the tutorial's, the last one too, which the map
/// shows, against the local server: what the shop shows of a box is what the server charges and gives.
class ShopBoxLevelTest : public ServerTest, public Trackable, public testing::WithParamInterface<std::string_view> {
protected:
    ShopBoxLevelTest() {
        const std::string islandId = IslandConfigOf(GetParam())->ConfigId();
        // Has to come before `StartSession`, as a new player is placed by the design that the
        // server has at that time. The id is captured by value, so the edit does not depend on
        // this constructor's local.
        GameServer.EditDesign([islandId](Json& design) {
            if (design.IsObject()) {
                design.Set("defaultIsland", islandId);
            }
        });
        ChangeLevel("Empty");
        Map = SceneObject::Create("Map");
        StartSession();
        IapController::Instance().Initialize();
        // `Granted` is replaced by each purchase, while `Refusals` only grows, so a refusal of any
        // offer stays visible to the checks that follow.
        Signal<IapPurchaseProductSuccessfulSignal>::Event +=
            {this, [this](const IapPurchaseProductSuccessfulSignal& signal) { Granted = signal.RewardItems; }};
        Signal<IapPurchaseProductErrorSignal>::Event +=
            {this, [this](const IapPurchaseProductErrorSignal& signal) { Refusals.push_back(signal.ErrorCode); }};
        ShownMap::ShowArchipelago(
            *Map, ContentManager::Load<ArchipelagoConfig>("Assets/GameDesign/Islands/Archipelago.asset"),
            {Map.Get(), [] {}});
        // Shows the island that the session gave the player rather than the parameter's, so the
        // first assertion of the purchase test also proves that the edited design took effect.
        ShownMap::ShowIsland(*Map, Island::Client().Config(), nullptr);
    }

    static Ref<IslandConfig> IslandConfigOf(std::string_view name) {
        return ContentManager::Load<IslandConfig>(Format("Assets/GameDesign/Islands/{0}.asset", name));
    }

    /// The shop's offers of one box alone, at the level of the island shown.
    static std::vector<Shared<ShopItem>> BoxOffers() {
        // A level below 0 marks a box with no level of its own, which takes that of the island. An
        // offer with a fixed level, 0 or above, is left out, as are bundles, free offers and
        // offers of several items.
        return IapController::Instance().GetFilteredItemsBy([](const ShopItem& offer) {
            return !offer.IsIapBundle() && !offer.IsFree() && offer.Items().size() == 1 &&
                   offer.Items().front().Level < 0 && offer.Items().front().ItemConfig.Get().As<BoxItemConfig>();
        });
    }

    /// What the shop shows of the box's contents: those of the player's current level for it.
    static const BoxLevelConfig& ShownContents(const GameItemReward& box) {
        // `at` throws for a level that the box has no contents for, a negative one included, since
        // the cast turns it into a huge index.
        const auto& levels = box.ItemConfig.Get().Cast<BoxItemConfig>()->BoxLevelConfigs;
        return levels.at(static_cast<std::size_t>(PlayerProfile::Client().GetCurrentBoxLevel(box)));
    }

    static int Gems() { return PlayerProfile::Client().GetCurrency(MetaGameGlobalConfig::Instance()->Currencies.Gems); }

    /// Opens the box at once, for gems, and gives back what it held.
    static std::vector<GameItemReward> Open(const GameItemIdentifier& boxId) {
        // Stays unset until the answer comes, so a box that held nothing still ends the wait, with
        // an empty list.
        std::optional<std::vector<GameItemReward>> contents;
        PlayerProfile::Client().RequestInstantFinishOpenGachaBox(
            boxId, Gems(), [&](const std::vector<GameItemReward>& rewards) { contents = rewards; });
        EXPECT_TRUE(StepUntil([&] { return contents.has_value(); }));
        return contents.value_or(std::vector<GameItemReward>());
    }

    // Adds up cards, not rewards: one reward of 3 cards and another of 2 make 5.
    static int CardsIn(const std::vector<GameItemReward>& contents) {
        int cards = 0;
        for (const GameItemReward& reward : contents) {
            cards += reward.NumCards;
        }
        return cards;
    }

    Ref<SceneObject> Map;
    std::vector<GameItemReward> Granted;
    std::vector<BackendErrorCode> Refusals;
};

TEST_P(ShopBoxLevelTest, ABoxCostsHasTheLevelAndHoldsTheCardsThatTheShopShowsForTheIslandOnTheMap) {
    ASSERT_EQ(ShownMap::Island(), IslandConfigOf(GetParam()));
    const int islandIndex = Island::GetIslandIndex(ShownMap::Island());
    // On the first island the index is 0, and a level that was merely left at zero would pass the
    // checks below.
    ASSERT_GT(islandIndex, 0) << "the tutorial island comes first";
    Await(PlayerProfile::Client().RequestCheatCurrency(MetaGameGlobalConfig::Instance()->Currencies.Gems, 100'000));

    const std::vector<Shared<ShopItem>> offers = BoxOffers();
    // With no offers the loop would check nothing and the test would pass.
    ASSERT_THAT(offers, testing::Not(testing::IsEmpty()));
    for (const Shared<ShopItem>& offer : offers) {
        SCOPED_TRACE(offer->ConfigId());
        const GameItemReward& box = offer->Items().front();
        EXPECT_EQ(PlayerProfile::Client().GetCurrentBoxLevel(box), islandIndex);
        const BoxLevelConfig& shown = ShownContents(box);
        const PurchaseCost price = offer->CollectCosts();
        ASSERT_THAT(price.SpendableCosts, SizeIs(1));
        EXPECT_EQ(price.SpendableCosts.front().Amount, shown.PriceInGems);
        const int before = Gems();

        // Clears what the previous offer granted, so that the box checked below can only come from
        // this purchase.
        Granted.clear();
        IapController::Instance().PurchaseItem(offer, 0);
        ASSERT_TRUE(StepUntil([&] { return !offer->IsBusy(); }));
        ASSERT_THAT(Refusals, SizeIs(0));
        ASSERT_THAT(Granted, SizeIs(1));
        // Read before `Open`, which spends gems too and would spoil the difference.
        EXPECT_EQ(Gems(), before - shown.PriceInGems);
        EXPECT_EQ(Granted.front().Level, islandIndex);
        const std::vector<GameItemReward> contents = Open(Granted.front().ItemId);
        EXPECT_EQ(CardsIn(contents), shown.TotalCards);
    }
}

TEST_P(ShopBoxLevelTest, ABoxWonIsOfTheLevelThatTheMapShowsForItsRewards) {
    // The player may hold boxes already, so the test waits for the count to grow and then takes
    // the last one.
    const std::size_t before = PlayerProfile::Client().GachaBoxItems().size();
    PlayerProfile::Client().RequestCheatObtainGachaBox();
    ASSERT_TRUE(StepUntil([&] { return PlayerProfile::Client().GachaBoxItems().size() > before; }));

    const Shared<BoxItem> won = PlayerProfile::Client().GachaBoxItems().back();
    EXPECT_EQ(won->Level, PlayerProfile::Client().GetCurrentBoxLevel());
    EXPECT_EQ(won->Level, Island::GetIslandIndex(ShownMap::Island()));
    // Levels count from 0, so a box on the island of index 2 needs at least 3 level entries.
    // `std::ssize` is signed, which keeps the comparison with the level free of a
    // signed-to-unsigned conversion.
    EXPECT_LT(won->Level, std::ssize(won->Config()->BoxLevelConfigs)) << "the box has a level for every island";
}

// Each name is both the asset's file name, as in "Assets/GameDesign/Islands/Gullhaven.asset", and
// the suffix of the test's name, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Islands, ShopBoxLevelTest, testing::Values("Gullhaven", "Blackmere"),
                         [](const auto& island) { return std::string(island.param); });

} // namespace
} // namespace Vantreel
