/*
 * Checks the camp level screen over a running island map: its pages, headline, reward collection,
 * swiping, tooltip and survivor count. The fixture merges the island and profile and then brings
 * up the map, and Open shows the screen with a given previous level. What the screen displays
 * follows from comparing that level with the one in the profile, so tests merge the profile first
 * and open afterwards. Pages come from ProgressList, while HorizontalScrollSnap on the scroll view
 * decides which one is current.
 */
#include "engine/rendering/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/content/ContentManager.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/MetaGameMain.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "support/TestFinger.h"
#include "support/TestScreen.h"
#include "ui/island/NewCampLevelElement.h"
#include "ui/island/NewCampLevelScreen.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/menus/HorizontalScrollSnap.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/system/DefaultTooltip.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::HasSubstr;

/// The camp level screen on "isle", for a player of camp level 1 who has rescued no one yet.
class NewCampLevelScreenTest : public IslandScreensTest {
protected:
    // The island and profile are merged before the scene loads, so the map starts from them.
    // SkipToState has to be set before the switch that reads it, and the step after loading lets
    // the scene come up.
    NewCampLevelScreenTest() {
        MergeIsland(IslandRecord());
        MergeProfile(Json::Object({{"campLevel", 1}}));
        ContentManager::LoadSceneAdditive("MainMenu");
        Step();
        MetaGameMain::SkipToState = MetaGameMain::EState::IslandView;
        MetaGameMain::Instance()->SwitchToInitalState();
        // EXPECT is used because gtest's fatal ASSERT macros return from the function and do not
        // compile in a constructor.
        EXPECT_TRUE(
            StepUntil([] { return ArchipelagoView::Instance() && !ArchipelagoView::Instance()->HasJobs(); }, 30))
            << "the map settles";
    }

    // The model gets only the previous level; a rise is made by merging a higher campLevel first.
    // The step is kept short so that a test can still catch the headline while it moves.
    static Ref<NewCampLevelScreen> Open(int previousLevel = 1) {
        NewCampLevelScreen::Show(NewCampLevelScreen::Model(previousLevel, previousLevel));
        StepSeconds(0.05f);
        return NewCampLevelScreen::Instance();
    }

    static std::string Shown(const Ref<LocalizeTextAssigner>& text) { return text->GetComponent<TextLabel>()->Text(); }
};

TEST_F(NewCampLevelScreenTest, APageForEachFinishedIslandTheCurrentAndTheNextStartsOnTheCurrentOne) {
    const Ref<NewCampLevelScreen> screen = Open();
    SettleMenus();
    const auto pages = screen->ProgressList->Elements();
    ASSERT_EQ(pages.size(), std::min<std::size_t>(2, static_cast<std::size_t>(PlayerProfile::GetNumberOfIslands())));
    const Ref<HorizontalScrollSnap> snap = screen->ScrollRect->GetComponent<HorizontalScrollSnap>();
    // Pages begin with island 0, so the page number and the island's index are the same.
    EXPECT_EQ(snap->CurrentPage(), Island::GetIslandIndex(Client().Config()));
    EXPECT_EQ(pages[0].As<NewCampLevelElement>()->GetModel().IslandConfig, Island::GetIslandConfig(0));
    EXPECT_EQ(Shown(screen->TitleLoca), Client().Config()->IslandName->Text());
    const int needed = Client().Config()->SpawnConfigs.at(1)->SurvivorsNeeded;
    EXPECT_THAT(Shown(screen->RescuedSurvivorsSubtitle), HasSubstr(std::to_string(needed)));

    SaveScreenshot("camp-level-screen.png");
}

TEST_F(NewCampLevelScreenTest, TheHeadlineSlidesInQuicklyUnlessTheLevelRose) {
    const Ref<NewCampLevelScreen> same = Open(1);
    StepSeconds(0.1f);
    // About 0.15 seconds have passed since opening, counting the step in Open. The position must
    // already equal the one after the menus settle.
    const Vector2 visible = same->TitleGroup->AnchoredPosition();
    SettleMenus();
    EXPECT_EQ(same->TitleGroup->AnchoredPosition(), visible) << "in place after a tenth of a second";
    same->Close();
    SettleMenus();

    MergeProfile(Json::Object({{"campLevel", 2}}));
    // The profile is at level 2 and the previous level is 1, so the slow slide plays. After about
    // 0.35 seconds the headline is still above its place, and after 1.35 it has arrived.
    const Ref<NewCampLevelScreen> rose = Open(1);
    StepSeconds(0.3f);
    EXPECT_GT(rose->TitleGroup->AnchoredPosition().y, visible.y) << "a second's slide";
    StepSeconds(1.0f);
    EXPECT_EQ(rose->TitleGroup->AnchoredPosition(), visible);
}

