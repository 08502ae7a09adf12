/*
 * Checks the map of islands: where its camera goes, which buttons and panels it offers, and how it
 * reacts to fights, finished islands and failed requests. A test first prepares the tutorial
 * flags, preferences, island record or session that the map reads while it is built, then calls
 * LoadMap, and then steps time and looks at the result. Longer sequences run as jobs of the
 * ArchipelagoView, so many tests wait until HasJobs is false before they act. The map, the menus,
 * the session and the screen size are reached through static state, which is why tests clear or
 * restore what they change. Camera zoom runs from 0, the farthest view of the whole archipelago,
 * up to the close view of one island.
 */
#include "app/ApplicationMain.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/core/ApplicationUtils.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "game/session/GameMain.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandState.h"
#include "metagame/map/MetaGameMain.h"
#include "support/IslandTest.h"
#include "support/MenuParts.h"
#include "support/TestScreen.h"
#include "tutorial/TutorialTracker.h"
#include "ui/currency/ResourceBar.h"
#include "ui/island/IslandHud.h"
#include "ui/island/IslandInfo.h"
#include "ui/island/IslandJoinButton.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/ChildIdMap.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/system/NetworkErrorPopup.h"
#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;

/// The meta-game's scene in its island view, which loads the archipelago.
class ArchipelagoViewTest : public IslandTest {
protected:
    // Session data is static and outlives the scene. A fight result left behind would draw the
    // next test's camera to the place of that fight and block taps there.
    ~ArchipelagoViewTest() override { MetaGameMain::ClearSessionData(); }

    // The state to skip to has to be set before the switch, and the switch needs the MetaGameMain
    // that the scene brings, hence the step after loading. Whatever the map should find, such as
    // an island record, must be in place before this call. The wait uses EXPECT_TRUE since an
    // ASSERT cannot stand in a function that returns a value.
    static Ref<ArchipelagoView> LoadMap() {
        ContentManager::LoadSceneAdditive("MainMenu");
        Step();
        MetaGameMain::SkipToState = MetaGameMain::EState::IslandView;
        MetaGameMain::Instance()->SwitchToInitalState();
        EXPECT_TRUE(StepUntil([] { return static_cast<bool>(ArchipelagoView::Instance()); }));
        return ArchipelagoView::Instance();
    }

    // Looks the map up again on each call, so it follows a map that was loaded anew, but it needs
    // one to exist.
    static Ref<IslandCamera> Camera() { return ArchipelagoView::Instance()->IslandCamera(); }

    /// The menus over the map.
    static void LoadUi() {
        TutorialTracker::Set({ETutorialFlags::HasJoinedIsland});
        ContentManager::LoadSceneAdditive("PersistentUI");
        ContentManager::LoadSceneAdditive("CommonUI");
        ContentManager::LoadSceneAdditive("MetaUI");
    }

    // Takes the asset's file name, such as "Blackmere", which is not the same thing as the
    // ConfigId that records and savegame entries use.
    static Ref<IslandConfig> Config(std::string_view name) {
        return ContentManager::Load<IslandConfig>(Format("Assets/GameDesign/Islands/{0}.asset", name));
    }

    // Gives the record of an island that holds one camp, the player's own. Merged before LoadMap,
    // it makes Gullhaven the current island, as the tests below expect.
    static Json OwnCampAt(std::string location) {
        return IslandRecord(
            Json::Object({{"playerCamps", Json::Array({Camp(std::move(location), Profile().PlayerProfileId())})}}));
    }
};

TEST_F(ArchipelagoViewTest, WithoutAnIslandBuildsEveryIslandHiddenAndLooksAtTheFocusedOneFromAbove) {
    Preferences::SetString("LastFocusedIsland", Config("Blackmere")->ConfigId());
    // A player who has left the tutorial island is not taken back to it.
    TutorialTracker::Set({ETutorialFlags::HasJoinedIsland});
    const Ref<ArchipelagoView> map = LoadMap();

    // Fatal, because with an empty list the loop below would pass without checking a single
    // island.
    ASSERT_EQ(map->Islands().size(), 3u);
    for (const Ref<IslandVisual>& island : map->Islands()) {
        EXPECT_FALSE(island->Enabled());
        EXPECT_EQ(island->GetSceneObject().Name(), "Island_" + island->IslandConfig()->ConfigId());
    }
    EXPECT_FALSE(ArchipelagoView::CurrentIsland());
    // Compared right after loading, with no time stepped: the camera starts over the remembered
    // island and does not fly there.
    EXPECT_EQ(Camera()->GroundPos(), Config("Blackmere")->Position);
    EXPECT_EQ(Camera()->_CameraZoom(), 0);
}

