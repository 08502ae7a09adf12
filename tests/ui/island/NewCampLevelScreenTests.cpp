#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/map/ArchipelagoView.h"
#include "metagame/map/MetaGameMain.h"
#include "support/IslandScreensTest.h"
#include "support/TestScreen.h"
#include "ui/island/NewCampLevelElement.h"
#include "ui/island/NewCampLevelScreen.h"
#include "ui/menus/HorizontalScrollSnap.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::HasSubstr;

/// The camp level screen on "isle", for a player of camp level 1 who has rescued no one yet.
class NewCampLevelScreenTest : public IslandScreensTest {
protected:
    NewCampLevelScreenTest() {
        MergeIsland(IslandRecord());
        MergeProfile(Json::Object({{"campLevel", 1}}));
        ContentManager::LoadSceneAdditive("MainMenu");
        Step();
        MetaGameMain::SkipToState = MetaGameMain::EState::IslandView;
        MetaGameMain::Instance()->SwitchToInitalState();
        EXPECT_TRUE(
            StepUntil([] { return ArchipelagoView::Instance() && !ArchipelagoView::Instance()->HasJobs(); }, 30))
            << "the map settles";
    }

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
    const Vector2 visible = same->TitleGroup->AnchoredPosition();
    SettleMenus();
    EXPECT_EQ(same->TitleGroup->AnchoredPosition(), visible) << "in place after a tenth of a second";
    same->Close();
    SettleMenus();

    MergeProfile(Json::Object({{"campLevel", 2}}));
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
    Answer("/playerProfiles/collectMyCampLevelReward/reward1",
           Json::Object({{"playerProfileResponse", State(Json::Object({{"campLevel", 2}}))},
                         {"itemRewardResponse", Json::Object({{"rewardItems", Json::Array()}})}}));
    screen->CollectNewCampLevelRewards();
    EXPECT_FALSE(back->Interactable()) << "while the request is on its way";
    Settle();
    EXPECT_TRUE(back->Interactable());
}

} // namespace
} // namespace Vantreel
