/*
 * Drives the input controller with finger touches or simulated gestures and checks what a reader
 * in the scene sees of them frame by frame. The reader appends to a log, and TakeGestures lets
 * half a second pass before it hands the log over and empties it, so each check covers only what
 * came since the last one. Tests that switch to the new controls change a static flag, which the
 * fixture's destructor puts back.
 */
#include "game/session/InputController.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "game/EngineLayers.h"
#include "support/MathMatchers.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"

namespace Vantreel {
namespace {

using testing::Each;
using testing::ElementsAre;
using enum InputController::EInputGestures;

/// Notes every frame's gesture, as the game's readers see it.
class InputReader final : public SceneBehaviour {
    REFLECTED(InputReader, SceneBehaviour);

public:
    std::vector<InputController::EInputGestures> Gestures;

private:
    void WhenUpdated() override {
        // Idle frames are left out, so a log can be compared with a bare list of gestures. A
        // gesture that lasts several frames is noted once for each of them.
        if (const auto gesture = InputController::CurrentInput().InputGesture; gesture != None) {
            Gestures.push_back(gesture);
        }
    }
};

REFLECT(InputReader, type) {}

class InputControllerTest : public MenuTest {
protected:
    InputControllerTest() {
        Place("Assets/Prefabs/Level/CameraRig.prefab");
        Place("Assets/Prefabs/Level/Input.prefab");
        Step();
        InputController::Instance()->SetDragMinimumDistance(50);
    }

    // The scheme is a process-wide switch, which the feature toggles set in the game.
    ~InputControllerTest() override { InputController::UseNewControls = false; }

    static Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); }

    static Ref<Transform> PlaceBox(int layer, Vector3 position) {
        const Ref<SceneObject> box = SceneObject::Create("Box");
        box->SetLayer(layer);
        box->GetTransform().SetPosition(position);
        box->AddComponent<BoxCollider>();
        return box->GetTransform();
    }

    std::vector<InputController::EInputGestures> TakeGestures() {
        StepSeconds(0.5f);
        return std::exchange(Log->Gestures, {});
    }

    // Default member initialisers run before the constructor's body, so the reader exists before
    // the camera and input prefabs are placed.
    Ref<InputReader> Log = Make<InputReader>();
};

TEST_F(InputControllerTest, ATapLastsOneFrameAndItsPointStays) {
    TestFinger::Tap(OnScreen({3, 0, 2}));
    EXPECT_THAT(TakeGestures(), ElementsAre(Tap));
    EXPECT_THAT(InputController::CurrentInput().FloorPoint, IsAt(3, 0, 2));
    EXPECT_FALSE(InputController::CurrentInput().InputIsTouched);

    TestFinger::Tap({600, 400});
    TestFinger::Tap({600, 400});
    EXPECT_THAT(TakeGestures(), ElementsAre(Tap, DoubleTap));
}

TEST_F(InputControllerTest, AFastStrokeIsASwipeWithItsDirectionOnTheFloor) {
    TestFinger::Drag(OnScreen({-4, 0, 0}), OnScreen({4, 0, 0}), 4);
    EXPECT_THAT(TakeGestures(), ElementsAre(Drag, Swipe));
    // The stroke runs from x = -4 to x = 4 at the same depth, so its direction at length one is
    // (8, 0, 0) / 8 = (1, 0, 0).
    EXPECT_THAT(InputController::CurrentInput().InputDirection, IsAt(1, 0, 0));
}

TEST_F(InputControllerTest, TheObjectUnderTheFingerIsChosenByLayerNotByDistance) {
    const Vector2 point = OnScreen({});
    const Vector3 towardsCamera = -Camera::Main()->GetTransform().Forward();
    const std::array layers{EngineLayers::Tapable, EngineLayers::UIWorldOverlay, EngineLayers::Buildable,
                            EngineLayers::BuildableOverlay};
    float distance = 10;
    for (const int layer : layers) {
        // The boxes stand 8, 6, 4 and 2 from the origin towards the camera, and the loop removes
        // none. Each new box is thus farther from the camera than those before it and must still
        // be chosen, which a pick by distance would get wrong.
        const Ref<Transform> box = PlaceBox(layer, towardsCamera * (distance -= 2));
        for (const bool newControls : {false, true}) {
            InputController::UseNewControls = newControls;
            TestFinger::Tap(point);
            TakeGestures();
            EXPECT_EQ(InputController::CurrentInput().InputObject, box) << layer << " " << newControls;
        }
    }
}