TEST_F(ArchipelagoViewTest, InTheOverviewEachUnlockedIslandHasAButtonThatOpensItsInformation) {
    TutorialTracker::Set({ETutorialFlags::HasJoinedIsland});
    ContentManager::LoadSceneAdditive("PersistentUI");
    ContentManager::LoadSceneAdditive("CommonUI");
    ContentManager::LoadSceneAdditive("MetaUI");
    const Ref<ArchipelagoView> map = LoadMap();
    StepSeconds(1.0f);

    std::vector<Ref<IslandJoinButton>> shown;
    for (const Ref<IslandJoinButton>& button : FindObjectsOfType<IslandJoinButton>()) {
        if (button->GetSceneObject().ActiveInHierarchy()) {
            shown.push_back(button);
        }
    }
    const auto unlocked =
        std::ranges::count_if(map->Islands(), [](const auto& island) { return island->IsUnlocked(); });
    // Without this, a map with no unlocked island and no button would pass the comparison below as
    // 0 equal to 0.
    ASSERT_GT(unlocked, 0);
    ASSERT_EQ(std::ssize(shown), unlocked);

    // The tutorial island's button takes no taps; the others open the island's information.
    const auto tappable =
        std::ranges::find_if(shown, [](const auto& button) { return button->ButtonNotFinished->Interactable(); });
    ASSERT_NE(tappable, shown.end());
    (*tappable)->ShowInfo();
    StepSeconds(1.0f);
    const Ref<IslandInfo> info = IslandInfo::Instance();
    ASSERT_TRUE(info && info->ShowingOrShown());
    // Holds if the panel shows some island of this map; which button was tapped is not compared.
    EXPECT_TRUE(std::ranges::any_of(map->Islands(), [&](const auto& island) { return info->IsShowing(island); }));
}

// On a wide screen the point beside the panel lies far from the island, yet within the island's area: the camera stays
// there and takes the panel's island for the one that it looks at, not the one that it looked at before.
TEST_F(ArchipelagoViewTest, OnAWideScreenThePanelOfAnIslandTappedWhileLookingAtAnotherStaysOpen) {
    // Set before the map and menus load, so that they are laid out for the wide picture from the
    // start.
    Screen::SetResolution(1920, 1080);
    LoadUi();
    const Ref<ArchipelagoView> map = LoadMap();
    StepSeconds(1.0f);
    const auto gullhaven = std::ranges::find_if(
        map->Islands(), [](const Ref<IslandVisual>& island) { return island->IslandConfig() == Config("Gullhaven"); });
    ASSERT_NE(gullhaven, map->Islands().end());
    // Makes sure that the camera really starts at another island. Within 50 of Gullhaven, the
    // panel could stay open without the camera having changed its idea of the closest island.
    ASSERT_GT(Vector3::Distance(Camera()->GroundPos(), Config("Gullhaven")->Position), 50.0f);
    const std::vector<Ref<IslandJoinButton>> buttons = FindObjectsOfType<IslandJoinButton>();
    // The button is found by its visible, localized name. The hierarchy check comes first so that
    // a hidden button with the same text is passed over.
    const auto button = std::ranges::find_if(buttons, [](const Ref<IslandJoinButton>& each) {
        return each->GetSceneObject().ActiveInHierarchy() &&
               each->IslandName.at(0)->Text() == Localize(Config("Gullhaven")->IslandName);
    });
    ASSERT_NE(button, buttons.end());

    (*button)->ShowInfo();
    StepSeconds(3.0f);
    const Ref<IslandInfo> info = IslandInfo::Instance();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Visibility(), EMenuVisibility::Shown);
    EXPECT_TRUE(info->IsShowing(*gullhaven));
    EXPECT_EQ(Camera()->_ClosestIsland(), Config("Gullhaven"));
    // Viewport x runs from 0 at the left edge to 1 at the right, so 0.625 is pixel 1200 of 1920.
    EXPECT_NEAR(Camera()->Camera()->WorldToViewportPoint(Config("Gullhaven")->Position).x, 0.625f, 0.01f)
        << "beside the panel";
    // The resolution is shared by the whole test program, so it goes back to the default for the
    // tests that follow.
    Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight);
}

