/*
 * Checks the tutorial steps that move the island map's camera, both with nothing to move to and on
 * a loaded map. Without an island the steps must still end, with an error where a place could not
 * be found. The map fixture merges an island record with a camp and two hordes, opens the menu
 * scene in its island view and waits until the island is there. TutorialMoveCameraToHorde takes
 * its goal from the static FreeFlowManager::HordeOfInterest, so that is set before the script
 * starts.
 */
#include "framework/content/ContentManager.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/map/MetaGameMain.h"
#include "support/FrameworkTest.h"
#include "support/IslandTest.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/TutorialTracker.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/camera/TutorialMoveCameraOnIsland.h"
#include "tutorial/steps/island/TutorialStartHorde.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {
namespace {

/// No island, no camp and no island map.
class TutorialIslandCameraStepTest : public FrameworkTest {
protected:
    TutorialScript Script{"Visit"};
};

TEST_F(TutorialIslandCameraStepTest, TheCampStepWithNothingToMoveToSaysWhyAndEnds) {
    Script.Add<TutorialMoveCameraToCamp>("To camp");
    Script.Start();
    Step(3);
    EXPECT_FALSE(Script.IsRunning());
    ExpectError("TutorialMoveCameraToCamp failed");
}

TEST_F(TutorialIslandCameraStepTest, TheHordeStepEndsQuietlyWithoutAHordeAndSaysWhyWithoutItsPlace) {
    Script.Add<TutorialMoveCameraToHorde>("To nothing");
    Script.Start();
    Step(3);
    EXPECT_FALSE(Script.IsRunning());
    EXPECT_TRUE(TakeErrors().empty());

    // The first script relied on no horde of interest being set. This one names a horde whose
    // location cannot be found, which is a failure and no longer a quiet end.
    FreeFlowManager::HordeOfInterest = MakeShared<IslandHorde>("horde-1", "nowhere", "mission");
    const TutorialScript toHorde("Hunt");
    toHorde.Add<TutorialMoveCameraToHorde>("To the horde");
    toHorde.Start();
    Step(3);
    EXPECT_FALSE(toHorde.IsRunning());
    // The message lists the three things the step looked up, and without an island each of them
    // reads False.
    ExpectError("TutorialMoveCameraToHorde failed: IslandConfig #False#, Archipelago #False#, HordeLocation #False#");
}

/// The island map on a shared island, with the player's camp by the dunes and a horde by the chapel.
class TutorialIslandCameraMapTest : public IslandTest {
protected:
    TutorialIslandCameraMapTest() {
        // A player on a shared island has left the tutorial's.
        TutorialTracker::Set({ETutorialFlags::HasJoinedIsland});
        MergeIsland(
            IslandRecord(Json::Object({{"playerCamps", Json::Array({Camp("Dunes", Profile().PlayerProfileId())})},
                                       {"hordes", Json::Array({Horde("h1", "Chapel", "Camp_Stragglers", Level),
                                                               Horde("h2", "Mill", "Camp_Tide", Level)})}})));
        // The scene is loaded and given a frame before MetaGameMain's instance is used below.
        ContentManager::LoadSceneAdditive("MainMenu");
        Step();
        // Has to be set before the switch to the first state, which is to lead straight to the
        // island view.
        MetaGameMain::SkipToState = MetaGameMain::EState::IslandView;
        MetaGameMain::Instance()->SwitchToInitalState();
        // An ASSERT cannot be used in a constructor, so a timeout is reported here but the test
        // body still runs.
        EXPECT_TRUE(StepUntil([] { return ArchipelagoView::Instance() && ArchipelagoView::CurrentIsland(); }));
    }
    // The session data is reached statically and does not go away with the fixture, so it is
    // cleared for whatever runs next.
    ~TutorialIslandCameraMapTest() override { MetaGameMain::ClearSessionData(); }

    static inline const Json Level = Json::Object({{"hordeLevel", 1}});

    // Steps frames until the view of this horde exists. A function that returns a value cannot use
    // ASSERT, so after a timeout it returns an empty reference, and callers have to check the
    // result.
    static Ref<IslandHordeView> ViewOf(std::string_view horde) {
        Ref<IslandHordeView> view;
        EXPECT_TRUE(StepUntil([&] {
            view = ArchipelagoView::CurrentIsland()->FindVisualObject<IslandHordeView>(horde);
            return static_cast<bool>(view);
        }));
        return view;
    }