TEST_F(InputControllerTest, OfTheGesturesOfOneFrameOnlyTheHighestIsSeenAndOnlyInTheNextFrame) {
    InputController& input = *InputController::Instance();
    const auto tap = MakeShared<TapGesture>();
    tap->Position = tap->StartPosition = OnScreen({1, 0, 1});
    const auto drag = MakeShared<DragGesture>();
    drag->Position = drag->StartPosition = OnScreen({-2, 0, 3});
    drag->State = EGestureState::Started;

    // The drag is put between the two taps on purpose: neither the first nor the last gesture of
    // the frame may win, only the highest.
    input.SimulateInput(Tap, tap, EGestureState::Ended);
    input.SimulateInput(Drag, drag, EGestureState::Started);
    input.SimulateInput(DoubleTap, tap, EGestureState::Ended);
    EXPECT_EQ(InputController::CurrentInput().InputGesture, None) << "the frame's readers have had their input";
    EXPECT_THAT(TakeGestures(), ElementsAre(Drag));
    EXPECT_THAT(InputController::CurrentInput().FloorPoint, IsAt(-2, 0, 3));
    EXPECT_FALSE(InputController::CurrentInput().InputIsTouched);
}

TEST_F(InputControllerTest, ATapOnTheUINeverReachesTheWorld) {
    const auto menu = Author(R"({"$extends": "./Menu.prefab", "/Button": {"$extends": "./Button.prefab"}})");
    Step();
    for (const bool newControls : {false, true}) {
        InputController::UseNewControls = newControls;
        TestFinger::Tap(Part(menu, "Button"));
        EXPECT_THAT(TakeGestures(), ElementsAre(UITap)) << newControls;
    }
}

TEST_F(InputControllerTest, UnderTheNewControlsOnlyAShortStillTouchIsATap) {
    InputController::UseNewControls = true;
    TestFinger::Press(OnScreen({2, 0, 1}));
    EXPECT_TRUE(InputController::CurrentInput().DragJustStarted());
    StepSeconds(0.3f);
    TestFinger::Lift();
    EXPECT_THAT(TakeGestures(), ElementsAre(Drag, Tap));
    EXPECT_THAT(InputController::CurrentInput().InputPoint, IsAt(2, 0, 1));

    TestFinger::Press({600, 400});
    // A touch held for 0.3 seconds still counted as a tap above. At 0.6 seconds the lift must add
    // nothing to the drag that the press began.
    StepSeconds(0.6f);
    TestFinger::Lift();
    EXPECT_THAT(TakeGestures(), ElementsAre(Drag));

    TestFinger::Drag({400, 400}, {700, 400}, 30);
    const auto dragged = TakeGestures();
    EXPECT_THAT(dragged, Each(Drag));
    // Each also accepts an empty list, so the count is what proves that the drag was seen, frame
    // after frame, along its 300 pixels.
    EXPECT_GT(dragged.size(), 20u);
}

TEST_F(InputControllerTest, SwitchedOffItYieldsNoGestureButStillTellsOfTouches) {
    int touches = 0;
    InputController::Instance()->AddListener([&touches] { ++touches; });
    InputController::Instance()->SwitchInputActivation(false);
    TestFinger::Tap({600, 400});
    // Deactivation holds back the gestures only; the listener added above must still be called.
    EXPECT_THAT(TakeGestures(), ElementsAre());
    EXPECT_GT(touches, 0);
}

TEST_F(InputControllerTest, ASimulatedGestureMustBeOfItsKind) {
    InputController& input = *InputController::Instance();
    input.SimulateInput(Swipe, MakeShared<TapGesture>(), EGestureState::Ended);
    ExpectError("Tried to simulate swipe but provided gesture is not a swipe gesture!");
    // A delayed tap may carry a plain tap gesture and reaches readers as Tap. That the log holds
    // this one entry also shows that the refused swipe left nothing behind.
    input.SimulateInput(DelayedTap, MakeShared<TapGesture>(), EGestureState::Ended);
    EXPECT_THAT(TakeGestures(), ElementsAre(Tap));
}

} // namespace
} // namespace Vantreel
