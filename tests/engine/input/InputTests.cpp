/*
 * Feeds made-up touches, keys and text into the input and checks what each frame shows and which
 * gestures come of it. InputFeed only queues; a frame has to pass before Input or a recognizer
 * sees anything. The gesture tests put recognizers and a log on one object, and the log writes
 * down each gesture as a line of text. Since the frames have a fixed length, a number of frames
 * also stands for a time.
 */
#include "engine/input/Recognizers.h"
#include "engine/text/Format.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Frames of 0.05 seconds, so 10 of them are half a second, which the limits for taps and swipes
// are measured against.
void NextFrames(int count = 1) {
    EngineTest::Step(count, 0.05f);
}

using InputTest = EngineTest;

TEST_F(InputTest, APressAndReleaseFedTogetherShowInTwoFrames) {
    InputFeed::Tap({10, 20});
    InputFeed::PressKey(EKey::Escape);
    InputFeed::TypeText("é");
    // Nothing shows before the next frame, although a whole tap is already queued.
    EXPECT_TRUE(Input::Touches().empty());

    NextFrames();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerDown() && Input::WasKeyPressed(EKey::Escape));
    EXPECT_EQ(Input::TypedText(), "é");
    // A press and its release are spread over two frames, so code that looks once a frame cannot
    // miss either. Typed text lasts for a single frame.
    NextFrames();
    EXPECT_TRUE(Input::WasPointerReleased() && Input::WasKeyReleased(EKey::Escape));
    EXPECT_EQ(Input::TypedText(), "");
    NextFrames();
    EXPECT_FALSE(Input::WasPointerReleased() || Input::WasKeyReleased(EKey::Escape));
    // The pointer stays where it last was after the finger has gone.
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
}

TEST_F(InputTest, MovesWithinAFrameAddUpAndASecondFingerIsNotThePointer) {
    InputFeed::TouchDown({0, 0}, 7);
    NextFrames();
    InputFeed::TouchMove({3, 0}, 7);
    InputFeed::TouchMove({5, 1}, 7);
    InputFeed::TouchDown({90, 90}, 2);
    NextFrames();
    // The steps (3, 0) and (2, 1) within the frame add up to (5, 1).
    EXPECT_EQ(Input::FindTouch(7)->Delta, Vector2(5, 1));
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 1));
    // The first finger's press belongs to the frame before, and the second finger's does not count
    // for the pointer.
    EXPECT_FALSE(Input::WasPointerPressed());
}

/// Writes down the gestures that reach its object.
class GestureLog final : public Component {
    REFLECTED(GestureLog, Component);

public:
    std::vector<std::string> Lines;
    // Keeps the gesture after its handler has returned, so that a test can look at it and change
    // its state.
    Shared<DragGesture> LastDrag;

private:
    void OnTap(const Shared<TapGesture>&) { Lines.push_back("tap"); }
    void OnDoubleTap(const Shared<TapGesture>&) { Lines.push_back("double tap"); }
    void OnSwipe(const Shared<SwipeGesture>& swipe) { Lines.push_back("swipe " + EnumName(swipe->Direction)); }
    void OnPinch(const Shared<PinchGesture>& pinch) { Write("pinch", *pinch, pinch->Delta); }
    void OnTwist(const Shared<TwistGesture>& twist) { Write("twist", *twist, twist->DeltaRotation); }
    void OnDrag(const Shared<DragGesture>& drag) { Write("drag", *drag, drag->DeltaMove.x); }

    void OnTwoFingerDrag(const Shared<DragGesture>& drag) {
        LastDrag = drag;
        Write("two", *drag, drag->DeltaMove.x);
    }

    // Writes kind, state and the change rounded to a whole number, such as "pinch Started 100", so
    // that small errors of floating point do not matter.
    void Write(std::string_view kind, const Gesture& gesture, float change) {
        Lines.push_back(Format("{0} {1} {2}", kind, gesture.State, std::lround(change)));
    }
};

// The class calls none of its handlers itself. They are named here so that a gesture can find
// them, so a new handler has to be added here as well.
REFLECT(GestureLog, type) {
    type.HANDLER(OnTap).HANDLER(OnDoubleTap).HANDLER(OnSwipe).HANDLER(OnPinch).HANDLER(OnTwist);
    type.HANDLER(OnDrag).HANDLER(OnTwoFingerDrag);
}

class GestureTest : public EngineTest {
protected:
    // Two recognizers each for taps and drags, with different demands, share the object, so every
    // test also shows which of them keep silent. The members below exist before this body runs.
    GestureTest() {
        Pad->AddComponent<TapRecognizer>();
        Pad->AddComponent<TapRecognizer>()->RequiredTaps = 2;
        Pad->AddComponent<DragRecognizer>();
        Pad->AddComponent<DragRecognizer>()->RequiredFingerCount = 2;
        Pad->AddComponent<SwipeRecognizer>();
        Pad->AddComponent<PinchRecognizer>();
        Pad->AddComponent<TwistRecognizer>();
    }

