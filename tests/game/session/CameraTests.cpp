/*
 * Moves the game camera through its modes and checks where the centre of the view meets the floor,
 * how high the camera stands and how fast time runs. One fixture has the bare rig with a movable
 * target, the other a real fight. A test requests a mode or feeds in touches and gestures, then
 * steps time, since the camera eases towards its goal and several modes hand control back by
 * themselves.
 */
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "framework/content/ContentManager.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"
#include "game/level/LevelData.h"
#include "game/level/LevelInstance.h"
#include "game/session/CameraCenterAndZoom.h"
#include "game/session/CameraMove.h"
#include "game/session/CameraPinch.h"
#include "game/session/CameraShakeManager.h"
#include "game/session/ClearScreen.h"
#include "game/session/InputController.h"
#include "support/ActionLevelTest.h"
#include "support/MathMatchers.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "support/TestLevel.h"

namespace Vantreel {
namespace {

using Mode = CameraMove::E_MoveMode;

/// The game's camera rig over an endless floor.
class GameCameraTest : public MenuTest {
protected:
    // The members below are built before this body runs, so the step lets the placed rig start up
    // before a test reads its position.
    GameCameraTest() { Step(); }

    // The floor point in the middle of the view, which is what the camera looks at. A view that
    // misses the floor has no value and fails here.
    static Vector3 LookAt() { return InputController::GetFloorPointFromViewportPoint({0.5f, 0.5f}).value(); }
    Vector3 Position() const { return Mover->GetTransform().Position(); }