TEST_F(ArchipelagoViewTest, ZoomedOutFromTheOwnIslandTheMapShowsEveryIslandAndTheButtonsOfTheOthers) {
    LoadUi();
    MergeIsland(OwnCampAt("Dunes"));
    const Ref<ArchipelagoView> map = LoadMap();
    StepSeconds(1.0f);
    // The camera was over the own island; setting the zoom to 0 sends the map into its overview,
    // and the seconds after it let the view settle.
    Camera()->Set_CameraZoom(0);
    StepSeconds(3.0f);
    ASSERT_TRUE(map->ArchipelagoMode());

    for (const Ref<IslandVisual>& island : map->Islands()) {
        const Vector3 seen = Camera()->Camera()->WorldToViewportPoint(island->IslandConfig()->Position);
        // The depth has to be tested too, because a point behind the camera can also project to x
        // and y between 0 and 1.
        EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
            << island->GetSceneObject().Name() << " at " << seen.x << ", " << seen.y;
    }
    std::vector<std::string> named;
    for (const Ref<IslandJoinButton>& button : FindObjectsOfType<IslandJoinButton>()) {
        if (button->GetSceneObject().ActiveInHierarchy()) {
            named.push_back(button->IslandName.at(0)->Text());
        }
    }
    // ElementsAre allows exactly this one name: the own island, Gullhaven, gets no button, and
    // neither does Blackmere under its clouds.
    EXPECT_THAT(named, ElementsAre(Localize(Config("TutorialIsland")->IslandName)));
}

/// Whether the shop from the panel's currency bar covers the map before the panel is closed; the panel comes back
/// beside its island once the shop closes.
class ArchipelagoPanelCloseTest : public ArchipelagoViewTest, public testing::WithParamInterface<bool> {};

TEST_P(ArchipelagoPanelCloseTest, ClosingTheIslandPanelTakesTheCameraBackToWhereItWasWhenThePanelOpened) {
    LoadUi();
    MergeIsland(OwnCampAt("Dunes"));
    LoadMap();
    StepSeconds(2.0f);
    // Taken before the panel opens, as this is the view that closing must bring back.
    const Vector3 before = Camera()->GroundPos();
    const float zoom = Camera()->_CameraZoom();

    IslandHud::Instance()->ShowIslandInfo();
    StepSeconds(2.0f);
    const Ref<IslandInfo> info = IslandInfo::Instance();
    ASSERT_TRUE(info && info->ShowingOrShown());
    // These two checks prove that opening the panel moved the camera and zoomed it out. If it had
    // stayed put, the comparison at the end would hold without any return.
    ASSERT_GT(Vector3::Distance(Camera()->GroundPos(), before), 5.0f);
    ASSERT_LT(Camera()->_CameraZoom(), Camera()->OverViewThresholdEnd);

    if (GetParam()) {
        const std::vector<Ref<ResourceBarCurrencyElement>> currencies = FindObjectsOfType<ResourceBarCurrencyElement>();
        const auto shown = std::ranges::find_if(currencies, [](const Ref<ResourceBarCurrencyElement>& currency) {
            // A currency may have no plus button, so the reference is tested before its object is
            // asked for.
            return currency->PlusButton && currency->PlusButton->GetSceneObject().ActiveInHierarchy();
        });
        ASSERT_NE(shown, currencies.end());
        (*shown)->OnPlusButtonClick();
        StepSeconds(2.0f);
        ASSERT_FALSE(info->ShowingOrShown()) << "the shop covers the panel";
        // The back key closes the shop, the topmost menu, and the panel underneath comes up again.
        // The camera must return to the island at that point and not yet to the view from before
        // the panel.
        Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
        StepSeconds(3.0f);
        ASSERT_EQ(info->Visibility(), EMenuVisibility::Shown);
        ASSERT_GT(Vector3::Distance(Camera()->GroundPos(), before), 5.0f)
            << "the camera stands beside the island again";
    }

    info->CloseButtonPressed();
    StepSeconds(3.0f);
    EXPECT_FALSE(info->ShowingOrShown());
    // The view from before the panel must survive the detour through the shop; a view saved again
    // when the panel came back would be more than 5 away.
    EXPECT_LT(Vector3::Distance(Camera()->GroundPos(), before), 0.5f);
    EXPECT_NEAR(Camera()->_CameraZoom(), zoom, 0.05f);
}

// Bool runs the test twice, once closing the panel directly and once after the visit to the shop.
INSTANTIATE_TEST_SUITE_P(AfterTheShop, ArchipelagoPanelCloseTest, testing::Bool());