    static void PutDownTwoFingers() {
        InputFeed::TouchDown({100, 100}, 0);
        InputFeed::TouchDown({300, 100}, 1);
        NextFrames();
    }

    // Both moves are fed before the frame passes, so the recognizers see the fingers move
    // together.
    static void MoveTwoFingers(Vector2 first, Vector2 second) {
        InputFeed::TouchMove(first, 0);
        InputFeed::TouchMove(second, 1);
        NextFrames();
    }

    // Empties the log as it reads it, so each check sees only what came since the last.
    std::vector<std::string> Heard() { return std::exchange(Recorder->Lines, {}); }

    Ref<SceneObject> Pad = SceneObject::Create("Pad");
    // Needs Pad and therefore has to be declared after it.
    Ref<GestureLog> Recorder = Pad->AddComponent<GestureLog>();
};

// The second tap lies 400 from the first and makes no pair with it, but the third lies 2 from the
// second and does. In the later part the place is the same, but half a second between the taps is
// too long.
TEST_F(GestureTest, TwoTapsAreADoubleTapOnlyWhenCloseInPlaceAndTime) {
    InputFeed::Tap({100, 100});
    InputFeed::Tap({500, 100});
    InputFeed::Tap({502, 100});
    NextFrames(8);
    EXPECT_THAT(Heard(), ElementsAre("tap", "tap", "tap", "double tap"));

    InputFeed::Tap({100, 100});
    NextFrames(10);
    InputFeed::Tap({100, 100});
    NextFrames(10);
    EXPECT_THAT(Heard(), ElementsAre("tap", "tap"));
}

TEST_F(GestureTest, ACanceledTouchAndADisabledRecognizerGiveNoTap) {
    InputFeed::TouchDown({100, 100});
    InputFeed::TouchCancel();
    NextFrames(3);
    InputFeed::Tap({100, 100});
    NextFrames();
    // One frame has shown only the press. The release comes in the next one, when the recognizer
    // for single taps is already off.
    Pad->GetComponent<TapRecognizer>()->SetEnabled(false);
    NextFrames(3);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(GestureTest, AFastStrokeIsADragAndASwipeButASlowOneOnlyADrag) {
    InputFeed::TouchDown({500, 100});
    NextFrames();
    InputFeed::TouchMove({400, 200});
    NextFrames();
    InputFeed::TouchMove({350, 250});
    NextFrames();
    // The finger lifts elsewhere than it last moved to, but the end of a drag reports no further
    // movement. The whole stroke goes from (500, 100) to (200, 400), left and up, as y grows
    // upwards.
    InputFeed::TouchUp({200, 400});
    NextFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("drag Started -100", "drag InProgress -50", "drag Ended 0", "swipe UpperLeft"));

    InputFeed::TouchDown({500, 100});
    // Holding still for 20 frames, a full second, makes the stroke too slow for a swipe, however
    // quick the move that follows.
    NextFrames(20);
    InputFeed::TouchMove({200, 100});
    NextFrames();
    InputFeed::TouchUp({200, 100});
    NextFrames();
    EXPECT_THAT(Heard(), ElementsAre("drag Started -300", "drag Ended 0"));
}

TEST_F(GestureTest, PartingFingersPinchAndTheLastOneToLiftDoesNotTap) {
    PutDownTwoFingers();
    // The fingers part from 200 to 300, a change of 100, and then close to 290, a change of -10.
    MoveTwoFingers({100, 100}, {400, 100});
    MoveTwoFingers({110, 100}, {400, 100});
    InputFeed::TouchUp({400, 100}, 1);
    NextFrames(2);
    // The finger left over has belonged to a pinch, so its lifting must not count as a tap.
    InputFeed::TouchUp({110, 100}, 0);
    NextFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("pinch Started 100", "pinch InProgress -10", "pinch Ended 0"));
}

TEST_F(GestureTest, TurningFingersTwist) {
    PutDownTwoFingers();
    // The line between the fingers turns from (200, 0) to (0, 200), a quarter turn. Its length and
    // its middle stay the same, so neither a pinch nor a drag is heard.
    MoveTwoFingers({200, 0}, {200, 200});
    EXPECT_THAT(Heard(), ElementsAre("twist Started 90"));
}

TEST_F(GestureTest, AHandlerCanProlongATwoFingerDragUntilTheLastFingerLifts) {
    PutDownTwoFingers();
    MoveTwoFingers({200, 100}, {400, 100});
    InputFeed::TouchUp({400, 100}, 1);
    NextFrames();
    EXPECT_TRUE(Input::IsFingerDown(Recorder->LastDrag->FingerIds.at(0)));
    // The lifted finger has just ended the drag. Setting the state back keeps it going with the
    // finger that is left, so it ends a second time when that one lifts.
    Recorder->LastDrag->State = EGestureState::InProgress;
    InputFeed::TouchUp({200, 100}, 0);
    NextFrames(3);
    EXPECT_THAT(Heard(), ElementsAre("two Started 100", "two Ended 0", "two Ended 0"));
}

} // namespace
} // namespace Engine