    // Must stay declared ahead of Mover, which is looked up through the main camera that this rig
    // brings. Members are initialised in the order of their declaration.
    Ref<SceneObject> Rig = Place("Assets/Prefabs/Level/CameraRig.prefab");
    Ref<CameraMove> Mover = CameraMove::OfMainCamera();
    Ref<Transform> Target = SceneObject::Create("Target")->GetTransform();
};

TEST_F(GameCameraTest, FollowsOnlyOnceTheTargetLeavesTheDeadZoneAndThenAllTheWay) {
    Mover->SetCameraMoveMode(Mode::FollowTarget, Target);
    // The edge of the dead zone lies between 1.5 and 2.5: the first distance moves nothing, the
    // second starts the camera. It then goes on to the target instead of stopping once the target
    // is back inside the zone.
    Target->SetPosition({1.5f, 0, 0});
    StepSeconds(1);
    EXPECT_THAT(LookAt(), IsAt(0, 0, 0));

    Target->SetPosition({2.5f, 0, 0});
    Step(3);
    EXPECT_LT(LookAt().x, 0.1f) << "it eases in";
    StepSeconds(3);
    EXPECT_THAT(LookAt(), IsWithin(0.1f, Target->Position()));
}

TEST_F(GameCameraTest, TheLookAtPointStaysInsideTheLevelsCameraAreaWidenedOnAPhone) {
    const TestLevel level({"#####", "#1.G#", "#####"});
    level->LvlData->CameraBoundsStarts.at(0) = {0, 0, 0};
    level->LvlData->CameraBoundsEnds.at(0) = {20, 0, 20};
    Mover->SetCameraMoveMode(Mode::FollowTarget, Target);
    Target->SetPosition({8, 0, 12});
    StepSeconds(4);
    EXPECT_THAT(LookAt(), IsWithin(0.1f, Target->Position()));

    Target->SetPosition({100, 0, -100});
    StepSeconds(4);
    // The area runs from 0 to 20, so its centre is 10 and its half size 10. On a phone that half
    // size grows by 1 / 0.75 - 0.1, about 1.233, so the target at (100, -100) is held at about x =
    // 22.3 and z = -2.3.
    const float phoneHalfSize = 10 * (1 / 0.75f - 0.1f);
    EXPECT_THAT(LookAt(), IsWithin(0.1f, Vector3(10 + phoneHalfSize, 0, 10 - phoneHalfSize)));
}

TEST_F(GameCameraTest, AJumpOntoTheTargetKeepsTheHeight) {
    const float height = Position().y;
    Target->SetPosition({10, 0, -4});
    Mover->SetCameraMoveMode(Mode::FollowTarget, Target, true, true);
    // Checked without a step in between, so the jump has to be complete when the call returns.
    EXPECT_THAT(LookAt(), IsAt(10, 0, -4));
    EXPECT_FLOAT_EQ(Position().y, height);
    EXPECT_NEAR(Mover->CameraDistance(), 0.75f * 30, 0.1f) << "a phone stands closer";
}

TEST_F(GameCameraTest, TheViewMovesAgainstADraggingFinger) {
    Mover->SetCameraMoveMode(Mode::DragView);
    TestFinger::Drag({600, 400}, {800, 400});
    StepSeconds(2);
    // The finger travels 200 pixels to the right, so the look-at point goes the same way to the
    // left, scaled by the drag factor.
    EXPECT_THAT(LookAt(), IsWithin(0.7f, Vector3(-200 * Mover->DragFingerDistanceFactor, 0, 0)));
}

TEST_F(GameCameraTest, TrapInfoZoomsInTakesNoRequestsAndReturns) {
    const Vector3 start = Position();
    Mover->SetCameraMoveMode(Mode::TrapInfoMode, Target);
    // This request comes while the trap info is open and must be dropped; SnapBackAfterTrapInfo is
    // the way out used below.
    Mover->SetCameraMoveMode(Mode::None);
    StepSeconds(2);
    EXPECT_EQ(Mover->MoveMode(), Mode::TrapInfoMode);
    EXPECT_NEAR(Position().y, start.y - 2 * Mover->PinchZoomIn, 0.1f);
    // The middle of the viewport is 0.5, so a value below 0.4 puts the target clearly left of it.
    EXPECT_LT(Camera::Main()->WorldToViewportPoint(Target->Position()).x, 0.4f) << "it makes room for the panel";

    Mover->SnapBackAfterTrapInfo();
    ASSERT_TRUE(StepUntil([&] { return Mover->MoveMode() == Mode::DragView; }));
    EXPECT_THAT(Position(), IsWithin(1e-3f, start));
}

TEST_F(GameCameraTest, ALookAtCorrectionMovesOnlyForATargetLowOnTheScreen) {
    // At z = 5 the target is above the middle of the view, so the mode ends within a step and
    // nothing moves. At z = -8 it is below, and the camera follows it down the floor.
    Target->SetPosition({0, 0, 5});
    Mover->SetCameraMoveMode(Mode::CorrectTargetLookAt, Target, true);
    Step();
    EXPECT_EQ(Mover->MoveMode(), Mode::DragView);
    EXPECT_THAT(LookAt(), IsAt(0, 0, 0));

    Target->SetPosition({0, 0, -8});
    Mover->SetCameraMoveMode(Mode::CorrectTargetLookAt, Target, true);
    ASSERT_TRUE(StepUntil([&] { return Mover->MoveMode() == Mode::DragView; }));
    EXPECT_LT(LookAt().z, -6);
}

TEST_F(GameCameraTest, ACinematicComesHalfwayAndGoesBack) {
    const Vector3 start = Position();
    Target->SetPosition({6, 0, 2});
    Mover->SetCameraMoveMode(Mode::CinematicTransitionIn, Target);
    StepSeconds(5);
    EXPECT_NEAR(Position().y, start.y / 2, 0.35f);
    EXPECT_THAT(LookAt(), IsWithin(0.5f, Target->Position()));

    // Going out names no target: the camera returns to the place where the transition in began.
    Mover->SetCameraMoveMode(Mode::CinematicTransitionOut);
    ASSERT_TRUE(StepUntil([&] { return Mover->MoveMode() == Mode::DragView; }));
    EXPECT_THAT(Position(), IsWithin(1e-3f, start));
}

TEST_F(GameCameraTest, ACinematicWithoutATargetStaysWhereItIs) {
    const Vector3 start = Position();
    Mover->SetCameraMoveMode(Mode::CinematicTransitionIn);
    StepSeconds(1);
    EXPECT_THAT(Position(), IsWithin(1e-3f, start));
    // Without a target nothing moves, yet the mode does not end by itself.
    EXPECT_EQ(Mover->MoveMode(), Mode::CinematicTransitionIn);
}

TEST_F(GameCameraTest, TheRubberBandSlowsTimeAndLetsGoEvenWithoutAPlayer) {
    Place("Assets/Prefabs/Level/Input.prefab");
    Mover->SetCameraMoveMode(Mode::FollowTarget, Target);
    InputFeed::TouchDown({100, 300}, 0);
    // Two fingers 200 pixels apart move side by side. Their distance stays the same, so the
    // gesture is a drag by two fingers and not a pinch.
    InputFeed::TouchDown({100, 500}, 1);
    for (float x = 100; x < 1200; x += 20) {
        InputFeed::TouchMove({x, 300}, 0);
        InputFeed::TouchMove({x, 500}, 1);
        Step();
    }
    EXPECT_EQ(Mover->MoveMode(), Mode::RubberbandView);
    EXPECT_FALSE(InputController::Instance()->IsInputActive());
    EXPECT_GT(LookAt().x, 8);
    // The pull is far longer than the band allows, so the view must stop short of the maximum
    // distance.
    EXPECT_LT(LookAt().x, Mover->RubberbandMaxDistance);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);

