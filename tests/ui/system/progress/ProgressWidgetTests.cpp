/*
 * Checks the widgets that show progress on and between islands: the HUD's bars, the camp level
 * bar, the location animations and the reward views, along with the island's end, which waits for
 * them. Most tests merge new profile data as the server would send it, ask a widget to update and
 * then step time by hand to look at it during and after its animation. The count last seen, kept
 * in the server savegame, ties these steps together: a bar animates from it to the new count and
 * stores the new one at the start, so a second update finds nothing left to play.
 */
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandSpawnConfig.h"
#include "metagame/map/MetaGameMain.h"
#include "support/IslandScreensTest.h"
#include "ui/island/IslandHud.h"
#include "ui/island/ProgressNotchElement.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIList.h"
#include "ui/system/progress/AutoStoppedIslandLocationAnimator.h"
#include "ui/system/progress/CampLevelProgressUI.h"
#include "ui/system/progress/GameProgressUI.h"
#include "ui/system/progress/IslandProgressUI.h"
#include "ui/system/progress/IslandRewardView.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::FloatEq;

/// The island HUD over Gullhaven, whose goal is 10 survivors.
class ProgressWidgetTest : public IslandScreensTest {
protected:
    ProgressWidgetTest() {
        _Visual = Make<IslandVisual>("Island_Gullhaven");
        _Visual->SetupConfig(Gullhaven(), nullptr);
        // The island is made current and its record merged before the HUD opens, so the HUD finds
        // both when its bars are first filled.
        ArchipelagoView::SetCurrentIsland(_Visual);
        MergeIsland(IslandRecord());
        IslandHud::Show();
        SettleMenus();
    }

    // The current island is held statically and would outlast the test, so it is cleared while the
    // visual it points to still belongs to the fixture.
    ~ProgressWidgetTest() override { ArchipelagoView::SetCurrentIsland(nullptr); }

    static Ref<IslandConfig> Gullhaven() {
        return ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
    }

    static Ref<IslandProgressUI> SurvivorBar() {
        return Part(*IslandHud::Instance(), "Bar").GetComponent<IslandProgressUI>();
    }

    static std::string Shown() { return Part(*IslandHud::Instance(), "Count").GetComponent<TextLabel>()->Text(); }

    // Gives the room each notch asks of the layout, in list order, which is the distance to the
    // next mark.
    static std::vector<float> Notches(const UIList& list) {
        std::vector<float> spaces;
        for (const Ref<UIListElementBase>& notch : list.Elements()) {
            spaces.push_back(notch->GetComponent<LayoutElement>()->MinWidth());
        }
        return spaces;
    }

    Ref<IslandVisual> _Visual;
};

TEST_F(ProgressWidgetTest, TheSurvivorBarAnimatesAGainOnceAndShowsADropAtOnce) {
    const Ref<IslandProgressUI> bar = SurvivorBar();
    // The profile holds a share of the goal, not a count: 0.3 of 10 survivors makes 3.
    MergeProfile(Json::Object({{"islandGoalProgress", 0.3}}));
    bar->UpdateProgressUI();
    EXPECT_TRUE(bar->OngoingProgressUpdate());
    EXPECT_EQ(Shown(), "0/10") << "the bar starts from the count seen last";
    EXPECT_EQ(ServerSavegame::GetInt(IslandProgressUI::LastSurvivorCountKey), 3) << "stored before it animates";
    EXPECT_EQ(SavedOnTheDevice(IslandProgressUI::LastSurvivorCountKey), "3") << "so that a kill does not play it again";
    EXPECT_TRUE(IslandHud::Instance()->ProgressBarUpdating());

    StepSeconds(1.5f);
    EXPECT_FALSE(bar->OngoingProgressUpdate());
    EXPECT_EQ(Shown(), "3/10");
    EXPECT_THAT(bar->ProgressBar->FillAmount(), FloatEq(0.3f));
    bar->UpdateProgressUI();
    EXPECT_FALSE(bar->OngoingProgressUpdate()) << "a gain animates once";

    // 0.1 of 10 is 1, below the stored 3. A loss is not animated, but it is stored, so that a
    // later gain would start from 1.
    MergeProfile(Json::Object({{"islandGoalProgress", 0.1}}));
    bar->UpdateProgressUI();
    EXPECT_FALSE(bar->OngoingProgressUpdate());
    EXPECT_EQ(Shown(), "1/10");
    EXPECT_EQ(ServerSavegame::GetInt(IslandProgressUI::LastSurvivorCountKey), 1);
}