    // The point on the ground that the camera looks at, not the camera's own position, so it can
    // be compared with places on the island.
    static Vector3 Looked() { return ArchipelagoView::Instance()->IslandCamera()->GroundPos(); }
    // Height is ignored: (1, 7, 2) and (1.3, 0, 2) are 0.3 apart and count as near, while a
    // distance of exactly 0.5 does not.
    static bool IsNear(Vector3 a, Vector3 b) {
        return (Vector3(a.x, 0, a.z) - Vector3(b.x, 0, b.z)).Magnitude() < 0.5f;
    }
};

TEST_F(TutorialIslandCameraMapTest, TheHordeAndCampStepsEachEndOnceTheIslandCameraIsThere) {
    const Ref<IslandConfig> config = Island::Client().Config();
    ASSERT_TRUE(config);
    // The location is stored relative to the island and has to be made absolute before it can be
    // compared with what the camera looks at.
    const Vector3 camp = config->ToAbsolutePosition(config->FindLocation("Dunes")->RelativePosition);
    // Expected to be h1, the first horde in the merged record; the view looked up next has to
    // belong to the same horde.
    const Shared<IslandHorde> horde = Island::Client().Hordes().front();
    const Ref<IslandHordeView> hordeView = ViewOf("h1");
    ASSERT_TRUE(hordeView);
    const Vector3 hordePlace = hordeView->GetTransform().Position();
    // If camp and horde lay together, reaching one could not be told from reaching the other.
    ASSERT_FALSE(IsNear(camp, hordePlace));
    FreeFlowManager::HordeOfInterest = horde;

    const TutorialScript script("Show around");
    script.Add<TutorialMoveCameraToHorde>("To the horde");
    script.Add<TutorialMoveCameraToCamp>("Back to camp");
    script.Start();
    // Reaching the horde must not end the script, because the step back to the camp is still to
    // come.
    ASSERT_TRUE(StepUntil([&] { return IsNear(Looked(), hordePlace); }));
    EXPECT_TRUE(script.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !script.IsRunning(); }));
    EXPECT_TRUE(IsNear(Looked(), camp)) << "it ends on the camera's arrival";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TutorialIslandCameraMapTest, WithoutAnIslandCameraTheHordeAndCampStepsStillEnd) {
    const Ref<ArchipelagoView> map = ArchipelagoView::Instance();
    // Jobs left over from opening the map have to finish while the camera still exists; otherwise
    // the last check could not tell them from jobs that the steps had left behind.
    ASSERT_TRUE(StepUntil([&] { return !map->HasJobs(); }));
    // Takes effect on the spot and not at the end of the frame, so the steps find no camera from
    // their first frame on.
    DestroyImmediate(map->IslandCamera());
    ASSERT_FALSE(map->IslandCamera());
    FreeFlowManager::HordeOfInterest = Island::Client().Hordes().front();

    const TutorialScript script("Show around");
    script.Add<TutorialMoveCameraToHorde>("To the horde");
    script.Add<TutorialMoveCameraToCamp>("Back to camp");
    script.Start();
    EXPECT_TRUE(StepUntil([&] { return !script.IsRunning(); }, 5)) << "a move the map cannot make is over at once";
    EXPECT_FALSE(map->HasJobs());
}

TEST_F(TutorialIslandCameraMapTest, TheHordeStepLooksAtTheHordeOfItsMissionOrElseAtTheFirstAndWaits) {
    const Ref<IslandHordeView> first = ViewOf("h1");
    const Ref<IslandHordeView> second = ViewOf("h2");
    ASSERT_TRUE(first && second);
    ASSERT_FALSE(IsNear(first->GetTransform().Position(), second->GetTransform().Position()));
    // The first case names the mission of the second horde, so a step that simply took the first
    // horde would fail it.
    const struct {
        const char* Mission;
        Ref<IslandHordeView> Marked;
    } cases[] = {{"Missions/Mission_Camp_Tide", second}, {"", first}};
    for (const auto& [mission, marked] : cases) {
        SCOPED_TRACE(mission);
        // Each round gets a script of its own, because this step does not end by itself and the
        // script is still running when the round is over.
        const TutorialScript script("Fight");
        const auto start = script.Add<TutorialStartHorde>("Start the horde");
        start->SpecificMission = *mission ? WeakAssetReference::CreateFromGUID(GuidOf(mission)) : WeakAssetReference();
        script.Start();
        ASSERT_TRUE(StepUntil([&] { return IsNear(Looked(), marked->GetTransform().Position()); }));
        // A further second gives the camera time to wander off, so the check below shows that it
        // stays with the one horde.
        StepSeconds(1);
        EXPECT_TRUE(script.IsRunning()) << "it ends with the scene, when the fight starts";
        EXPECT_TRUE(IsNear(Looked(), marked->GetTransform().Position())) << "one horde is marked, once";
    }
}

} // namespace
} // namespace Vantreel