TEST_F(NewCampLevelScreenTest, TheBackButtonIsLockedWhileACampLevelRewardIsCollected) {
    MergeProfile(Json::Object({{"campLevel", 2}, {"campLevelRewardsToCollect", Json::Array({"reward1"})}}));
    const Ref<NewCampLevelScreen> screen = Open(2);
    SettleMenus();
    const Ref<UIButton> back = Part(*screen, "Back").GetComponent<UIButton>();
    // The answer's profile state is at level 2 and the path names the one reward waiting in the
    // profile.
    Answer("/playerProfiles/collectMyCampLevelReward/reward1",
           Json::Object({{"playerProfileResponse", State(Json::Object({{"campLevel", 2}}))},
                         {"itemRewardResponse", Json::Object({{"rewardItems", Json::Array()}})}}));
    screen->CollectNewCampLevelRewards();
    // No step lies between the call and this check, so the answer cannot have arrived yet. Settle
    // then lets it in and the button is freed.
    EXPECT_FALSE(back->Interactable()) << "while the request is on its way";
    Settle();
    EXPECT_TRUE(back->Interactable());
}

TEST_F(NewCampLevelScreenTest, ADragTurnsOnePageOnAShortSwipeAndLandsOnTheNearestOnALongOne) {
    // The pages below use the island after the current one, which has to exist.
    ASSERT_EQ(PlayerProfile::GetNumberOfIslands(), 2);
    const Ref<NewCampLevelScreen> screen = Open();
    SettleMenus();
    // The player's island and the locked one after it, twice: four pages give the swipes room.
    const int current = Island::GetIslandIndex(Client().Config());
    std::vector<NewCampLevelElement::Model> pages;
    for (int index = 0; index < 4; ++index) {
        pages.emplace_back(current + index % 2, Island::GetIslandConfig(current + index % 2), screen->GetCanvas());
    }
    screen->ProgressList->Show<NewCampLevelElement::Model>(pages);
    const Ref<HorizontalScrollSnap> start = screen->ScrollRect->GetComponent<HorizontalScrollSnap>();
    // StartingScreen counts from one and CurrentPage from zero, so 3 gives page 2. Four pages
    // leave three steps of scrolling, which puts page 2 at 2/3.
    start->StartingScreen = 3;
    start->ResetToStartingScreen();
    StepSeconds(0.1f);
    EXPECT_EQ(start->CurrentPage(), 2);
    EXPECT_NEAR(screen->ScrollRect->HorizontalNormalizedPosition(), 2.0f / 3.0f, 0.01f) << "set with the new pages";
    start->StartingScreen = 1;
    start->ResetToStartingScreen();
    StepSeconds(0.1f);
    const Ref<HorizontalScrollSnap> snap = screen->ScrollRect->GetComponent<HorizontalScrollSnap>();
    int turns = 0;
    // The callback is set after both resets, so it counts only the turns made by swipes.
    snap->SwipeCallback = [&turns] { ++turns; };
    const Rect view = RectUtility::ScreenRect(*screen->ScrollRect->Viewport);
    const Vector2 middle = view.Center();
    // The distance is given in widths of the view. A positive value moves the finger left and so
    // brings up the next page; half a second is enough for the glide to end.
    const auto swipe = [&](float pages) {
        TestFinger::Drag(middle, middle - Vector2(pages * view.width, 0.0f));
        StepSeconds(0.5f);
    };

    // From page 0 a drag of 0.3 would be nearest to page 0 again, so the turn comes from the swipe
    // threshold and not from rounding.
    swipe(0.3f);
    EXPECT_EQ(snap->CurrentPage(), 1) << "past the threshold, one page on";
    EXPECT_NEAR(screen->ScrollRect->HorizontalNormalizedPosition(), 1.0f / 3.0f, 0.01f) << "and glided into place";
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(Shown(screen->TitleLoca), Island::GetIslandConfig(current + 1)->IslandName->Text());
    EXPECT_THAT(Shown(screen->RescuedSurvivorsSubtitle), HasSubstr(Client().Config()->IslandName->Text()))
        << "a locked island names the one before it";

    swipe(0.05f);
    EXPECT_EQ(snap->CurrentPage(), 1) << "too short to turn";
    EXPECT_NEAR(screen->ScrollRect->HorizontalNormalizedPosition(), 1.0f / 3.0f, 0.01f);
    EXPECT_EQ(turns, 1) << "no turn, no callback";

    // A drag of more than a page goes by position: 1 + 1.3 is 2.3, which is nearest to page 2.
    swipe(1.3f);
    EXPECT_EQ(snap->CurrentPage(), 2) << "the nearest page";
    EXPECT_NEAR(screen->ScrollRect->HorizontalNormalizedPosition(), 2.0f / 3.0f, 0.01f);
    EXPECT_EQ(turns, 2);

    swipe(-0.3f);
    EXPECT_EQ(snap->CurrentPage(), 1) << "back the other way";
    EXPECT_EQ(turns, 3);
}

