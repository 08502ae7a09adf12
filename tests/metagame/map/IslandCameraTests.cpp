/*
 * Checks the map camera's zoom and its moves across the ground. Zoom runs from the archipelago
 * view near 0 to the island view near 1, and a value between the two rest zooms is relaxed step by
 * step toward one of them. Moves are carried by a transition job, which the tests advance and
 * finish themselves through UpdateTransitionTime and TryFinish.
 */
#include "metagame/map/IslandCamera.h"

#include "engine/rendering/Camera.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"
#include "support/TestSounds.h"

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
        // From 20 up and 20 back, a pitch of 45 degrees meets the ground exactly at the origin,
        // which is the ground position the tests start from.
        object->GetTransform().SetPositionAndRotation({0, 20, -20}, Quaternion::Euler(45, 0, 0));
        object->AddComponent<Camera>();
        Cam = object->AddComponent<IslandCamera>();
        Step();
    }

    // Counts sounds that are playing at this moment, so it has to be asked soon after the change
    // that starts them.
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
    Cam->Set_CameraZoom(1.5f);
    // The zoom is kept at 1.5, but the distance does not fall below 20.
    EXPECT_FLOAT_EQ(Cam->_CameraZoom(), 1.5f) << "stored unchanged";
    EXPECT_FLOAT_EQ(Cam->Distance(), 20);
}

TEST_F(IslandCameraTest, AZoomBetweenTheBandsRelaxesTowardTheLastPinchWithOneSound) {
    Cam->Set_CameraZoom(0.5f);
    // A single step is enough to leave the rest state; the remaining steps bring the zoom from 0.5
    // up to the island's rest zoom of 0.9.
    Relax(1);
    EXPECT_EQ(Cam->State(), CamState::Transition);
    Relax(200);
    EXPECT_EQ(Cam->State(), CamState::Island);
    EXPECT_NEAR(Cam->_CameraZoom(), 0.9f, 1e-3f);
    EXPECT_LE(Cam->_CameraZoom(), 0.9f) << "it approaches from the inner side";
    // One frame lets the sound start before it is counted. Two hundred relaxing steps must still
    // give a single whoosh.
    Step();
    EXPECT_EQ(Whooshes(), 1);
}

TEST_F(IslandCameraTest, AZoomOutsideTheRestBandsStaysWhereItIs) {
    // 0.95 and 1 lie beyond the island's rest zoom of 0.9, and 0.05 and 0 beyond the archipelago's
    // 0.1, so there is nothing to relax. The order matters: the state checked after the loop
    // belongs to the last value, 0.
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
    // The zoom comes down from 0.2 and must not overshoot the rest zoom.
    EXPECT_GE(Cam->_CameraZoom(), 0.1f);
}

TEST_F(IslandCameraTest, ZoomArgumentsKeepTheZoomOrMeanThePreferredOne) {
    Cam->Set_CameraZoom(0.3f);
    // A negative argument keeps the current zoom, and exactly 1 stands for the preferred island
    // zoom. Just below 1 the argument is taken literally.
    EXPECT_FLOAT_EQ(Cam->GetZoom(-1), 0.3f);
    EXPECT_FLOAT_EQ(Cam->GetZoom(1), Cam->PreferredIslandZoom());
    EXPECT_FLOAT_EQ(Cam->GetZoom(0.999f), 0.999f);
}

// One move and its expected duration. ZoomArgument follows the rules of GetZoom, so -1 keeps
// StartZoom.
struct MoveCase {
    float StartZoom;
    float ZoomArgument;
    float Distance;
    float TimeFactor;
    float Seconds;
};

TEST_F(IslandCameraTest, AMoveTakesLongerCloseToTheGround) {
    // Divided by its time factor, the first move takes 1.125 seconds for 50 units and the second 1
    // second for 20, so the one close to the ground is slower per unit.
    for (const MoveCase& move : {MoveCase{0, 1, 50, 2, 2.25f}, MoveCase{1, -1, 20, 0.5f, 0.5f}}) {
        Cam->Set_CameraZoom(move.StartZoom);
        Cam->MoveCameraToPosition(Cam->GroundPos() + Vector3(move.Distance, 0, 0), move.ZoomArgument, move.TimeFactor);
        ASSERT_TRUE(Cam->TransitionJob);
        EXPECT_NEAR(Cam->TransitionJob->DurationInSec(), move.Seconds, 1e-4f);
    }
}

TEST_F(IslandCameraTest, AMoveWithoutDurationEndsInItsFirstUpdate) {
    for (const float timeFactor : {0.0f, -1.0f}) {
        int finished = 0;
        Cam->Set_CameraZoom(0);
        Cam->MoveCameraToPosition({10, 0, 10}, 0.5f, timeFactor, [&finished] { ++finished; });
        // The reference points into the job held by the camera, so it must not be used after
        // another move has replaced that job.
        IslandCamera::IslandCameraTransitionJob& job = *Cam->TransitionJob;
        job.UpdateTransitionTime();
        // With no duration to divide by, progress must still reach the end at once, so that zoom
        // and position are already those of the target.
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
    // Taken after the second call, because that call replaces the job of the first.
    IslandCamera::IslandCameraTransitionJob& job = *Cam->TransitionJob;
    // The loop plays the part of the camera's idle update; Step lets time pass so that the job can
    // progress.
    while (!job.TryFinish()) {
        job.UpdateTransitionTime();
        Step();
    }
    EXPECT_EQ(first, 0);
    EXPECT_THAT(job.GroundPosition(), IsWithin(1e-3f, Vector3(0, 0, 10)));
}

TEST_F(IslandCameraTest, TheScreenPointIsFoundWithoutMovingTheCamera) {
    const Vector3 before = Cam->GetTransform().Position();
    const Vector2 centre(static_cast<float>(Cam->Camera()->PixelWidth()) / 2,
                         static_cast<float>(Cam->Camera()->PixelHeight()) / 2);
    // Asks which ground point the screen centre would show if the camera looked at (5, 0, 5) with
    // zoom 1. That must be the same point, and the camera has to be back in its place afterwards.
    const Vector3 point = Cam->ScreenToWorldCoordinates({5, 0, 5}, centre, 1);
    EXPECT_THAT(point, IsWithin(0.05f, Vector3(5, 0, 5)));
    EXPECT_THAT(Cam->GetTransform().Position(), IsWithin(1e-4f, before));
}

} // namespace
} // namespace Vantreel
