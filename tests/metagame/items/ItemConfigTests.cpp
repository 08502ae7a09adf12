/*
 * Tests item configs as data: how they are identified, read and related, and what they work out
 * for a level, a boost or a rarity. Some tests check the sample content as a whole, while others
 * build small assets whose numbers can be followed by hand. Configs load on demand and their
 * references die with a restart, so the tests about loading depend on when a config is first
 * touched. Verify reports through the error log, which the tests then take and compare.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "game/actors/ConfigWithPrefabs.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/items/display/TrapStatsConfig.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "network/json/GameJson.h"
#include "support/ItemsTest.h"
#include "support/TestContent.h"

#include <thread>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ItemConfigTest = ItemsTest;

TEST_F(ItemConfigTest, IdentifiersIgnoreCaseAfterTheFirstCharacterAndHashAlike) {
    const GameItemConfigIdentifier id("abc1");
    EXPECT_EQ(id, GameItemConfigIdentifier("aBC1"));
    EXPECT_NE(id, GameItemConfigIdentifier("Abc1"));
    EXPECT_EQ(std::unordered_set({id, GameItemConfigIdentifier("aBC1")}).size(), 1u);
    // CompareTo does see the case, lower after upper, so it gives a nonzero result for ids that
    // are equal: it can order them but not test equality.
    EXPECT_GT(id.CompareTo(GameItemConfigIdentifier("aBC1")), 0);

    EXPECT_EQ(GameItemConfigIdentifier(), GameItemConfigIdentifier::Invalid);
    // An empty id and no id differ; JSON null reads as no id, and a number is refused.
    EXPECT_NE(GameItemConfigIdentifier(""), GameItemConfigIdentifier::Invalid);

    EXPECT_EQ(GameJson::SerializeObject(id, true), R"("abc1")");
    EXPECT_EQ(GameJson::Deserialize<GameItemConfigIdentifier>("null"), GameItemConfigIdentifier::Invalid);
    EXPECT_THROW(GameJson::Deserialize<GameItemConfigIdentifier>("7"), DbgVerifyException);
}

TEST_F(ItemConfigTest, TheSampleItemsPassTheirOwnChecksAndExport) {
    ASSERT_FALSE(GameItemsLibrary::AllItems().empty());
    for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
        SCOPED_TRACE(config->Name());
        EXPECT_EQ(config->ConfigId.DebugNameShort(), config->Name());
        EXPECT_TRUE(config->GetIconOrDefault("_Large"));
        EXPECT_EQ(JsonBinding::Write(config).At("configId").AsString(), config->ConfigId.Id());
        if (const auto box = config.As<BoxItemConfig>()) {
            box->Verify();
        } else {
            config.Cast<GameItemConfig>()->Verify();
        }
    }
    for (const Ref<PlayerHeroConfig>& hero : PlayerHeroLibrary::AllConfigs()) {
        hero->Verify();
    }
    GachaGlobalConfig::Instance()->Verify();

    // A job's gem price leads the instant requirements.
    const Json upgrade = JsonBinding::Write(ConfigOf("Workbench")->Default()).At("upgradeConfig");
    EXPECT_EQ(upgrade.At("instantPurchaseRequirements").Items()[0].At("itemConfigId").AsString(), IdOf("Gems").Id());
    EXPECT_EQ(upgrade.At("purchaseRequirements").Items()[0].At("amounts").ToString(), "[100]");
}

TEST_F(ItemConfigTest, EveryStatisticThatAnItemShowsAsANumberHasAFormatForIt) {
    const std::vector<Ref<TrapStatsConfig>> statistics = TrapStatsConfig::CollectAllConfigs();
    for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
        for (const Shared<ItemLevelData>& level : config->LevelData) {
            for (const ItemLevelData::DescriptionValue& value : level->DescValues) {
                const auto shown = std::ranges::find(statistics, value.Type, &TrapStatsConfig::ValueType);
                // A type with no statistic is not shown, and a value that is not basic is not held
                // to this rule, so neither needs a format.
                if (value.IsBasic() && shown != statistics.end()) {
                    EXPECT_NE((*shown)->ValueFormat, "") << config->Name() << ": " << EnumName(value.Type);
                }
            }
        }
    }
}

TEST_F(ItemConfigTest, TheLibraryRelatesItemsAndIsRebuiltAfterARestart) {
    const GameItemsLibrary& library = GameItemsLibrary::Instance();
    const Ref<GameItemConfig> workbench = ConfigOf("Workbench");
    const Ref<GameItemConfig> oilskin = ConfigOf("Oilskin");

    EXPECT_EQ(library.GetHeroForWeapon(ConfigOf("Shotgun")), ConfigOf("Tarvo"));
    EXPECT_FALSE(library.GetHeroForWeapon(workbench));
    // Position and lookup must undo each other within one type, and the item count is already one
    // position past the last item.
    EXPECT_EQ(library.GetItemByPosition(library.GetItemPosition(IdOf("Turret"), EItemType::Trap), EItemType::Trap),
              ConfigOf("Turret"));
    EXPECT_FALSE(library.GetItemByPosition(library.GetItemCount(EItemType::Trap), EItemType::Trap));

    EXPECT_EQ(library.GetSortingKey(oilskin), 2);
    EXPECT_EQ(library.IsWillbeUnlocked(oilskin, workbench, 2), 1);
    ASSERT_NE(library.GetUnlockedItems(workbench, 2), nullptr);
    EXPECT_EQ(library.GetUnlockedItems(workbench, 3), nullptr);

    RestartApplication();
    // The restart takes the old assets with it, so held references turn empty; the library and the
    // configs are fetched again rather than reused.
    EXPECT_FALSE(workbench);
    EXPECT_EQ(GameItemsLibrary::Instance().GetHeroForWeapon(ConfigOf("Shotgun"))->Name(), "Tarvo");
}

TEST_F(ItemConfigTest, ARewardIsReadOffTheMainThreadWithoutTouchingTheLibrary) {
    // ToGuid finds the id without loading the asset, whereas ConfigOf would load a config and
    // spoil the check that none is loaded.
    const std::string metalId = ContentManager::ToGuid("Assets/GameDesign/GameItems/Currencies/Metal.asset");
    GameItemReward reward;
    std::thread([&] {
        reward = GameJson::Deserialize<GameItemReward>(
            Format(R"({{"itemConfigId": "{0}", "amount": 5, "compensationFor": {{"itemConfigId": "{0}"}}}})", metalId));
    }).join();
    EXPECT_TRUE(DataAsset::AllLoaded<BaseGameItemConfig>().empty());

    // The config is looked up only now, on the main thread; until here the reward carried just its
    // id.
    EXPECT_EQ(reward.ItemConfig->Name(), "Metal");
    EXPECT_EQ(reward.CompensationFor.value().ItemConfigId().Id(), metalId);
    EXPECT_FALSE(GameJson::Deserialize<GameItemReward>(R"({"itemConfigId": "unknown"})").ItemConfigId().IsValid());
}

TEST_F(ItemConfigTest, AnItemsNameAndDescriptionAreThoseOfItsFirstEntryAtEveryLevel) {
    // The builder's further entries price the second and third builder; the shotgun has one entry.
    for (const std::string_view name : {"Builder", "Shotgun"}) {
        const Ref<BaseGameItemConfig> config = ConfigOf(name);
        for (const int level : {0, 1, 2, 5}) {
            EXPECT_EQ(config->GetName(level), config->GetName()) << name << " " << level;
            EXPECT_EQ(config->GetDesc(level), config->GetDesc()) << name << " " << level;
        }
        EXPECT_FALSE(config->GetName(1).empty()) << name;
    }
}

TEST_F(ItemConfigTest, CardTablesEndInAnImpossibleStep) {
    const auto config = DataAsset::Create<GameItemConfig>();
    config->UpgradeCostsPerLevel = {{1, 0}, {2, 10}, {4, 20}, {8, 30}};
    EXPECT_EQ(config->GetTotalAmountOfCardsToAchieveLevel(1), 0);
    // The first row is left out of the totals: level 3 takes 2 + 4 = 6 cards, and level 10 stops
    // at the table's end with 2 + 4 + 8 = 14.
    EXPECT_EQ(config->GetTotalAmountOfCardsToAchieveLevel(3), 6);
    EXPECT_EQ(config->GetTotalAmountOfCardsToAchieveLevel(10), 14);
    // Four rows serve levels 0 to 3, so 4 and -1 both fall outside and give the impossible cost.
    EXPECT_EQ(config->GetUpgradeCost(4), UpgradeCost::Impossible());
    EXPECT_EQ(config->GetUpgradeCost(-1), UpgradeCost::Impossible());
    ExpectError("Level invalid!");

    const auto gacha = DataAsset::Create<GachaGlobalConfig>();
    gacha->CardsUpgradeCost = {{ERarityType::Rare, {{3, 0}}}, {ERarityType::Rare, {{5, 0}, {6, 0}}}};
    // With Rare listed twice, the maximum of 2 matches the second list's two rows, while the price
    // at level 0 is the first list's 3.
    EXPECT_EQ(gacha->GetMaxLevel(ERarityType::Rare), 2);
    EXPECT_EQ(gacha->GetUpgradeCost(ERarityType::Rare, 0).CardsAmount, 3);
    EXPECT_EQ(gacha->GetMaxLevel(ERarityType::Epic), -1);
    EXPECT_FALSE(gacha->CanUpgradeWithCards(ERarityType::Epic, 0, 1000));
    ExpectError("No Upgrade-cost for rarity");
}

TEST_F(ItemConfigTest, StatisticsGrowWithBoostAndLevel) {
    const auto curves = DataAsset::Create<ConfigWithVerticalProgression>();
    curves->VerticalProgressionFields[VerticalProgressionCurve::Trap_Damage_1] = {1, 2};
    ItemLevelData::DescriptionValue damage{10, 1.5f, EValueType::FireDamage, VerticalProgressionCurve::Trap_Damage_1};

    // The boost multiplies once per boost level: 10 × 1.5 × 1.5 = 22.5. Level 9 is past the
    // curve's two points, so the last one, 2, doubles that to 45.
    EXPECT_FLOAT_EQ(damage.GetValue(nullptr, 9, 2), 22.5f);
    EXPECT_FLOAT_EQ(damage.GetValue(curves, 9, 2), 45);
    damage.BoostMultiplier = 0;
    // A multiplier of 0 means no boost rather than no damage: 10 × 1, from the curve's first
    // point.
    EXPECT_FLOAT_EQ(damage.GetValue(curves, 0, 2), 10);
    EXPECT_TRUE(damage.IsBasic());
    EXPECT_FALSE(ItemLevelData::DescriptionValue().IsBasic());
}

TEST_F(ItemConfigTest, AShipPartGoesThroughFiveModels) {
    const TestContent content({{"Assets/Ship/Mast_00_A.prefab", "{}"},
                               {"Assets/Ship/Mast_01_A.prefab", "{}"},
                               {"Assets/Ship/Mast_04_A.prefab", "{}"}});
    ItemLevelData entry;
    entry.CustomItemPrefab = WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Ship/Mast_00_A.prefab"));
    const auto modelAt = [&](EItemType type, int level) {
        return ContentManager::GetAssetNameWithoutExtension(entry.GetItemPrefab(type, level, 10));
    };

    // The number in the prefab's name follows the level's share of the maximum of 10: level 0
    // gives 00, 3 gives 01 and 10 gives 04. The weapon keeps the prefab as it was set.
    EXPECT_EQ(modelAt(EItemType::ShipPart, 0), "Mast_00_A");
    EXPECT_EQ(modelAt(EItemType::ShipPart, 3), "Mast_01_A");
    EXPECT_EQ(modelAt(EItemType::ShipPart, 10), "Mast_04_A");
    EXPECT_EQ(modelAt(EItemType::Weapon, 10), "Mast_00_A");
}

TEST_F(ItemConfigTest, ChecksNameTheFaultyPlaceCountingFromOne) {
    const auto box = DataAsset::Create<BoxItemConfig>();
    box->NumSlots = 8;
    // The first level lists no rarities and raises nothing. In the second, Rare has a minimum of 2
    // above its maximum of 1, Epic's maximum of 9 exceeds the 8 slots, and the shares add up to
    // 0.6 + 0.6 = 1.2.
    box->BoxLevelConfigs = {{1, 8, {}, {}},
                            {1, 8, {{ERarityType::Rare, 0.6f, 2, 1}, {ERarityType::Epic, 0.6f, 0, 9}}, {}}};
    box->Verify();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("min stacks of the #1#. rarity config in the #2#. box level config is greater"),
                            HasSubstr("max stacks of the #2#. rarity config"), HasSubstr("sum of card percentages")));

    const Ref<GachaGlobalConfig> gacha = GachaGlobalConfig::Instance();
    // These weights add up to 0.9 instead of 1. Index 1 is reported as #2# and index 2 as #3#, and
    // the pool's error comes first because Verify sets the order, not these two lines.
    gacha->CardDistributions.at(0).CardAmountDistributions.at(1).Weights = {0.5f, 0.4f};
    gacha->ItemPools.at(0).Items.at(2).Reset();
    gacha->Verify();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("The #3#. item in the #1#. item pool"), HasSubstr("weights of the #2#. row")));
}

} // namespace
} // namespace Vantreel