TEST_F(ArchipelagoViewTest, TheIslandPanelStaysOpenOnEveryScreenUntilTheCameraIsFiftyFromWhereItPutItAndTheIsland) {
    LoadUi();
    // The map's hints, which would stop the game's time halfway through, have been seen.
    TutorialTracker::Set({ETutorialFlags::FreeFlow_NewIsland, ETutorialFlags::FreeFlow_Besieged});
    MergeIsland(OwnCampAt("Dunes"));
    LoadMap();
    StepSeconds(2.0f);
    // The resting view is kept as the common start for all three screen sizes.
    const Vector3 home = Camera()->GroundPos();
    const float zoom = Camera()->_CameraZoom();
    // Once zoomed out over an island, the camera drifts back to it from open sea.
    Camera()->Set_CameraZoom(0);
    StepSeconds(2.0f);
    ASSERT_TRUE(Camera()->_ClosestIsland());
    // The point beside the panel lies 38 from the island at 1280 x 800, 42 at 1920 x 1080 and 53 at 2400 x 1080.
    for (const auto& [width, height] : {std::pair(2400, 1080), std::pair(1280, 800), std::pair(1920, 1080)}) {
        const std::string screen = Format("{0} x {1}", width, height);
        // Every round starts alike: the panel closed and the camera at rest where the map put it.
        if (const Ref<IslandInfo> open = IslandInfo::Instance(); open && open->ShowingOrShown()) {
            IslandInfo::CloseMenu();
        }
        StepSeconds(1.0f);
        ASSERT_FALSE(IslandInfo::Instance() && IslandInfo::Instance()->ShowingOrShown()) << screen;
        Screen::SetResolution(width, height);
        Camera()->MoveCameraToPosition(home, zoom, 0);
        // Both have to end: the camera's own transition, and the jobs of the map, which could move
        // the camera again afterwards.
        ASSERT_TRUE(StepUntil([] { return !Camera()->TransitionJob && !ArchipelagoView::Instance()->HasJobs(); }));
        StepSeconds(1.0f);
        // A tight limit, because a camera still drifting would change the distances that decide
        // whether the panel stays open.
        ASSERT_LT(Vector3::Distance(Camera()->GroundPos(), home), 0.01f) << screen;
        // Worked out after the resolution is set, since the point depends on the screen's shape.
        // The result is optional and must be checked before it is read.
        const std::optional<Vector3> beside = IslandInfo::GetCameraPositionToIslandWithOffset(IslandVisual::Current());
        ASSERT_TRUE(beside);
        IslandHud::Instance()->ShowIslandInfo();
        StepSeconds(3.0f);
        const Ref<IslandInfo> info = IslandInfo::Instance();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->Visibility(), EMenuVisibility::Shown) << screen;
        // The camera stays where the panel put it: the island halfway between the screen's centre and its right
        // quarter, beside the panel.
        EXPECT_LT(Vector3::Distance(Camera()->GroundPos(), *beside), 0.5f) << screen;
        const Vector3 seen =
            Camera()->Camera()->WorldToViewportPoint(IslandVisual::Current()->IslandConfig()->Position);
        EXPECT_NEAR(seen.x, 0.625f, 0.01f) << screen;

        // Both moves start from the point beside the panel, not from the island: 45 is inside the
        // limit of 50 and 55 is outside it.
        Camera()->MoveCameraToPosition(*beside + Vector3(0, 0, 45), 0, 0);
        StepSeconds(1.0f);
        EXPECT_EQ(info->Visibility(), EMenuVisibility::Shown) << screen << ", 45 from beside the panel";
        Camera()->MoveCameraToPosition(*beside + Vector3(0, 0, 55), 0, 0);
        StepSeconds(1.0f);
        EXPECT_FALSE(info->ShowingOrShown()) << screen << ", 55 from beside the panel";
    }
    Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight);
}