TEST_F(ProgressWidgetTest, TheSurvivorBarPutsANotchWhereverTheSpawnConfigurationChanges) {
    const Ref<IslandConfig> island = Gullhaven();
    // With a goal of 40 the shares are exact in floating point: 10 survivors are 0.25 of the bar,
    // and the 15 from 10 to 25 are 0.375.
    island->RescueSurvivorsGoal = 40;
    // FirstGap is the padding before the first notch and Spaces the widths of the notches, each as
    // a share of the bar. For {0, 10, 25} the first notch stands at 10/40 and reaches 15/40 to the
    // second, whose own width is 0. Where two neighbouring counts are equal, the list is expected
    // to be empty.
    const struct {
        std::vector<int> Needed;
        float FirstGap;
        std::vector<float> Spaces;
    } cases[] = {
        {{0, 10, 25}, 0.25f, {0.375f, 0}},
        {{0, 10, 10}, 0.25f, {}},
        {{5, 5, 25}, 0, {}},
    };
    for (const auto& [needed, firstGap, spaces] : cases) {
        for (std::size_t step = 0; step < needed.size(); ++step) {
            island->SpawnConfigs.at(step)->SurvivorsNeeded = needed[step];
        }
        // Each case gets a fresh copy of the HUD's bar, so notches laid out for one case cannot be
        // mistaken for those of the next.
        const Ref<IslandProgressUI> bar = Instantiate(SurvivorBar(), SurvivorBar()->GetTransform().Parent());
        Step();
        bar->UpdateProgressUI();
        const float width = bar->ProgressNotchList->GetComponent<RectTransform>()->GetRect().width;
        // At a width of zero the expected gaps would shrink to zero as well and match without
        // proving anything.
        ASSERT_GT(width, 0);
        std::vector<float> expected;
        for (const float share : spaces) {
            expected.push_back(share * width);
        }
        // A FirstGap of 0 marks the case that makes no statement about the padding. The padding is
        // a whole number, hence the rounding.
        if (firstGap > 0) {
            EXPECT_EQ(bar->ProgressLayout->Padding().Left, Math::Round(firstGap * width)) << needed[1];
        }
        EXPECT_EQ(Notches(*bar->ProgressNotchList), expected) << needed[1] << "," << needed[2];
        Destroy(bar->GetSceneObject());
        Step();
    }
}

TEST_F(ProgressWidgetTest, TheSampleIslandsBarMarksTheNextCampLevelAtTheSurvivorsItNeeds) {
    const Ref<IslandConfig> island = Gullhaven();
    const Ref<IslandProgressUI> bar = SurvivorBar();
    bar->UpdateProgressUI();
    const float width = bar->ProgressNotchList->GetComponent<RectTransform>()->GetRect().width;
    // Worked out from the island's own data and not written down, so the test holds when the
    // design changes. Entry 1 is used because entry 0 is the level that a player starts on.
    const float share = static_cast<float>(island->SpawnConfigs.at(1)->SurvivorsNeeded) /
                        static_cast<float>(island->RescueSurvivorsGoal);
    EXPECT_EQ(bar->ProgressLayout->Padding().Left, Math::Round(share * width))
        << "the first camp level is where every player starts, with no survivors";
    // The layout needs a frame before the real widths can be compared with the requested ones.
    Step();
    for (const Ref<UIListElementBase>& notch : bar->ProgressNotchList->Elements()) {
        EXPECT_FLOAT_EQ(RectTransformOf(*notch)->Width(), notch->GetComponent<LayoutElement>()->MinWidth())
            << "each notch takes the room that its model gives";
    }
}

TEST_F(ProgressWidgetTest, TheIslandBarAnimatesTheIslandBeingFinishedOnce) {
    const Ref<GameProgressUI> islands = IslandHud::Instance()->GetComponentInChildren<GameProgressUI>();
    ASSERT_TRUE(islands);
    islands->UpdateProgressUI();
    EXPECT_EQ(islands->FinishedIslands->Text(), "0");
    // Stands in for an island finished on the server, so the bar has a gain from 0 to 1 to play.
    islands->SetFinishedIslandCountManually(1);
    islands->UpdateProgressUI();
    EXPECT_TRUE(islands->OngoingProgressUpdate());
    EXPECT_EQ(ServerSavegame::GetInt(GameProgressUI::STORE_ISLAND_COUNT_KEY), 1);
    StepSeconds(3);
    EXPECT_EQ(islands->FinishedIslands->Text(), "1");
    // The count stored above now equals the count shown, so this update has nothing to animate.
    islands->UpdateProgressUI();
    EXPECT_FALSE(islands->OngoingProgressUpdate());
}

