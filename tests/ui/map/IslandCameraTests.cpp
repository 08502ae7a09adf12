/*
 * Checks how a map camera turns a zoom value into a state, a distance and a movement, first on its
 * own and then inside an opened map. The first fixture calls the relaxing step and the transition
 * job directly, so a test decides how many steps run. The second loads the camera rig, the island
 * menu and the archipelago scene, hands gestures straight to the camera and lets frames pass until
 * it rests. Low zooms stand for the archipelago and high ones for one island; a zoom in between
 * relaxes into one of these bands, and tests in both halves build on that.
 */
#include "ui/map/IslandCamera.h"

#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/storage/Preferences.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/map/GS_IslandMenu.h"
#include "support/FrameworkTest.h"
#include "support/IslandTest.h"
#include "support/MathMatchers.h"
#include "support/TestSounds.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {
namespace {

using CamState = IslandCamera::CamState;

/// A map camera at the origin that looks down at the ground, on its own: without the map around it, its per-frame
/// update stays idle, so the tests drive its steps by hand.
class IslandCameraTest : public FrameworkTest {
protected:
    IslandCameraTest() {
        AddListener();
        const Ref<SceneObject> object = SceneObject::Create("Map Camera");
        // At height 20, 20 units back and pitched 45 degrees, the view ray drops 20 while it runs
        // 20 forward, so it meets the ground at the origin. The expected ground position of (0, 0,
        // 0) depends on these three numbers agreeing.
        object->GetTransform().SetPositionAndRotation({0, 20, -20}, Quaternion::Euler(45, 0, 0));
        object->AddComponent<Camera>();
        Cam = object->AddComponent<IslandCamera>();
        // One frame passes so that the new components are set up before a test body touches them;
        // the first test asserts that the camera is initialized by then.
        Step();
    }

    static long Whooshes() { return std::ranges::count(PlayingSounds(), std::string("Sfx_UI_Whoosh")); }

    /// Relaxes the zoom frame by frame, as the update does.
    void Relax(int frames, float smoothing = 0.1f) const {
        for (int frame = 0; frame < frames; ++frame) {
            Cam->SetStateAndZoomTransitionInThreshold(smoothing);
        }
    }