    InputFeed::TouchUp({1200, 300}, 0);
    Step(2);
    EXPECT_EQ(Mover->MoveMode(), Mode::RubberbandView) << "one finger still holds it";
    InputFeed::TouchUp({1200, 500}, 1);
    Step(2);
    EXPECT_EQ(Mover->MoveMode(), Mode::FollowTarget);
    EXPECT_TRUE(InputController::Instance()->IsInputActive());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(GameCameraTest, ACurvePinchStaysOnItsCurveAndHandsTheCameraBack) {
    // Inactive while the component is added, so that its curve and default zoom are set before it
    // starts up.
    Rig->SetActive(false);
    const auto pinch = Mover->GetSceneObject().AddComponent<CameraPinch>();
    pinch->AnimCurve = AnimationCurve::Linear(5, 6, 20, 24);
    pinch->DefaultZoomX = 10;
    Rig->SetActive(true);
    pinch->InitCameraPosition(Vector3::Zero);
    // The line from (5, 6) to (20, 24) rises 1.2 per unit, so at the default zoom of 10 the height
    // is 6 + 5 × 1.2 = 12.
    EXPECT_THAT(Position(), IsAt(0, 12, -10));

    const auto gesture = MakeShared<PinchGesture>();
    gesture->State = EGestureState::Started;
    // Far more than the curve is long, so the zoom must stop at its end, where the height is 24.
    gesture->Delta = -1e5f;
    pinch->OnPinch(gesture);
    Step();
    // CameraMove is switched off while the pinch has the camera and comes back on when the pinch
    // is done.
    EXPECT_FALSE(Mover->Enabled());
    ASSERT_TRUE(StepUntil([&] { return Mover->Enabled(); }));
    Step();
    EXPECT_NEAR(Position().y, 24, 0.2f) << "the close-up beside it must not take the camera";
}

TEST_F(GameCameraTest, ACloseUpGoesOnToThePlayersLastPlaceWhenItIsGoneAndThenReturns) {
    const Vector3 start = Position();
    // Kept inactive, as only its place and height matter here.
    const Ref<SceneObject> body = SceneObject::Create("Player");
    body->SetActive(false);
    const Ref<Actor> player = body->AddComponent<Actor>();
    // A config of its own, so setting the height below changes no shared asset.
    player->SetConfig(DataAsset::Create<ActorConfig>());
    player->Config()->Height = 0;
    player->GetTransform().SetPosition({6, 0, 4});
    Actor::Player = player;
    CameraCenterAndZoom::Instance->Activate(true, 0.5f);
    Step(5);
    // The player goes while the close-up is active, so the camera must carry on towards the last
    // place it knew.
    Destroy(body);
    StepSeconds(1);
    EXPECT_THAT(LookAt(), IsWithin(0.01f, Vector3(6, 0, 4)));
    EXPECT_FALSE(Mover->Enabled());

    CameraCenterAndZoom::Instance->Deactivate();
    ASSERT_TRUE(StepUntil([&] { return Mover->Enabled(); }));
    EXPECT_THAT(Position(), IsWithin(0.01f, start));
}

TEST_F(GameCameraTest, AShakeMovesTheRigForItsDurationInGameTime) {
    const Transform& rig = Rig->GetTransform();
    CameraShakeManager::Play({}, {2, 2, 1}, 14, 0);
    CameraShakeManager::Play({}, {100, 0, 0}, {2, 2, 1}, 14, 1);
    Step(3);
    EXPECT_THAT(rig.Position(), IsAt(0, 0, 0)) << "one has no duration, and the other is too far away";

    CameraShakeManager::Play({}, {2, 2, 1}, 14, 0.2f);
    Step(2);
    EXPECT_NE(rig.Position(), Vector3::Zero);
    // The strength (2, 2, 1) has a length of √(4 + 4 + 1) = 3, which bounds the movement.
    EXPECT_LE(rig.Position().Magnitude(), 3);
    StepSeconds(0.3f);
    // The rig must be back at its origin exactly, so that repeated shakes do not make it drift.
    EXPECT_THAT(rig.Position(), IsAt(0, 0, 0));
}

TEST_F(GameCameraTest, TheClearingCameraStandsInWhileThereIsNoMainCamera) {
    const Ref<Camera> fallBack = ClearScreen::Instance()->GetCamera();
    Step();
    EXPECT_FALSE(fallBack->Enabled());
    Camera::Main()->SetEnabled(false);
    // The clearing camera looks for a main camera while stepping, so the change shows after the
    // next step.
    Step();
    EXPECT_TRUE(fallBack->Enabled());
}

class FightCameraTest : public ActionLevelTest {};

TEST_F(FightCameraTest, APinchSinksTheCameraDownItsViewInSlowMotionAndReturnsToFollowingEvenWithoutAPlayer) {
    StartFight();
    const Ref<CameraMove> mover = CameraMove::OfMainCamera();
    ASSERT_EQ(mover->MoveMode(), Mode::FollowTarget);
    const Vector3 start = mover->GetTransform().Position();
    const auto pinch = MakeShared<PinchGesture>();
    pinch->State = EGestureState::Started;
    pinch->Delta = 300;
    mover->OnPinch(pinch);
    // OnPinch is called for the start and the end alone. In between, the shared gesture object is
    // changed in place, and the zoom has to hold for 150 steps without more finger movement.
    pinch->State = EGestureState::InProgress;
    pinch->Delta = 0;
    Step(150);
    EXPECT_EQ(mover->MoveMode(), Mode::PinchZoom);
    EXPECT_NEAR(mover->GetTransform().Position().y, start.y - mover->PinchZoomIn, 0.3f);
    EXPECT_LT(Time::TimeScale(), 0.2f);

    // With the player gone before the pinch ends, the way back has to come from the place where
    // the pinch began.
    Actor::Player = nullptr;
    pinch->State = EGestureState::Ended;
    mover->OnPinch(pinch);
    ASSERT_TRUE(StepUntil([mover] { return mover->MoveMode() == Mode::FollowTarget; }));
    EXPECT_THAT(mover->GetTransform().Position(), IsWithin(1e-3f, start));
    EXPECT_TRUE(InputController::Instance()->IsInputActive());
    // The mode changes back first; normal time is checked one step later.
    Step();
    EXPECT_EQ(Time::TimeScale(), 1);
}

} // namespace
} // namespace Vantreel