TEST_F(ProgressWidgetTest, ACampLevelBarGivenAnotherIslandShowsAndStoresThatOne) {
    const Ref<CampLevelProgressUI> bar = Make<CampLevelProgressUI>("Page");
    // The bar is made without its page, so the label that the test reads has to be supplied by
    // hand.
    bar->RescuedSurvivors = Make<TextLabel>("Rescued", &bar->GetTransform());
    MergeProfile(Json::Object({{"islandGoalProgress", 0.5}}));
    const Ref<IslandConfig> other = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Blackmere.asset");
    // Half of the goal of 10 is 5, the very count stored here, so the first update has no gain to
    // play. The key ends in the island's index, which keeps the islands' counts apart.
    ServerSavegame::SetInt(Format("LastSurvivorCount_CL{0}", Island::GetIslandIndex(Gullhaven())), 5);

    // The update is a coroutine and does its work over the frames that follow, so time has to pass
    // before the label is read.
    CoroutineManager::StartSafeCoroutine(bar->UpdateProgressUI(Gullhaven()));
    StepSeconds(1);
    EXPECT_EQ(bar->RescuedSurvivors->Text(), "5/10");
    EXPECT_EQ(bar->SurvivorCountKey(), Format("LastSurvivorCount_CL{0}", Island::GetIslandIndex(Gullhaven())));

    CoroutineManager::StartSafeCoroutine(bar->UpdateProgressUI(other));
    StepSeconds(1);
    EXPECT_EQ(bar->ShownIsland(), other);
    // The key must change along with the island, or the count of this one would be stored over
    // that of Gullhaven.
    EXPECT_EQ(bar->SurvivorCountKey(), Format("LastSurvivorCount_CL{0}", Island::GetIslandIndex(other)));
    EXPECT_THAT(bar->RescuedSurvivors->Text(), testing::EndsWith(Format("/{0}", other->RescueSurvivorsGoal)))
        << "the goal is that of the island now given";
}

TEST_F(ProgressWidgetTest, ALocationPlaysItsStateOnceAndThenSwitchesItselfOff) {
    const WeakAssetReference plop =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Animation/IslandLocationPlop.controller"));
    const Ref<AutoStoppedIslandLocationAnimator> location = Make<AutoStoppedIslandLocationAnimator>("Location");
    location->SetAnimator(plop);
    const Ref<Animator> animator = location->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->Controller(), plop.Load<AnimatorController>());

    // The second argument decides what becomes of the object when the state ends: with false it
    // stays active and only the components are switched off, with true, as further down, the
    // object itself is deactivated.
    location->Play("Plop_In", false);
    EXPECT_TRUE(animator->CurrentState().IsName("Plop_In"));
    // The speed is held to a range, a quarter to either side of normal, and not to one value.
    EXPECT_GE(animator->Speed, 0.75f);
    EXPECT_LE(animator->Speed, 1.25f);
    StepSeconds(1);
    EXPECT_FALSE(location->Enabled());
    EXPECT_FALSE(animator->Enabled());
    EXPECT_TRUE(location->GetSceneObject().ActiveSelf());

    // A name that the controller lacks is reported as an error but still starts the component
    // again. It then ends with the state already there, and the true passed here takes effect.
    location->Play("Plop_Sideways", true);
    ExpectError("Animation #Plop_Sideways# missing");
    EXPECT_TRUE(location->Enabled()) << "it still runs, and stops when the state it has ends";
    ASSERT_TRUE(StepUntil([&] { return !location->GetSceneObject().ActiveSelf(); }, 3));

    const Ref<AutoStoppedIslandLocationAnimator> bare = Make<AutoStoppedIslandLocationAnimator>("Bare");
    // An empty reference must not even add an Animator, and playing afterwards has to pass without
    // one.
    bare->SetAnimator(WeakAssetReference());
    bare->Play("Plop_In", false);
    EXPECT_FALSE(bare->GetComponent<Animator>()) << "without an animation nothing plays";
}

