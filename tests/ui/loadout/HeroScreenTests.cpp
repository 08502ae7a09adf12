#include "metagame/items/GameItemsLibrary.h"
#include "support/LoadoutTest.h"
#include "support/MenuTest.h"
#include "ui/loadout/HeroScreenBasicStat.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The hero screen over the loadout, opened on the player's hero.
class HeroScreen : public LoadoutTest {
protected:
    static Ref<HeroScreenMenu> Screen() { return HeroScreenMenu::Instance(); }

    void OpenHeroScreen() {
        OpenLoadout();
        Settle();
        Loadout()->OnChangeHeroButtonPressed();
        ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<HeroScreenMenu>(); }));
        TakeRequests();
    }

    std::vector<std::string> SelectHeroPaths() {
        std::vector<std::string> paths;
        for (const Server::Request& request : TakeRequests()) {
            if (request.Path == "/playerProfiles/selectMyHero/v2") {
                paths.push_back(request.Path);
            }
        }
        return paths;
    }
};

TEST_F(HeroScreen, ShowsTheHubsHeroAndSelectSendsItsSetupOnceAndCloses) {
    OpenHeroScreen();
    EXPECT_EQ(Screen()->CurrSelectedHeroConfId(), HeroSetup().HeroConfigId);
    EXPECT_NE(Screen()->LocalSetup().get(), Profile().HeroSetup().get());
    EXPECT_THAT(Screen()->BasicStats->Elements(), SizeIs(2));

    Screen()->EXTERN_OnPlayClicked();
    Settle();
    EXPECT_THAT(SelectHeroPaths(), SizeIs(1));
    EXPECT_FALSE(Screen()->ShowingOrShown());
}

TEST_F(HeroScreen, ASelectThatTheProfileRefusesKeepsTheScreenAndItsPendingChoice) {
    OpenHeroScreen();
    // Another update holds the endpoint, so the screen's own is refused and nothing is sent for it.
    Profile().RequestUpdateHeroSetup(HeroSetup());
    Screen()->EXTERN_OnPlayClicked();
    EXPECT_TRUE(Screen()->ShowingOrShown());
    Settle();
    EXPECT_THAT(SelectHeroPaths(), SizeIs(1));

    Screen()->EXTERN_OnPlayClicked();
    Settle();
    EXPECT_THAT(SelectHeroPaths(), SizeIs(1));
    EXPECT_FALSE(Screen()->ShowingOrShown());
}

TEST_F(HeroScreen, HeroesThatLackTheSameThingAreEqualAndTheOneThatLacksItComesFirst) {
    const Ref<BaseGameItemConfig> tarvo = GameItemsLibrary::Instance().GetItem(IdOf("Tarvo"));
    EXPECT_EQ(HeroScreenMenu::CompareHeroes(nullptr, nullptr), 0);
    EXPECT_LT(HeroScreenMenu::CompareHeroes(nullptr, tarvo), 0);
    EXPECT_GT(HeroScreenMenu::CompareHeroes(tarvo, nullptr), 0);
    EXPECT_EQ(HeroScreenMenu::CompareHeroes(tarvo, tarvo), 0);
}

using HeroStats = MenuTest;

TEST_F(HeroStats, ThePickersGetTheStatsOfAnItemAlsoWithoutAHeroScreen) {
    ASSERT_FALSE(HeroScreenMenu::Instance());
    const Ref<SceneObject> menu = Author(R"({"$extends": "./Menu.prefab",
        "/Stats": {"RectTransform": "stretch", "UIList": {"ContentParent": ".", "ElementPrefab": "Assets/GUI/Loadout/BasicStat.prefab"}}})");
    const Ref<UIList> list = menu->GetComponentInChildren<UIList>();
    auto hero = InventoryItem::Create(
        GameItemsLibrary::FindAll([](const BaseGameItemConfig& config) { return config.Type == EItemType::Hero; })
            .front()
            ->ConfigId);
    hero->Level = 1;
    HeroScreenMenu::FillItemStats(hero, list, nullptr);
    // Health and speed; the dash is a special ability.
    EXPECT_THAT(list->Elements(), SizeIs(2));
}

} // namespace
} // namespace Vantreel
