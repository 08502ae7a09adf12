/*
 * Drives the camera steps of a tutorial script against the placed camera rig and checks which move
 * mode the camera is left in and where the moved ship ends up. Each test adds steps to a script,
 * starts it and then advances frames, and it reads the end of a step from the script no longer
 * running. The ship tests also compare the ship's place and heading with the keys of its path.
 */
#include "engine/math/Math.h"
#include "game/session/CameraMove.h"
#include "support/MenuTest.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/camera/TutorialMoveCamera.h"
#include "tutorial/steps/camera/TutorialMoveCameraToShip.h"

namespace Vantreel {
namespace {

using Mode = CameraMove::E_MoveMode;

/// The game's camera rig over an endless floor.
class TutorialCameraStepTest : public MenuTest {
protected:
    // Runs after the members below are initialised, so the rig has already had one frame when a
    // test body begins.
    TutorialCameraStepTest() { Step(); }

    static Ref<Transform> Key(Vector3 position, float yaw) {
        const Ref<Transform> key = SceneObject::Create("Key")->GetTransform();
        key->SetPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
        return key;
    }

    // Must stay above Mover: members initialise in this order, so the rig is placed before the
    // main camera's mover is looked up.
    Ref<SceneObject> Rig = Place("Assets/Prefabs/Level/CameraRig.prefab");
    Ref<CameraMove> Mover = CameraMove::OfMainCamera();
    TutorialScript Script{"Cutscene"};
};

TEST_F(TutorialCameraStepTest, TheCameraIsSteeredToItsTargetAndTheStepEndsOnArrival) {
    const auto target = SceneObject::Create("Well");
    target->GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    Script.Add<TutorialMoveCamera>("Look")->TargetActor = target;
    Script.Start();
    Step(2);
    EXPECT_EQ(Mover->MoveMode(), Mode::Tutorial);
    EXPECT_TRUE(Script.IsRunning());
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }));
    // The bound applies to the squared length, so the camera may still be about 0.71 away, the
    // root of 0.5.
    EXPECT_LT(Mover->GetDistanceVector().SqrMagnitude(), 0.5f);
}

TEST_F(TutorialCameraStepTest, APointOfInterestStepWaitsForAHintToNameOne) {
    const auto look = Script.Add<TutorialMoveCamera>("Look");
    // The field is reached by its name, so a rename in the step has to be repeated in this string.
    AuthoredField<TutorialMoveCamera::TutorialCameraMoveType>(*look, "_MoveType") =
        TutorialMoveCamera::TutorialCameraMoveType::PointOfInterest;
    Script.Start();
    StepSeconds(2);
    EXPECT_TRUE(Script.IsRunning());
    EXPECT_NE(Mover->MoveMode(), Mode::Tutorial);

    const auto trap = SceneObject::Create("Destroyed trap");
    trap->GetTransform().SetPosition({-6.0f, 0.0f, 0.0f});
    // The point is named through a static call, without reference to a step. The waiting step
    // picks it up as its own TargetActor, as the last check shows.
    TutorialMoveCamera::SetPOI(trap);
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }));
    EXPECT_EQ(look->TargetActor, trap);
}

TEST_F(TutorialCameraStepTest, HandingTheCameraBackWithoutTheHeroLeavesItFreeToDrag) {
    const auto back = Script.Add<TutorialMoveCamera>("Back");
    back->Deactivate = true;
    back->DoNotMoveBackToPlayer = true;
    Script.Start();
    Step(2);
    EXPECT_FALSE(Script.IsRunning());
    EXPECT_EQ(Mover->MoveMode(), Mode::DragView);
}

TEST_F(TutorialCameraStepTest, TheShipFliesItsPathTurningTheShortWayAcrossNorth) {
    const Ref<Transform> ship = SceneObject::Create("Ship")->GetTransform();
    const auto fly = Script.Add<TutorialMoveCameraToShip>("Fly");
    fly->Ship = ship;
    fly->SpeedMove = 4.0f;
    fly->SpeedRotate = 30.0f;
    // Both turns are 20 degrees the short way, 340 to 0 and 0 to 20. Read as degrees per second, a
    // speed of 30 needs under a second for each, while the long way from 340 to 0 would need about
    // 11 and overrun the limit of 5.
    fly->ShipKeyTransforms = {Key({0, 0, 0}, 340.0f), Key({0, 0, 4}, 0.0f), Key({4, 0, 4}, 20.0f)};
    Script.Start();
    Step(2);
    EXPECT_EQ(Mover->MoveMode(), Mode::Tutorial);

    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }, 5.0f)) << "a heading of 359.99 reaches 0";
    EXPECT_LT((ship->Position() - Vector3(4, 0, 4)).Magnitude(), 0.1f);
    EXPECT_LT(std::abs(Math::DeltaAngle(ship->Rotation().EulerAngles().y, 20.0f)), 1.0f);
    EXPECT_EQ(Mover->MoveMode(), Mode::DragView) << "the camera is free again";
}

TEST_F(TutorialCameraStepTest, AHeadingCountsAsReachedWithinADegreeTheShortWayRound) {
    // From 359.9 to 0.4 is a turn of 0.5 and from 0.5 to 359.6 one of 0.9, although the plain
    // differences are above 359. A turn of exactly 1 degree, 10 to 11, no longer counts as
    // reached.
    const struct {
        float From;
        float To;
        bool Reached;
    } cases[] = {{359.9f, 0.4f, true}, {0.5f, 359.6f, true}, {10.0f, 10.9f, true}, {10.0f, 11.0f, false}};
    for (const auto& [from, to, reached] : cases) {
        SCOPED_TRACE(Format("{0} to {1}", from, to));
        const TutorialScript script("Turn");
        const auto fly = script.Add<TutorialMoveCameraToShip>("Fly");
        fly->Ship = SceneObject::Create("Ship")->GetTransform();
        // The ship cannot turn, so only the comparison decides.
        fly->SpeedRotate = 0.0f;
        // Both keys share one position, so no distance is left to fly that could keep the script
        // running.
        fly->ShipKeyTransforms = {Key({0, 0, 0}, from), Key({0, 0, 0}, to)};
        script.Start();
        StepSeconds(1);
        EXPECT_EQ(!script.IsRunning(), reached);
    }
}

TEST_F(TutorialCameraStepTest, AShipWithoutAPathEndsAtOnceAndOneWithAKeyInItsFirstFlightStep) {
    const Ref<Transform> ship = SceneObject::Create("Ship")->GetTransform();
    const auto idle = Script.Add<TutorialMoveCameraToShip>("No path");
    idle->Ship = ship;
    const auto hop = Script.Add<TutorialMoveCameraToShip>("One key");
    hop->Ship = ship;
    // A single key leaves no stretch to fly, so the ship is put right on it, which is why its
    // position can be compared exactly below.
    hop->ShipKeyTransforms = {Key({3, 0, 3}, 90.0f)};
    const Mode before = Mover->MoveMode();
    Script.Start();
    Step();
    EXPECT_EQ(Mover->MoveMode(), before) << "nothing was moved for the ship without a path";
    Step(2);
    EXPECT_FALSE(Script.IsRunning());
    EXPECT_EQ(ship->Position(), Vector3(3, 0, 3));
    EXPECT_EQ(Mover->MoveMode(), Mode::DragView);
}

} // namespace
} // namespace Vantreel