TEST_F(ProgressWidgetTest, TheIslandEndWaitsUntilTheBarHasAnimatedAndNoBoxIsBeingOpened) {
    MergeIsland(
        IslandRecord(Json::Object({{"playerCamps", Json::Array({Camp("Dunes", Profile().PlayerProfileId())})}})));
    // The finish request is refused, so the test can watch the ending begin without the island
    // really being completed.
    Refuse("/islands/finish/v2", 500);
    ContentManager::LoadSceneAdditive("MainMenu");
    Step();
    // Has to be set before the switch below, which then goes to the island view.
    MetaGameMain::SkipToState = MetaGameMain::EState::IslandView;
    MetaGameMain::Instance()->SwitchToInitalState();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(ArchipelagoView::Instance()); }));
    const Ref<ArchipelagoView> map = ArchipelagoView::Instance();
    // Jobs left from opening the map could hold up the ending too, so they must be done before the
    // two reasons under test are tried.
    ASSERT_TRUE(StepUntil([&] { return !map->HasJobs(); }, 30));

    // Reaches the full goal, 10 of 10, while a box is being opened, so two things hold the ending
    // back. They are then released one after the other, to show that each is enough by itself.
    MergeProfile(
        Json::Object({{"islandGoalProgress", 1.0}, {"gachaBoxItems", Json::Array({Box("opening", "IslandBox")})}}));
    SurvivorBar()->UpdateProgressUI();
    ASSERT_TRUE(SurvivorBar()->OngoingProgressUpdate());
    EXPECT_FALSE(map->InteractionsAllowed());
    StepSeconds(0.5f);
    EXPECT_FALSE(map->IsFinishingIsland()) << "not while the bar animates";
    ASSERT_TRUE(StepUntil([&] { return !SurvivorBar()->OngoingProgressUpdate(); }));
    EXPECT_EQ(Shown(), "10/10");
    StepSeconds(1);
    EXPECT_FALSE(map->IsFinishingIsland()) << "not while a box is being opened";

    MergeProfile(Json::Object({{"islandGoalProgress", 1.0}, {"gachaBoxItems", Json::Array()}}));
    // With the bar at rest and the box gone, nothing more is asked of the player and two frames
    // are enough.
    Step(2);
    EXPECT_TRUE(map->IsFinishingIsland());
    ASSERT_TRUE(StepUntil([&] { return !map->HasJobs(); }, 30));
    // The refused finish leaves errors behind that belong to this set-up, so they are taken away
    // here.
    TakeErrors();
}

TEST_F(ProgressWidgetTest, ACampLevelBarAnimatesAGainOnTheCurrentIslandOnce) {
    const Ref<CampLevelProgressUI> bar = Make<CampLevelProgressUI>("Page");
    bar->RescuedSurvivors = Make<TextLabel>("Rescued", &bar->GetTransform());
    MergeIsland(IslandRecord(Json::Object({{"configId", Gullhaven()->ConfigId()}})));
    MergeProfile(Json::Object({{"islandGoalProgress", 0.5}}));
    // The gain is animated on the player's current island, so the test makes sure that the bar's
    // island is that one.
    ASSERT_EQ(Client().Config(), Gullhaven());

    CoroutineManager::StartSafeCoroutine(bar->UpdateProgressUI(Gullhaven()));
    // A single frame lets the coroutine begin, early enough to see the old count of 0 on the label
    // while 5 is already stored.
    Step();
    EXPECT_TRUE(bar->OngoingProgressUpdate());
    EXPECT_EQ(bar->RescuedSurvivors->Text(), "0/10");
    EXPECT_EQ(ServerSavegame::GetInt(bar->SurvivorCountKey()), 5) << "stored before it animates";
    StepSeconds(3.5f);
    EXPECT_FALSE(bar->OngoingProgressUpdate());
    EXPECT_EQ(bar->RescuedSurvivors->Text(), "5/10");

    CoroutineManager::StartSafeCoroutine(bar->UpdateProgressUI(Gullhaven()));
    Step();
    EXPECT_FALSE(bar->OngoingProgressUpdate()) << "a gain animates once";
    EXPECT_EQ(bar->RescuedSurvivors->Text(), "5/10");
}

TEST_F(ProgressWidgetTest, NearerRewardViewsDrawOverFartherOnesAndTheirIconsOverTheirBackgrounds) {
    Make<Camera>("Main Camera")->GetSceneObject().SetTag("MainCamera");
    const auto view = [](std::string name, float distance) {
        const Ref<SceneObject> made = SceneObject::Create(std::move(name));
        // Kept inactive while it is put together, so that the view starts only once its
        // background, icon and position are set.
        made->SetActive(false);
        const Ref<IslandRewardView> reward = made->AddComponent<IslandRewardView>();
        reward->Background = Make<SpriteRenderer>("Background", &made->GetTransform());
        reward->Icon = Make<SpriteRenderer>("Icon", &made->GetTransform());
        made->GetTransform().SetPosition({0, 0, distance});
        made->SetActive(true);
        return reward;
    };
    const Ref<IslandRewardView> near = view("Near", 10.7f);
    const Ref<IslandRewardView> far = view("Far", 20.2f);
    Step(2);
    // A higher order draws later and so on top. The farther view sits ten below the nearer one,
    // and an icon one above its background. Even the far icon, at 32747, thus stays under the near
    // background, at 32756, and the two views never mix.
    EXPECT_EQ(near->Background->SortingOrder, 32756);
    EXPECT_EQ(near->Icon->SortingOrder, 32757);
    EXPECT_EQ(far->Background->SortingOrder, 32746);
    EXPECT_EQ(far->Icon->SortingOrder, 32747);
}

} // namespace
} // namespace Vantreel
