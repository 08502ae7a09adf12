/*
 * Checks which rewards the premium pass config hands out for an island, depending on whether the
 * profile is marked premium. The tests append overrides to the shared config instance, merge the
 * premium flag into the profile and compare the first amount of what the getters return. The
 * overrides live in that instance and not in the fixture, and the order in which they are pushed
 * decides which one is used.
 */
#include "framework/content/ContentManager.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/shop/PremiumPassConfig.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

/// Blackmere gives 120 gems when finished, and 200 and 400 coins at its first two camp levels.
class PremiumPassTest : public ProfileTest {
protected:
    PremiumPassTest() : _Island(ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Blackmere.asset")) {}

    static GameItemReward Coins(int amount) {
        GameItemReward reward;
        reward.ItemConfig =
            ContentManager::Load<BaseGameItemConfig>("Assets/GameDesign/GameItems/Currencies/Coins.asset");
        reward.Amount = amount;
        return reward;
    }

    /// Changes the first camp level's coins to 999.
    void AddOverride(std::vector<GameItemReward> finishRewards) {
        IslandPremiumChanges changes;
        changes.IslandConfig = _Island;
        changes.IslandFinishRewards = std::move(finishRewards);
        // Only one camp level entry is added, so index 0 has an override while index 1 keeps its
        // ordinary reward.
        changes.CampLevelRewardConfigs.emplace_back().CampLevelRewards = {Coins(999)};
        PremiumPassConfig::Instance()->IslandPremiumOverrides.push_back(std::move(changes));
    }

    static int FirstAmount(const std::vector<GameItemReward>& rewards) { return rewards.at(0).Amount; }

    Ref<IslandConfig> _Island;
};

TEST_F(PremiumPassTest, APremiumPlayerGetsTheIslandsOverridesAndTheOrdinaryRewardsBeyondThem) {
    AddOverride({Coins(5000)});
    const PremiumPassConfig& pass = *PremiumPassConfig::Instance();
    EXPECT_EQ(FirstAmount(pass.GetIslandRewardsFor(_Island)), 120);
    EXPECT_EQ(FirstAmount(pass.GetCampLevelRewardFor(_Island, 0)), 200);

    Merge(Json::Object({{"premiumUser", true}}));
    EXPECT_EQ(FirstAmount(pass.GetIslandRewardsFor(_Island)), 5000);
    EXPECT_EQ(FirstAmount(pass.GetCampLevelRewardFor(_Island, 0)), 999);
    EXPECT_EQ(FirstAmount(pass.GetCampLevelRewardFor(_Island, 1)), 400);
}

TEST_F(PremiumPassTest, OnlyTheFirstOverrideCountsAndAnEmptyFinishListFallsBack) {
    // The empty list comes first, so the 5000 of the second override must not be reached: the
    // result is the ordinary 120.
    AddOverride({});
    AddOverride({Coins(5000)});
    Merge(Json::Object({{"premiumUser", true}}));
    EXPECT_EQ(FirstAmount(PremiumPassConfig::Instance()->GetIslandRewardsFor(_Island)), 120);
}

} // namespace
} // namespace Vantreel
