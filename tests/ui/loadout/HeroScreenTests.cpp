#include "engine/content/packing/ContentSources.h"
#include "engine/rendering/Screen.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "metagame/items/GameItemsLibrary.h"
#include "support/LoadoutTest.h"
#include "support/MenuTest.h"
#include "support/TestContent.h"
#include "support/TestFinger.h"
#include "ui/loadout/CarouselItemLoaderR2T.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenBasicStat.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using testing::Contains;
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

/// Replaces every `from` in `text`, of which there is at least one.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t found = text.find(from);
    EXPECT_NE(found, std::string::npos) << from;
    for (; found != std::string::npos; found = text.find(from, found + to.size())) {
        text.replace(found, from.size(), to);
    }
    return text;
}

/// The sample content with a second hero, Ilse, a copy of Tarvo under her own name, whom a new player owns as well.
ContentFiles SampleWithSecondHero() {
    ContentFiles files = ReadContentFiles(SAMPLE_CONTENT);
    const std::string item = "Assets/GameDesign/GameItems/Heroes/Tarvo.asset.json";
    files["Assets/GameDesign/GameItems/Heroes/Ilse.asset.json"] =
        ReplaceAll(ReplaceAll(ReplaceAll(files.at(item), R"("Title": "Tarvo")", R"("Title": "Ilse")"), "./Tarvo.asset",
                              "./Ilse.asset"),
                   R"({"EN": "Tarvo", "DE": "Tarvo"})", R"({"EN": "Ilse", "DE": "Ilse"})");
    files["Assets/GameDesign/Heroes/IlseLoadout.asset.json"] = ReplaceAll(
        files.at("Assets/GameDesign/Heroes/TarvoLoadout.asset.json"), "Heroes/Tarvo.asset", "Heroes/Ilse.asset");
    std::string& global = files.at("Assets/GameDesign/Meta_Game_Global_Config.asset.json");
    const std::string starter = R"({"Item": "Assets/GameDesign/GameItems/Heroes/Tarvo.asset", "Amount": 1},)";
    global = ReplaceAll(global, starter,
                        starter + R"({"Item": "Assets/GameDesign/GameItems/Heroes/Ilse.asset", "Amount": 1},)");
    return files;
}

/// The sample content with a second hero, packed before the fixture's server starts, which reads the sample's design
/// beside it with the same hero added.
struct TwoHeroContent {
    TwoHeroContent() {
        ContentFiles files = SampleWithSecondHero();
        std::vector<std::string> errors;
        const ContentSources sources(files, errors);
        const auto guidOf = [&](std::string_view path) { return sources.At(path).Guid; };
        const std::string heroes = "Assets/GameDesign/GameItems/Heroes/";
        const std::string tarvo = guidOf(heroes + "Tarvo.asset");
        const std::string ilse = guidOf(heroes + "Ilse.asset");
        Json design = Json::Parse(File::ReadAll(Shipped / "serverdesign.json"));
        design["items"].Set(ilse, Json(design["items"][tarvo]).Set("configId", ilse));
        const std::string tarvoLoadout = guidOf("Assets/GameDesign/Heroes/TarvoLoadout.asset");
        design["heroes"].Set(guidOf("Assets/GameDesign/Heroes/IlseLoadout.asset"),
                             Json(design["heroes"][tarvoLoadout]).Set("heroItemId", ilse));
        design["metaGame"]["starterGameItems"].Add(
            Json::Object({{"$type", "Vantreel.StarterGameItem"}, {"amount", 1}, {"itemConfigId", ilse}}));
        Content.emplace(files);
        File::WriteAll(Content->Folder() / "serverdesign.json", design.ToString());
    }

    const std::filesystem::path Shipped = DataFolders::StreamingAssets();
    std::optional<TestContent> Content;
};

/// The hero screen of a player with two heroes, more than one and fewer than the ring's five places.
class TwoHeroScreen : protected TwoHeroContent, public HeroScreen {
protected:
    static const Ref<GameItems3DCarouselView>& Carousel() { return Screen()->GameItems3DView; }

    /// The hero in the centre of the ring once it stands still, or none when no model stands there.
    static GameItemConfigIdentifier HeroInFront() {
        EXPECT_TRUE(StepUntil([] {
            return std::ranges::all_of(Carousel()->Loaders, [](const Ref<CarouselItemLoaderR2T>& slot) {
                return slot->IsAsyncJobDone && !slot->IsLocked;
            });
        }));
        StepSeconds(0.5f);
        const Ref<CarouselItemLoaderR2T>& centre = Carousel()->Loaders[Carousel()->CentralLoaderIndex];
        if (!centre->CurrLoadingArgs || !centre->CurrLoadingArgs->Internal.Obj) {
            return {};
        }
        return centre->CurrLoadedConfId;
    }
};

// The ring shows copies of the two heroes; the hero in front is always the one on display, and the one selected.
TEST_F(TwoHeroScreen, SwipesAndDragsTurnToTheOtherHeroAndBackAndSelectSavesTheHeroInFront) {
    const GameItemConfigIdentifier tarvo = IdOf("Tarvo");
    const GameItemConfigIdentifier ilse = IdOf("Ilse");
    ASSERT_TRUE(Profile().FindInventoryItem(ilse));
    OpenHeroScreen();
    EXPECT_EQ(HeroInFront(), tarvo);
    EXPECT_EQ(Screen()->CurrSelectedHeroConfId(), tarvo);

    Screen()->EXTERN_OnSwipeLeft();
    EXPECT_EQ(HeroInFront(), ilse);
    EXPECT_EQ(Screen()->CurrSelectedHeroConfId(), ilse);
    EXPECT_EQ(Screen()->LocalSetup()->HeroConfigId, ilse);
    EXPECT_THAT(MenuParts::Texts(*Screen()), Contains("Ilse"));
    Screen()->EXTERN_OnSwipeRight();
    EXPECT_EQ(HeroInFront(), tarvo);
    EXPECT_EQ(Screen()->CurrSelectedHeroConfId(), tarvo);
    // Two turns the same way pass a copy of Ilse and come to a copy of Tarvo.
    Screen()->EXTERN_OnSwipeRight();
    EXPECT_EQ(HeroInFront(), ilse);
    Screen()->EXTERN_OnSwipeRight();
    EXPECT_EQ(HeroInFront(), tarvo);
    // A drag across the ring towards the left turns it as the swipe to the left does.
    const Vector2 size = Screen::Size();
    TestFinger::Drag({size.x * 0.4f, size.y * 0.5f}, {size.x * 0.1f, size.y * 0.5f});
    EXPECT_EQ(HeroInFront(), ilse);
    EXPECT_EQ(Screen()->CurrSelectedHeroConfId(), ilse);

    Screen()->EXTERN_OnPlayClicked();
    Settle();
    EXPECT_FALSE(Screen()->ShowingOrShown());
    EXPECT_EQ(HeroSetup().HeroConfigId, ilse) << "the server took Ilse as the player's hero";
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