TEST_F(ArchipelagoViewTest, TheIslandViewArrivesAtACampFrom40RestsAt28AndItsGroundFollowsTheFinger) {
    MergeIsland(OwnCampAt("Dunes"));
    LoadMap();
    // The arrival flight is a job of the map; the rest distance can be measured only after it has
    // ended and the camera has settled.
    ASSERT_TRUE(StepUntil([] { return !ArchipelagoView::Instance()->HasJobs(); }));
    StepSeconds(3.0f);
    const Ref<IslandCamera> camera = Camera();
    ASSERT_EQ(camera->State(), IslandCamera::CamState::Island);
    EXPECT_NEAR(camera->Distance(), 28, 0.3f);
    EXPECT_NEAR(camera->GetTransform().EulerAngles().x, 41.3f, 0.5f);

    // At rest, a drag of 100 pixels moves the ground 3.6 world units.
    const Vector3 ground = camera->GroundPos();
    // One gesture object passes through all its states, as a real drag would. DeltaMove is the
    // movement of a single event, so it is set for the move and emptied again for the end.
    auto drag = MakeShared<DragGesture>();
    drag->State = EGestureState::Started;
    drag->Position = {400, 300};
    camera->OnDrag(drag);
    drag->State = EGestureState::InProgress;
    drag->DeltaMove = {100, 0};
    camera->OnDrag(drag);
    Step();
    // Measured while the finger is still down, so nothing that follows the release is counted. 3.6
    // units over 100 pixels is 0.036 for each pixel.
    EXPECT_NEAR(Vector3::Distance(camera->GroundPos(), ground), 3.6f, 0.05f);
    drag->State = EGestureState::Ended;
    drag->DeltaMove = {};
    camera->OnDrag(drag);

    float arrival = 0;
    // The callback reads the distance at the moment of arrival, before the camera moves on to its
    // rest at 28. Since arrival starts at 0, a callback that never ran would fail the check below.
    camera->MoveCameraToPosition(ground, camera->IslandThresholdStart, 0, [&] { arrival = camera->Distance(); });
    Step(2);
    EXPECT_NEAR(arrival, 40, 0.3f);
}

// Zoomed out, at the archipelago's rest and at its farthest, the bent sea reaches every edge of the picture.
TEST_F(ArchipelagoViewTest, ZoomedOutTheBentSeaReachesEveryCornerOfThePicture) {
    Screen::SetResolution(1280, 800);
    TestScreen screen;
    MergeIsland(OwnCampAt("Dunes"));
    LoadMap();
    ASSERT_TRUE(StepUntil([] { return !ArchipelagoView::Instance()->HasJobs(); }));
    const Ref<IslandCamera> camera = Camera();
    for (const float zoom : {0.1f, 0.0f}) {
        // Starts from the ground position where the camera is now, so between the two rounds the
        // zoom is what the test changes.
        camera->SetPositionAndZoom(camera->GroundPos(), zoom);
        StepSeconds(8);
        ASSERT_EQ(camera->State(), IslandCamera::CamState::Archipelago);
        // Guards the test's meaning: on a flat map the corners would say nothing about the bent
        // sea.
        ASSERT_GT(std::abs(camera->Curvature.y), 0.0005f) << "the map is bent";
        const Host::Picture picture = screen.Capture();
        // Open sea, at the top of the picture above the island that the camera looks at; the rows run upwards.
        const Color32 sea = picture.At(picture.Width / 2, picture.Height - 1);
        // The first pair spells out its type so that the braces after it can be read as pairs too.
        // The last column and row are Width - 1 and Height - 1.
        for (const auto& [x, y] : {std::pair{0, 0},
                                   {picture.Width - 1, 0},
                                   {0, picture.Height - 1},
                                   {picture.Width - 1, picture.Height - 1}}) {
            const Color32 drawn = picture.At(x, y);
            // Compares red, green and blue as one distance and leaves alpha out.
            EXPECT_LT((Color(drawn) - Color(sea)).ToVector4().XYZ().Magnitude(), 0.05f)
                << drawn.ToString() << " at " << x << "," << y << " where the sea is " << sea.ToString() << " at zoom "
                << zoom;
        }
    }
}

TEST_F(ArchipelagoViewTest, WithoutAnIslandTheHudsIslandButtonAsksNothingOfTheServer) {
    TutorialTracker::Set({ETutorialFlags::HasJoinedIsland});
    ContentManager::LoadSceneAdditive("PersistentUI");
    ContentManager::LoadSceneAdditive("CommonUI");
    ContentManager::LoadSceneAdditive("MetaUI");
    LoadMap();
    StepSeconds(1.0f);
    // The HUD has to be up, or the call below would not be the tap of a player who can see the
    // button.
    ASSERT_TRUE(IslandHud::Instance() && IslandHud::Instance()->ShowingOrShown());
    // Loading the map may already have asked for islands, so the count is taken here and compared,
    // not expected to be 0.
    const size_t requests = ReceivedPaths("/islands").size();

    // There is no island to show: an empty panel would look for an island without a name and fail.
    IslandHud::Instance()->ShowIslandInfo();
    StepSeconds(1.0f);
    // The panel may not exist at all, which counts as not showing; the same goes for the error
    // popup.
    EXPECT_FALSE(IslandInfo::Instance() && IslandInfo::Instance()->ShowingOrShown());
    EXPECT_FALSE(NetworkErrorPopup::Instance() && NetworkErrorPopup::Instance()->ShowingOrShown());
    EXPECT_EQ(ReceivedPaths("/islands").size(), requests);
}

