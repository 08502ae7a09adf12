#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "ui/menus/UIList.h"
#include "ui/shop/rewards/RewardListElement.h"

namespace Vantreel {
namespace {

using RewardRowTest = MenuTest;

// The refund of a sale and of a stopped upgrade, the rewards of a horde with and without the neighbour bonus, and
// the resources of a box, each as the sample's row reads.
TEST_F(RewardRowTest, ARowShowsItsPlusOnlyBeforeABonus) {
    const Ref<SceneObject> menu = Author(R"({
        "$extends": "./Menu.prefab",
        "/Rows": {"$extends": "./Row.prefab", "UIList": {"ElementPrefab": "Assets/GUI/Shop/RewardRow.prefab"}}
    })");
    struct Case {
        int Amount;
        int MaxAmount;
        int Bonus;
        std::vector<std::string> Reads;
    };
    const std::vector<Case> cases{
        {.Amount = 40, .MaxAmount = RewardListModel::NoMaximum, .Bonus = 0, .Reads = {"40"}},
        {.Amount = 60, .MaxAmount = RewardListModel::NoMaximum, .Bonus = 15, .Reads = {"60", "+", "15"}},
        {.Amount = 1200, .MaxAmount = RewardListModel::NoMaximum, .Bonus = 1500, .Reads = {"1,200", "+", "1,500"}},
        {.Amount = 3, .MaxAmount = 7, .Bonus = 0, .Reads = {"3-7"}},
        {.Amount = 5, .MaxAmount = 5, .Bonus = 0, .Reads = {"5"}},
    };
    std::vector<RewardListModel> models;
    for (const Case& row : cases) {
        models.push_back({.Amount = row.Amount, .MaxAmount = row.MaxAmount, .BonusRewardAmount = row.Bonus});
    }
    Part(menu, "Rows").GetComponent<UIList>()->Show(models);
    Step();

    const std::vector<Ref<RewardListElement>> rows = menu->GetComponentsInChildren<RewardListElement>();
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(MenuParts::Texts(*rows[row]), cases[row].Reads) << "row " << row;
    }
}

} // namespace
} // namespace Vantreel