TEST_F(NewCampLevelScreenTest, TappingTheRewardModelShowsItsTooltipBesideIt) {
    const Ref<NewCampLevelScreen> screen = Open();
    SettleMenus();
    const auto pages = screen->ProgressList->Elements();
    const auto current = static_cast<std::size_t>(Island::GetIslandIndex(Client().Config()));
    ASSERT_LT(current, pages.size());
    const Ref<NewCampLevelElement> page = pages[current].As<NewCampLevelElement>();
    EXPECT_TRUE(page->R2TRawImage->GetTexture()) << "the reward's model is drawn into the picture";
    TestFinger::Tap(page->R2TRawImage->GetSceneObject());
    StepSeconds(0.5f);
    ASSERT_TRUE(MenuParts::IsShown<DefaultTooltip>()) << "the island's finish reward is explained";
    // The tooltip refers to the page's scene object, not to the picture that was tapped.
    EXPECT_EQ(DefaultTooltip::Instance()->GetReferencedObject(), &page->GetSceneObject());
    // Gullhaven's finish reward is gems.
    EXPECT_THAT(MenuParts::Texts(*DefaultTooltip::Instance()),
                testing::IsSupersetOf({"Gems", "They buy time, and whatever else is missing."}));
    // The box stands beside the model, whole on the screen.
    const Ref<RectTransform> anchor = DefaultTooltip::Instance()->Anchor;
    // The first active child of the anchor is the visible box. If none is active, the anchor
    // itself is measured.
    Ref<RectTransform> box = anchor;
    for (const Ref<Transform>& child : anchor->GetTransform().Children()) {
        if (child->GetSceneObject().ActiveSelf()) {
            box = child->GetSceneObject().GetComponent<RectTransform>();
            break;
        }
    }
    const Rect shown = RectUtility::ScreenRect(*box);
    const Vector2 screenSize = Screen::Size();
    EXPECT_GE(shown.x, 0.0f);
    EXPECT_LE(shown.x + shown.width, screenSize.x);
    EXPECT_GE(shown.y, 0.0f);
    EXPECT_LE(shown.y + shown.height, screenSize.y);
}

TEST_F(NewCampLevelScreenTest, EachIslandsPageListsTheCardsThatAreFirstFoundThere) {
    const Ref<NewCampLevelScreen> screen = Open();
    SettleMenus();
    const auto pages = screen->ProgressList->Elements();
    ASSERT_EQ(pages.size(), 2u) << "the tutorial island and the current one";
    std::size_t listed = 0;
    for (const Ref<UIListElementBase>& page : pages) {
        const Ref<NewCampLevelElement> element = page.As<NewCampLevelElement>();
        const std::size_t cards = element->RewardList->Elements().size();
        EXPECT_GT(cards, 0u) << element->GetIslandName();
        listed += cards;
    }
    // The sum over all pages must match the gacha cards in the inventory, so a card left out or
    // listed on two pages would shift it.
    const auto owned = std::ranges::count_if(Profile().InventoryItems(),
                                             [](const Shared<InventoryItem>& item) { return item->IsGachaCard(); });
    EXPECT_EQ(listed, static_cast<std::size_t>(owned)) << "every card is found on one island";
}

TEST_F(NewCampLevelScreenTest, OnTheLastCampLevelTheSubtitleCountsTheSurvivorsLeftUntilNoneAre) {
    // The goal of 10 is what the expected texts are worked out from: 0.25 leaves 10 - 2 = 8, 0.75
    // gives 7.5, which rounds to the even 8 and leaves 2, and 1.0 leaves none.
    ASSERT_EQ(Client().Config()->RescueSurvivorsGoal, 10);
    struct Case {
        float progress;
        std::string shown;
    };
    // 2.5 rescued rounds to the even 2.
    for (const Case& c : {Case{0.25f, "8 more survivors"}, Case{0.75f, "2 more survivors"}, Case{1.0f, ""}}) {
        // Profile and previous level are both 99, so no level rise is involved and only the
        // progress differs between cases.
        MergeProfile(Json::Object({{"campLevel", 99}, {"islandGoalProgress", c.progress}}));
        const Ref<NewCampLevelScreen> screen = Open(99);
        SettleMenus();
        // The empty text needs its own comparison, because HasSubstr with an empty string matches
        // every text.
        if (c.shown.empty()) {
            EXPECT_EQ(Shown(screen->RescuedSurvivorsSubtitle), "") << "all rescued";
        } else {
            EXPECT_THAT(Shown(screen->RescuedSurvivorsSubtitle), HasSubstr(c.shown)) << c.progress;
        }
        // The screen is closed so that the next case opens it anew with its own progress.
        screen->Close();
        SettleMenus();
    }
}

} // namespace
} // namespace Vantreel