TEST_F(ArchipelagoViewTest, WithoutAnIslandTheHudsCampButtonStaysOnTheMap) {
    TutorialTracker::Set({ETutorialFlags::HasJoinedIsland});
    LoadMap();

    // There is no camp to visit: the level of no mission has no scene to load.
    MetaGameMain::Instance()->EnterCamp();
    StepSeconds(2.0f);
    // The time stepped before this gives a wrongly started level load the chance to show, or to
    // replace the map.
    EXPECT_FALSE(ApplicationMain::IsLoadingLevel());
    EXPECT_TRUE(ArchipelagoView::Instance());
}

TEST_F(ArchipelagoViewTest, OnAnIslandLooksAtTheCampOrAtThePendingFight) {
    MergeIsland(OwnCampAt("Dunes"));
    const Ref<ArchipelagoView> map = LoadMap();
    const Ref<IslandConfig> gullhaven = Config("Gullhaven");

    ASSERT_TRUE(ArchipelagoView::CurrentIsland());
    EXPECT_EQ(ArchipelagoView::CurrentIsland()->IslandConfig(), gullhaven);
    // A camp's location is stored relative to its island, so it is turned into a world position
    // before it is compared with the camera.
    EXPECT_EQ(Camera()->GroundPos(), gullhaven->ToAbsolutePosition(gullhaven->FindLocation("Dunes")->RelativePosition));
    EXPECT_GE(Camera()->_CameraZoom(), Camera()->IslandThresholdStart);
    // Right after loading, the map may still be busy with its arrival. Taps are then held back,
    // and that is accepted as long as a job is the reason.
    EXPECT_TRUE(map->InteractionsAllowed() || map->HasJobs());
}

TEST_F(ArchipelagoViewTest, TheModelAnswersByWhatTheMapShowsUntilTheMapGoes) {
    MergeIsland(OwnCampAt("Dunes"));
    const Ref<IslandConfig> gullhaven = Config("Gullhaven");
    const std::string blackmere = Config("Blackmere")->ConfigId();
    // Gullhaven is the second island of the sample archipelago; Blackmere lies alone under clouds.
    const auto expectShown = [&](bool shown) {
        // These model queries depend on the loaded map as well as on the player's record. Without
        // a map they fall back to null, -1, 0, 1 and false. The index counts from 0, so the second
        // island has index 1.
        EXPECT_EQ(IslandConfig::Current(), shown ? gullhaven : nullptr);
        EXPECT_EQ(Island::GetIslandIndex(gullhaven), shown ? 1 : -1);
        EXPECT_EQ(Profile().GetCurrentBoxLevel(), shown ? 1 : 0);
        EXPECT_EQ(PlayerProfile::GetNumberOfIslands(), shown ? 2 : 1);
        EXPECT_EQ(Profile().WillHaveFinishedAllIslands(blackmere), shown);
    };
    // The record with the camp is already merged here, which shows that the record alone does not
    // change the answers.
    expectShown(false);

    const Ref<ArchipelagoView> map = LoadMap();
    ASSERT_TRUE(ArchipelagoView::CurrentIsland());
    expectShown(true);

    // LoadScene replaces the loaded scenes, unlike LoadSceneAdditive, so the map goes with them.
    // The step lets that happen, and the reference held here then turns empty.
    ContentManager::LoadScene("Empty");
    Step();
    ASSERT_FALSE(map);
    expectShown(false);
}

TEST_F(ArchipelagoViewTest, AnIslandGroupUnlockedInTheModelRedrawsTheMap) {
    MergeIsland(OwnCampAt("Dunes"));
    const Ref<ArchipelagoView> map = LoadMap();
    ASSERT_TRUE(StepUntil([&] { return !map->HasJobs(); }));
    // One more frame after the last job shows that the map is truly idle, so the job seen below
    // must come from the unlock.
    Step();
    ASSERT_FALSE(map->HasJobs());

    // Only the model is changed; the test never calls the map, which has to notice the change by
    // itself within one frame.
    map->ArchipelagoConfig()->IslandGroups.back().Unlock();
    Step();
    EXPECT_TRUE(map->HasJobs());
}