    Ref<IslandCamera> Cam;
};

TEST_F(IslandCameraTest, TheZoomGivesPitchAndDistance) {
    ASSERT_TRUE(Cam->IsInitialized());
    EXPECT_THAT(Cam->GroundPos(), IsWithin(1e-3f, Vector3(0, 0, 0)));
    Cam->Set_CameraZoom(0.5f);
    EXPECT_FLOAT_EQ(Cam->Distance(), 60);
    // A zoom above 1 is kept as given, so code that reads it back must not assume a range of 0 to
    // 1. The distance derived from it still comes out as a positive 20.
    Cam->Set_CameraZoom(1.5f);
    EXPECT_FLOAT_EQ(Cam->_CameraZoom(), 1.5f) << "stored unchanged";
    EXPECT_FLOAT_EQ(Cam->Distance(), 20);
}

// Coming up from 0 to 0.5 counts as zooming in, so the camera relaxes toward 0.9 and not back to
// 0.1. A single relaxing step is enough to enter the transition state, and the 200 further steps
// must not start the sound again.
TEST_F(IslandCameraTest, AZoomBetweenTheBandsRelaxesTowardTheLastPinchWithOneSound) {
    Cam->Set_CameraZoom(0.5f);
    Relax(1);
    EXPECT_EQ(Cam->State(), CamState::Transition);
    Relax(200);
    EXPECT_EQ(Cam->State(), CamState::Island);
    EXPECT_NEAR(Cam->_CameraZoom(), 0.9f, 1e-3f);
    // The two checks together pin the zoom to the range from 0.899 to 0.9. Overshooting would put
    // it among the zooms that stay where they are, and it would never come back to the rest zoom.
    EXPECT_LE(Cam->_CameraZoom(), 0.9f) << "it approaches from the inner side";
    Step();
    EXPECT_EQ(Whooshes(), 1);
}

TEST_F(IslandCameraTest, AZoomOutsideTheRestBandsStaysWhereItIs) {
    // The list ends with 0.0 on purpose: the state checked after the loop belongs to the last zoom
    // set, and 0 lies in the archipelago band.
    for (const float zoom : {0.95f, 1.0f, 0.05f, 0.0f}) {
        Cam->Set_CameraZoom(zoom);
        Relax(50);
        EXPECT_FLOAT_EQ(Cam->_CameraZoom(), zoom);
    }
    EXPECT_EQ(Cam->State(), CamState::Archipelago);
}

TEST_F(IslandCameraTest, ArchipelagoZoomRelaxesDownToItsRestZoom) {
    Cam->Set_CameraZoom(0.2f);
    Relax(200);
    EXPECT_EQ(Cam->State(), CamState::Archipelago);
    EXPECT_NEAR(Cam->_CameraZoom(), 0.1f, 1e-3f);
    EXPECT_GE(Cam->_CameraZoom(), 0.1f);
}

// An argument of -1 keeps the current zoom, here 0.3, and exactly 1 stands for the stored
// preference. Anything just short of 1, such as 0.999, is taken literally, so a caller who
// computes a zoom can miss the special meaning by a rounding error.
TEST_F(IslandCameraTest, ZoomArgumentsKeepTheZoomOrMeanThePreferredOne) {
    Cam->Set_CameraZoom(0.3f);
    EXPECT_FLOAT_EQ(Cam->GetZoom(-1), 0.3f);
    EXPECT_FLOAT_EQ(Cam->GetZoom(1), Cam->PreferredIslandZoom());
    EXPECT_FLOAT_EQ(Cam->GetZoom(0.999f), 0.999f);
}

struct MoveCase {
    float StartZoom;
    float ZoomArgument;
    float Distance;
    float TimeFactor;
    float Seconds;
};

// With the time factor divided out, the move that starts at zoom 0 takes 2.25 / 2 = 1.125 seconds
// for 50 units, and the one at zoom 1 takes 0.5 / 0.5 = 1 second for 20 units. Per unit the near
// move is therefore the slower one, at 0.05 against 0.0225 seconds.
TEST_F(IslandCameraTest, AMoveTakesLongerCloseToTheGround) {
    for (const MoveCase& move : {MoveCase{0, 1, 50, 2, 2.25f}, MoveCase{1, -1, 20, 0.5f, 0.5f}}) {
        Cam->Set_CameraZoom(move.StartZoom);
        // The target is an offset from the current ground position, so the length of the move is
        // the case's distance wherever the camera stands after the zoom was set.
        Cam->MoveCameraToPosition(Cam->GroundPos() + Vector3(move.Distance, 0, 0), move.ZoomArgument, move.TimeFactor);
        ASSERT_TRUE(Cam->TransitionJob);
        EXPECT_NEAR(Cam->TransitionJob->DurationInSec(), move.Seconds, 1e-4f);
    }
}

TEST_F(IslandCameraTest, AMoveWithoutDurationEndsInItsFirstUpdate) {
    // Both a zero and a negative factor leave no usable duration, and both must behave like an
    // instant move that still runs its end action once.
    for (const float timeFactor : {0.0f, -1.0f}) {
        int finished = 0;
        Cam->Set_CameraZoom(0);
        Cam->MoveCameraToPosition({10, 0, 10}, 0.5f, timeFactor, [&finished] { ++finished; });
        IslandCamera::IslandCameraTransitionJob& job = *Cam->TransitionJob;
        job.UpdateTransitionTime();
        // Any value from 1 upward passes. A NaN, as from dividing zero by zero, would fail,
        // because comparisons with NaN are false.
        EXPECT_GE(job.TransitionTime(), 1);
        EXPECT_FLOAT_EQ(job.Zoom(), 0.5f);
        EXPECT_THAT(job.GroundPosition(), IsWithin(1e-3f, Vector3(10, 0, 10)));
        EXPECT_TRUE(job.TryFinish());
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(IslandCameraTest, AReplacedMoveNeverFinishes) {
    int first = 0;
    Cam->MoveCameraToPosition({10, 0, 0}, -1, 1, [&first] { ++first; });
    Cam->MoveCameraToPosition({0, 0, 10}, -1, 1);
    // The reference is taken after the second call, since that call has put its own job in the
    // place of the first one.
    IslandCamera::IslandCameraTransitionJob& job = *Cam->TransitionJob;
    // The camera's own update is idle here, so the loop does its work: it advances the job, and
    // the step lets the frame time pass.
    while (!job.TryFinish()) {
        job.UpdateTransitionTime();
        Step();
    }
    EXPECT_EQ(first, 0);
    EXPECT_THAT(job.GroundPosition(), IsWithin(1e-3f, Vector3(0, 0, 10)));
}

// The centre of the screen shows the ground position the camera looks at, so asking for that pixel
// with the camera imagined over (5, 0, 5) must give (5, 0, 5) back. The real camera has to be in
// its old place afterwards.
TEST_F(IslandCameraTest, TheScreenPointIsFoundWithoutMovingTheCamera) {
    const Vector3 before = Cam->GetTransform().Position();
    const Vector2 centre(static_cast<float>(Cam->Camera()->PixelWidth()) / 2,
                         static_cast<float>(Cam->Camera()->PixelHeight()) / 2);
    const Vector3 point = Cam->ScreenToWorldCoordinates({5, 0, 5}, centre, 1);
    EXPECT_THAT(point, IsWithin(0.05f, Vector3(5, 0, 5)));
    EXPECT_THAT(Cam->GetTransform().Position(), IsWithin(1e-4f, before));
}

/// The map camera as the island view runs it: the island-view state and the sample archipelago, with the player on
/// Gullhaven.
class IslandCameraMapTest : public IslandTest {
protected:
    /// Opens the map, with the player on Gullhaven or on no island, and lets it come to rest.
    void Open(bool onIsland = true) {
        AddListener();
        // Without this record the player is on no island, and the current island looked up further
        // down stays null.
        if (onIsland) {
            MergeIsland(IslandRecord());
        }
        // The listener is in place before the camera exists, so that a detail event fired while
        // the map settles is recorded too.
        Signal<IslandCamera::IslandCameraLODThresholdEvent>::Event +=
            {this, [this](const IslandCamera::IslandCameraLODThresholdEvent& event) { Details.push_back(event.Show); }};
        Cam = ContentManager::Instantiate<SceneObject>("Assets/Prefabs/Map/IslandCameraRig.prefab")
                  ->GetComponentInChildren<IslandCamera>();
        SceneObject::Create("IslandView")->AddComponent<GS_IslandMenu>();
        ContentManager::LoadSceneAdditive("Archipelago");
        Step();
        // Loaded in both modes, because tests without an island of the player still need
        // Gullhaven's position.
        Config = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
        Visual = ArchipelagoView::CurrentIsland();
        Rest();
    }

    /// Until the map's jobs are done and the zoom is in a band.
    void Rest() const {
        // A failed assertion here leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(StepUntil(
            [this] { return !ArchipelagoView::Instance()->HasJobs() && Cam->State() != CamState::Transition; }));
        Step();
    }

    static Shared<PinchGesture> Pinch(EGestureState state, float centimetres) {
        auto pinch = MakeShared<PinchGesture>();
        pinch->State = state;
        pinch->Position = {400, 300};
        // Converts centimetres to the pixels a gesture carries: if one pixel measured 0.01 cm, a
        // pinch of 0.1 cm would become a delta of 10 pixels.
        pinch->Delta = centimetres / PixelsToCentimetres(1);
        return pinch;
    }

    static Shared<DragGesture> Drag(EGestureState state, Vector2 move) {
        auto drag = MakeShared<DragGesture>();
        drag->State = state;
        drag->Position = {400, 300};
        drag->DeltaMove = move;
        return drag;
    }

    Ref<IslandCamera> Cam;
    Ref<IslandConfig> Config;
    Ref<IslandVisual> Visual;
    std::vector<bool> Details;
};

TEST_F(IslandCameraMapTest, TheMapOpensOverThePlayersIslandAndSettlesAtIslandZoomWithOneDetailEvent) {
    Open();
    ASSERT_EQ(Visual->IslandConfig(), Config);
    StepSeconds(3);
    EXPECT_EQ(Cam->State(), CamState::Island);
    EXPECT_NEAR(Cam->_CameraZoom(), Cam->IslandThresholdEnd, 0.01f);
    EXPECT_THAT(Details, testing::ElementsAre(true));
    EXPECT_TRUE(Visual->CameraBounds().Contains(Cam->GroundPos()));
}

// A request for zoom 1 does not hold without an island: within three frames the zoom is 0 again,
// and a pinch cannot raise it either.
TEST_F(IslandCameraMapTest, WithoutAnIslandTheCameraStaysAtTheOverview) {
    Open(false);
    ASSERT_FALSE(Visual);
    Cam->SetPositionAndZoom(Config->Position, 1);
    Step(3);
    EXPECT_FLOAT_EQ(Cam->_CameraZoom(), 0);
    Cam->OnPinch(Pinch(EGestureState::Started, 1));
    EXPECT_FLOAT_EQ(Cam->_CameraZoom(), 0) << "no pinch without an island";
}

TEST_F(IslandCameraMapTest, AtIslandZoomADragStaysWithinTheIslandsCameraBounds) {
    Open();
    Cam->OnDrag(Drag(EGestureState::Started, {}));
    for (int frame = 0; frame < 60; ++frame) {
        // Dragging to the left pulls the ground along, so the camera travels toward positive x.
        // Sixty such moves are meant to go far past the edge, which is why the camera is expected
        // exactly at the maximum.
        Cam->OnDrag(Drag(EGestureState::InProgress, {-400, 0}));
        Step();
    }
    const Bounds bounds = Visual->CameraBounds();
    EXPECT_NEAR(Cam->GroundPos().x, bounds.Max().x, 1e-3f);
    EXPECT_GE(Cam->GroundPos().z, bounds.Min().z);
}

TEST_F(IslandCameraMapTest, OverOpenSeaTheViewDriftsBackToTheLastIsland) {
    Open(false);
    Cam->SetPositionAndZoom(Config->Position, 0);
    Rest();
    // Resting over Gullhaven makes it the last focused island and also stores its id; the drift
    // further down needs that target.
    ASSERT_EQ(Cam->_ClosestIsland(), Config);
    EXPECT_EQ(Preferences::GetString(IslandCamera::LastFocusedIslandKey), Config->ConfigId());
    const Vector3 sea = Config->Position + Vector3(500, 0, 0);
    Cam->SetPositionAndZoom(sea, 0);
    Rest();
    const float before = Vector3::Distance(Cam->GroundPos(), Config->Position);
    Step();
    // A frame takes away a tenth of the remaining distance: from 400 units away the camera must be
    // at 360, give or take 4. The tolerance scales with the distance because the starting value
    // has already shrunk during the rest.
    EXPECT_NEAR(Vector3::Distance(Cam->GroundPos(), Config->Position), before * 0.9f, before * 0.01f);
}

TEST_F(IslandCameraMapTest, APinchThatEndsBeyondTheRestZoomStaysAndBecomesThePreferredZoom) {
    Open();
    // The zoom creeps toward its rest value, so it gets five seconds to come close enough that the
    // remaining drift stays below the tolerance of 0.0001 used later.
    StepSeconds(5);
    const float pinched = Cam->_CameraZoom() + 0.1f * Cam->PinchSpeed;
    // Only the middle gesture carries a delta; the start and the end have none, so the expected
    // change is exactly 0.1 cm times the pinch speed.
    Cam->OnPinch(Pinch(EGestureState::Started, 0));
    Cam->OnPinch(Pinch(EGestureState::InProgress, 0.1f));
    Cam->OnPinch(Pinch(EGestureState::Ended, 0));
    Rest();
    StepSeconds(1);
    EXPECT_NEAR(Cam->_CameraZoom(), pinched, 1e-4f);
    EXPECT_NEAR(Cam->PreferredIslandZoom(), pinched, 1e-4f);
    EXPECT_NEAR(Preferences::GetFloat(IslandCamera::PreferredIslandZoomKey), pinched, 1e-4f);

    // The next run reads what the host saved at quitting.
    Preferences::Save();
    Preferences::Reload();
    const Ref<IslandCamera> next = ContentManager::Instantiate<SceneObject>("Assets/Prefabs/Map/IslandCameraRig.prefab")
                                       ->GetComponentInChildren<IslandCamera>();
    Step();
    EXPECT_NEAR(next->PreferredIslandZoom(), pinched, 1e-4f);
    EXPECT_NEAR(next->GetZoom(1), pinched, 1e-4f);
}

TEST_F(IslandCameraMapTest, AFlightMovesTheCameraAndEndsWithItsAction) {
    Open();
    bool arrived = false;
    Cam->MoveCameraToPosition(Config->Position + Vector3(10, 0, 0), -1, 0.5f, [&arrived] { arrived = true; });
    // A drag that begins during the flight must not break it off, or the end action would never
    // run and the camera would stop short.
    Cam->OnDrag(Drag(EGestureState::Started, {}));
    ASSERT_TRUE(StepUntil([&arrived] { return arrived; }, 3));
    EXPECT_FALSE(Cam->TransitionJob);
    EXPECT_THAT(Cam->GroundPos(), IsWithin(1e-3f, Config->Position + Vector3(10, 0, 0)));
}

} // namespace
} // namespace Vantreel