TEST_F(ArchipelagoViewTest, APendingFightResultHoldsTheCameraOverTheFoughtHordeAndBlocksTaps) {
    MergeIsland(OwnCampAt("Unknown place"));
    const auto session = MakeShared<SessionData>();
    // An arbitrary point that appears nowhere else, so the camera can have taken it only from the
    // session.
    session->MissionLocationPosition = {7, 0, 9};
    session->Result = SessionData::EResult::Lost;
    MetaGameMain::SetParameters(session);
    const Ref<ArchipelagoView> map = LoadMap();

    EXPECT_EQ(Camera()->GroundPos(), Vector3(7, 0, 9));
    EXPECT_FALSE(map->InteractionsAllowed());

    // Clearing the session lifts the block at once, without a new map. What then still holds taps
    // back is a running job.
    MetaGameMain::ClearSessionData();
    EXPECT_EQ(map->InteractionsAllowed(), !map->HasJobs());
}

TEST_F(ArchipelagoViewTest, ACampVisitDropsAPendingFightResultAndLoadsTheVisit) {
    MergeIsland(OwnCampAt("Dunes"));
    LoadMap();
    const auto session = MakeShared<SessionData>();
    session->Result = SessionData::EResult::Won;
    MetaGameMain::SetParameters(session);

    MetaGameMain::Instance()->EnterCamp();
    // Checked before any frame is stepped: the result is dropped inside EnterCamp itself, not
    // later when the visit has loaded.
    EXPECT_FALSE(MetaGameMain::SessionData);
    // Parameters can be empty until the visit is set up, so the reference is tested before its
    // level mode.
    ASSERT_TRUE(StepUntil(
        [] { return GameMain::Parameters && GameMain::Parameters->LevelMode == ELevelMode::VisitCamp; }, 600));
    EXPECT_EQ(GameMain::Parameters->CampPlayerId, "") << "the own camp";
    EXPECT_FALSE(MetaGameMain::SessionData);
}

TEST_F(ArchipelagoViewTest, AFinishRunsItsStepsInOrderAndTheOpenedCloudsStayOpen) {
    ContentManager::LoadSceneAdditive("PersistentUI");
    ContentManager::LoadSceneAdditive("CommonUI");
    ContentManager::LoadSceneAdditive("MetaUI");
    MergeIsland(OwnCampAt("Dunes"));
    // A player on a shared island has left the tutorial's.
    TutorialTracker::Set({ETutorialFlags::HasJoinedIsland});
    const Ref<ArchipelagoView> map = LoadMap();
    ASSERT_TRUE(StepUntil([&] { return !map->HasJobs(); }));
    // Empties the list of requests sent while loading, so that the loop below sees just those of
    // the finish.
    TakeSent();
    // The server counts the island as finished and forwards the player to Blackmere, whose clouds may now open.
    const std::string gullhaven = Config("Gullhaven")->ConfigId();
    Answer(
        "/islands/finish/v2",
        Json::Object(
            {{"playerProfileResponse",
              State(Json::Object({{"entityVersion", 200},
                                  {"finishedIslands", Json::Array({Json::Object({{"islandConfigId", gullhaven}})})}}))},
             {"islandResponse", IslandRecord(Json::Object({{"islandId", "next"}}), "Blackmere")}}));

    // Holds each step once, in the order in which it was first seen; later sightings of the same
    // step are ignored.
    std::vector<std::string> steps;
    const auto note = [&steps](std::string step, bool happened) {
        if (happened && std::ranges::find(steps, step) == steps.end()) {
            steps.push_back(std::move(step));
        }
    };
    float overviewReachedAt = 0;
    float finishSentAt = 0;
    // Starts the sequence and returns; the loop below drives it frame by frame and watches it from
    // outside.
    map->IslandIsDone();
    // Ends when the panel of the next island shows, or after 60 * 30 = 1800 frames, so a sequence
    // that hangs fails the test and does not block it.
    for (int frame = 0; frame < 60 * 30 && !(IslandInfo::Instance() && IslandInfo::Instance()->ShowingOrShown());
         ++frame) {
        Step();
        // Has to come before the flight is noted below: steps is empty only until then, which
        // keeps the time of the first frame in the overview.
        if (Camera()->_CameraZoom() < 0.01f && steps.empty()) {
            overviewReachedAt = Time::GameTime();
        }
        note("flight", Camera()->_CameraZoom() < 0.01f);
        // Taking the requests also removes them, so this is done once a frame and the result kept
        // for the search below.
        const std::vector<std::string> sent = TakeSent();
        const bool finishSent = std::ranges::any_of(
            sent, [](const std::string& line) { return line.starts_with("POST /islands/finish/v2"); });
        if (finishSent) {
            finishSentAt = Time::GameTime();
        }
        note("finish", finishSent);
        const Ref<OpenBoxScreen> box = OpenBoxScreen::Instance();
        note("rewards", box && box->ShowingOrShown());
        if (box && box->ShowingOrShown()) {
            // The rewards wait for the player. Without these clicks the box screen would stay open
            // and the steps after it would not come.
            box->NextClicked();
        }
        note("refresh", !ArchipelagoView::CurrentIsland());
        // Looked at after the refresh within a frame, while the expected order has clouds first.
        // The savegame entry must therefore be set in an earlier frame than the one in which the
        // current island goes.
        note("clouds", ServerSavegame::GetInt("Clouds_Blackmere") == 1);
    }
    // Tells a finished sequence from a loop that ran out of frames.
    ASSERT_TRUE(IslandInfo::Instance() && IslandInfo::Instance()->ShowingOrShown());
    StepSeconds(1);
    EXPECT_THAT(steps, testing::ElementsAre("flight", "finish", "rewards", "clouds", "refresh"));
    EXPECT_GT(finishSentAt - overviewReachedAt, 4.5f) << "the fireworks come between the flight and the request";
    ASSERT_TRUE(IslandInfo::Instance()->GetModel().Visual);
    EXPECT_EQ(IslandInfo::Instance()->GetModel().Visual->IslandConfig(), Config("Blackmere"));
    EXPECT_FALSE(map->HasJobs());

    // A restart reads the savegame from the server again and builds the map afresh: the clouds open at once.
    ServerSavegame::Save();
    // The save has to reach the server before the local values are deleted. What is read after the
    // load has then come back from there.
    Settle();
    ServerSavegame::DeleteAll();
    ServerSavegame::Load();
    Settle();
    // The old map has to go first: LoadMap waits for an instance to exist and would otherwise be
    // content with the one that is still there.
    ContentManager::LoadScene("Empty");
    Step();
    const Ref<ArchipelagoView> next = LoadMap();
    Step(2);
    EXPECT_EQ(ServerSavegame::GetInt("Clouds_Blackmere"), 1);
    const Ref<Transform> clouds = ArchipelagoView::Clouds()->Get(std::string_view("Clouds_Blackmere"));
    ASSERT_TRUE(clouds);
    for (const Ref<MeshRenderer>& piece : clouds->GetSceneObject().GetComponentsInChildren<MeshRenderer>()) {
        // A tint with alpha 0 makes the piece invisible, so the clouds count as open although
        // their objects still exist.
        EXPECT_FLOAT_EQ(piece->GetMaterial()->GetColor("_Scripting_Tint").a, 0);
    }
    bool flew = false;
    ASSERT_TRUE(StepUntil([&] {
        // Remembers a flight seen in any of the frames; looking just at the end would miss one
        // that was already over.
        flew |= static_cast<bool>(Camera()->TransitionJob);
        return !next->HasJobs();
    }));
    EXPECT_FALSE(flew) << "the unlock is not played again";
}

TEST_F(ArchipelagoViewTest, ShowingAnIslandThatTheMapDoesNotHaveDoesNothing) {
    MergeIsland(OwnCampAt("Dunes"));
    const Ref<ArchipelagoView> map = LoadMap();
    // The map has to be idle first, or a job left from loading would be mistaken for a reaction to
    // the call below.
    ASSERT_TRUE(StepUntil([&] { return !map->HasJobs(); }));
    IslandState state;
    state.ConfigId = "no such island";

    map->ShowIsland(state);
    // The lookup by ConfigId finds no island, and no job is started for it.
    EXPECT_FALSE(map->HasJobs());
}

TEST_F(ArchipelagoViewTest, AFailedFinishShowsNoRewardsAndForwardsNowhere) {
    MergeIsland(OwnCampAt("Dunes"));
    const Ref<ArchipelagoView> map = LoadMap();
    // A box screen that nothing closes would hold the sequence for good.
    Make<OpenBoxScreen>("OpenBoxScreen");
    // Set up before the finish starts, so that its request is the one that gets status 500.
    Refuse("/islands/finish/v2", 500);

    map->IslandIsDone();
    // The flag is raised inside the call, before a frame is stepped or the server has answered.
    EXPECT_TRUE(map->IsFinishingIsland());
    // If rewards were shown, the box screen made above would keep the jobs running and this wait
    // would fail.
    ASSERT_TRUE(StepUntil([&] { return !map->HasJobs(); }, 30));
    // Takes out the errors that the refused request left behind, as they are expected here.
    TakeErrors();
    EXPECT_FALSE(map->IsFinishingIsland());
    // The refusal ends the finish but not the connection: the client remains valid.
    EXPECT_TRUE(Client().IsValid());
}

} // namespace
} // namespace Vantreel
