/*
 * Gesture handlers write what they learn into _NextInputValue and raise a bit per gesture in
 * _GestureTriggered; ResetInput then publishes both and clears the bits. UseNewControls picks
 * between two paths. Without it, OnTap, OnDrag and OnTouch each handle their own message; with it,
 * OnTouch and OnDrag both end in OnTouchDrag, OnTap does nothing, and a tap is worked out when the
 * finger lifts. Double taps and swipes take the same route either way, and SimulateInput feeds the
 * same handlers.
 */
#include "game/session/InputController.h"

#include "app/config/GlobalConfig.h"
#include "engine/input/Recognizers.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/FrameOrder.h"
#include "engine/text/Strings.h"
#include "framework/signals/Signal.h"
#include "framework/util/DeviceInfo.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/session/CameraMove.h"
#include "game/session/GS_Action.h"
#include "ui/hud/ColliderButton.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

namespace {

/// Square pixels that count as a movement.
constexpr float MovementSqr = 2.0f;
// Used under the new controls only: a still touch released after 0.49 seconds is a tap, one
// released after 0.5 is not.
constexpr float LongestTapSeconds = 0.5f;

bool IsTakenByUI() {
    return UIButtonBase::UIButtonClickedThisFrame() || UIGameUtils::HasGuiFocus();
}

// Without a CameraMove on the main camera this is false, so swipes are not held back.
bool IsPinchZooming() {
    const Ref<CameraMove> cameraMove = CameraMove::OfMainCamera();
    return cameraMove && cameraMove->MoveMode() == CameraMove::E_MoveMode::PinchZoom;
}

/// Logs the complaint about a record of another kind.
template <class Record>
Shared<Record> Expect(const Shared<Gesture>& gesture, std::string_view complaint) {
    // A record of the wrong kind comes back null after the log entry, so callers must test the
    // result.
    const Shared<Record> record = gesture.As<Record>();
    if (!record) {
        Dbg::Error(complaint);
    }
    return record;
}

// Start, position and state are all that is carried over. The other fields keep their defaults,
// among them the ElapsedTime that OnTouchReleased compares with the longest tap.
Shared<DragGesture> AsTouch(const TapGesture& tap, EGestureState state) {
    const auto touch = MakeShared<DragGesture>();
    touch->StartPosition = tap.StartPosition;
    touch->Position = tap.Position;
    touch->State = state;
    return touch;
}

} // namespace

// The frame order decides who sees fresh input: the update publishes the gesture, so a behaviour
// that updates earlier in the frame still reads the previous value.
REFLECT(InputController, type) {
    type.Order(FrameOrder::GameInput);
    type.FIELD(SwipeIPhoneDistance).FIELD(SwipeIPhoneVelocity);
    type.FIELD(DragMinimumDistanceNonActionPhase).FIELD(DragMinimumDistanceActionPhase);
    type.HANDLER(OnTap).HANDLER(OnDoubleTap).HANDLER(OnDrag).HANDLER(OnSwipe).HANDLER(OnTouch);
}

void InputController::WhenCreated() {
    _Instance = this;
    _Config = GlobalConfig::Instance();
}

void InputController::WhenStarted() {
    // A recogniser that asks for two taps becomes the double tap and any other the single tap. If
    // several fit one role, the last one found is kept.
    for (const Ref<TapRecognizer> recognizer : GetComponents<TapRecognizer>()) {
        (recognizer->RequiredTaps == 2 ? _DoubleTapGesture : _TapGesture) = recognizer;
    }
    _DragGesture = GetComponent<DragRecognizer>();
    _SwipeGesture = GetComponent<SwipeRecognizer>();
    // Has to follow the lookups above, because it returns without effect until both tap
    // recognisers are known.
    InitControllerType(InputTypeEnum::Gestures);
    // On an iPad the recogniser keeps the limits it was set up with; other devices get the
    // phone's.
    if (_SwipeGesture && !Strings::Contains(DeviceUtils::DeviceType(), "iPad")) {
        _SwipeGesture->MinDistance = SwipeIPhoneDistance;
        _SwipeGesture->MinVelocity = SwipeIPhoneVelocity;
    }
}

void InputController::WhenDestroyed() {
    // A newer controller may already have taken the place of this one, and its registration must
    // survive.
    if (_Instance.Get() == this) {
        _Instance = nullptr;
    }
    _OnTouchListeners.clear();
}

void InputController::AddListener(Callback<void()> callback) {
    if (std::ranges::count(_OnTouchListeners, callback) == 0) {
        _OnTouchListeners.push_back(std::move(callback));
    }
}

void InputController::RemoveListener(const Callback<void()>& callback) {
    std::erase(_OnTouchListeners, callback);
}

void InputController::NotifyTouchListeners() {
    // A listener may take itself off the list, which moves its successor into its place.
    for (std::size_t i = 0; i < _OnTouchListeners.size();) {
        // A copy, because the call may add or remove listeners and so move or destroy the element
        // in the vector.
        const Callback<void()> listener = _OnTouchListeners[i];
        listener();
        // With A, B and C listed, if A removes itself then B slides into slot 0, differs from A,
        // and is called next without a step. If A stays, the index moves on to 1. The size test
        // covers the last listener removing itself.
        if (i < _OnTouchListeners.size() && _OnTouchListeners[i] == listener) {
            ++i;
        }
    }
}

// Switching on goes to Gestures, even if the type was TapAndDrag before it was switched off.
void InputController::SwitchInputActivation(bool switchOn) {
    InitControllerType(switchOn ? InputTypeEnum::Gestures : InputTypeEnum::None);
}

void InputController::InitControllerType(InputTypeEnum inputType) {
    // An early return leaves _InputType alone too, so IsInputActive keeps its former answer.
    if (!_TapGesture || !_DoubleTapGesture) {
        return;
    }
    _InputType = inputType;
    // Tap and drag stay on for TapAndDrag, while double tap and swipe need Gestures.
    _TapGesture->SetEnabled(inputType != InputTypeEnum::None);
    _DragGesture->SetEnabled(inputType != InputTypeEnum::None);
    _DoubleTapGesture->SetEnabled(inputType == InputTypeEnum::Gestures);
    _SwipeGesture->SetEnabled(inputType == InputTypeEnum::Gestures);
}

void InputController::ResetInput() {
    // No handler writes InputGesture in the next value, so the copy starts at None and stays there
    // if no bit is raised.
    _InputValue = _NextInputValue;
    UIGameUtils::ReleaseGUIReference();
    // Going upwards lets the later value overwrite the earlier: with Tap and Drag both raised, the
    // result is Drag.
    for (std::size_t gesture = 0; gesture < _GestureTriggered.size(); ++gesture) {
        if (_GestureTriggered[gesture]) {
            _InputValue.InputGesture = static_cast<EInputGestures>(gesture);
        }
    }
    _GestureTriggered.reset();
    // A touch has to be reported anew for each frame. Points, target and the moving flags carry
    // over.
    _NextInputValue.InputIsTouched = false;
}

// Passing false takes back a bit raised earlier in the same frame, which OnTouchReleased relies
// on.
void InputController::Flag(EInputGestures gesture, bool raised) {
    _GestureTriggered.set(static_cast<std::size_t>(gesture), raised);
}

void InputController::SimulateInput(EInputGestures gestureType, const Shared<Gesture>& gesture, EGestureState state) {
    switch (gestureType) {
    case EInputGestures::Tap:
    case EInputGestures::DelayedTap:
        if (const auto tap =
                Expect<TapGesture>(gesture, "Tried to simulate tap but provided gesture is not a tap gesture!")) {
            // OnTap ignores everything under the new controls, so the tap goes in as a touch. A
            // DelayedTap takes this route as well and raises no bit of its own.
            UseNewControls ? OnTouch(AsTouch(*tap, state)) : OnTap(tap);
        }
        break;
    case EInputGestures::DoubleTap:
        if (const auto tap = Expect<TapGesture>(
                gesture, "Tried to simulate double tap but provided gesture is not a tap gesture!")) {
            OnDoubleTap(tap);
        }
        break;
    case EInputGestures::Drag:
        if (const auto drag =
                Expect<DragGesture>(gesture, "Tried to simulate drag but provided gesture is not a drag gesture!")) {
            OnDrag(drag);
        }
        break;
    case EInputGestures::Swipe:
        if (const auto swipe =
                Expect<SwipeGesture>(gesture, "Tried to simulate swipe but provided gesture is not a swipe gesture!")) {
            OnSwipe(swipe);
        }
        break;
    // None, Circle, Move and UITap have no record to replay and are ignored.
    default:
        break;
    }
}

void InputController::OnTouch(const Shared<DragGesture>& drag) {
    if (UseNewControls) {
        OnTouchDrag(*drag);
        return;
    }
    // Listeners are called for each message of a touch under way here, whereas the new controls
    // call them only when it starts.
    if (drag->IsUnderWay()) {
        NotifyTouchListeners();
        _NextInputValue.ScreenPoint = drag->Position;
        UpdateFloorPoint(drag->Position);
        GetTargetObject(drag->Position, EPointing::Touch);
    }
    _NextInputValue.InputIsTouched = drag->IsUnderWay();
    // The limit is on the squared length: a move of (1, 1) gives 2 and does not count, (2, 0)
    // gives 4 and does.
    _NextInputValue.InputWasMoving = drag->TotalMove().SqrMagnitude() > MovementSqr;
}

void InputController::OnTap(const Shared<TapGesture>& tap) {
    if (UseNewControls) {
        return;
    }
    _NextInputValue.InputIsTouched = false;
    _NextInputValue.ScreenPoint = tap->Position;
    // A tap on the UI must not reach the world behind it, so the floor point and the world target
    // are not looked up. If no element has focus, the former InputObject stays.
    if (IsTakenByUI()) {
        Flag(EInputGestures::UITap);
        if (const Ref<SceneObject> element = UIGameUtils::GetFocusedGUI()) {
            _NextInputValue.InputObject = element->GetTransform();
        }
        return;
    }
    Flag(EInputGestures::Tap);
    UpdateFloorPoint(tap->Position);
    GetTargetObject(tap->Position, EPointing::Tap);
    // The button acts at once, during the message, and does not wait for ResetInput to publish the
    // tap.
    if (const Ref<Transform> target = _NextInputValue.InputObject) {
        if (const auto button = target->GetComponent<ColliderButton>()) {
            button->Action();
        }
    }
}

void InputController::OnDrag(const Shared<DragGesture>& drag) {
    if (UseNewControls) {
        OnTouchDrag(*drag);
        return;
    }
    const EGesturePhase phase = drag->Phase();
    // The Drag bit is raised for the start alone; later messages only move the points.
    if (phase == EGesturePhase::Started) {
        Flag(EInputGestures::Drag);
        _NextInputValue.InputIsMoving = true;
    } else if (phase == EGesturePhase::Ended) {
        _NextInputValue.InputIsMoving = false;
    }
    if (phase != EGesturePhase::None) {
        UpdateFloorPoint(drag->Position);
    }
    _NextInputValue.ScreenPoint = drag->Position;
    _NextInputValue.InputPoint = _NextInputValue.FloorPoint;
}

void InputController::OnTouchDrag(const DragGesture& drag) {
    InputValues& next = _NextInputValue;
    switch (drag.Phase()) {
    case EGesturePhase::Started:
        // Comes before the UI check, so listeners also hear of touches that land on the UI.
        NotifyTouchListeners();
        next.InputIsTouched = true;
        next.InputIsMoving = false;
        next.InputWasMoving = false;
        if (IsTakenByUI()) {
            return;
        }
        // Raised while InputIsMoving is still false, the combination that DragJustStarted looks
        // for.
        Flag(EInputGestures::Drag);
        // The target is chosen as the finger goes down, tap effects included. The release does not
        // search again but uses this InputObject.
        GetTargetObject(drag.Position, EPointing::Tap);
        break;
    case EGesturePhase::Updated:
        next.InputIsTouched = true;
        // Once moving, a touch stays so until release, even if the finger returns to its start.
        // With a minimum of 50, a total move of (30, 40) squares to exactly 2500 and is not yet a
        // drag; (30, 41) gives 2581 and is.
        if (next.InputIsMoving ||
            drag.TotalMove().SqrMagnitude() > Math::Square(static_cast<float>(_DragMinimumDistance))) {
            next.InputIsMoving = true;
            Flag(EInputGestures::Drag);
        }
        break;
    case EGesturePhase::Ended:
        OnTouchReleased(drag);
        break;
    case EGesturePhase::None:
        break;
    }
    // Replaces the hit point that GetTargetObject stored at the start; the object it found is
    // kept.
    UpdateFloorPoint(drag.Position);
    next.InputPoint = next.FloorPoint;
    next.ScreenPoint = drag.Position;
    // Must come after the switch, since OnTouchReleased still needs the value from the previous
    // message. After a release InputIsMoving is false, so this is false too.
    next.InputWasMoving = next.InputIsMoving && drag.DeltaMove.SqrMagnitude() > MovementSqr;
}

void InputController::OnTouchReleased(const DragGesture& drag) {
    InputValues& next = _NextInputValue;
    const bool hasMoved = next.InputWasMoving || next.InputIsMoving;
    // A touch that starts and ends within one frame still has the Drag bit from its start.
    // Lowering it lets the lower-ranked Tap win.
    if (drag.State == EGestureState::Ended) {
        Flag(EInputGestures::Drag, hasMoved);
    }
    if (!hasMoved && drag.ElapsedTime < LongestTapSeconds) {
        Flag(IsTakenByUI() ? EInputGestures::UITap : EInputGestures::Tap);
    } else if (next.InputWasMoving) {
        // A finger still moving at the last message has left its target. One that dragged and then
        // came to rest keeps it.
        next.InputObject = nullptr;
    }
    next.InputIsTouched = false;
    next.InputIsMoving = false;
}

void InputController::OnDoubleTap(const Shared<TapGesture>& tap) {
    // Only the screen point is set, so InputObject is still that of an earlier touch or tap.
    if (!UIGameUtils::HasGuiFocus() && Camera::Main()) {
        _NextInputValue.ScreenPoint = tap->Position;
        Flag(EInputGestures::DoubleTap);
    }
}

void InputController::OnSwipe(const Shared<SwipeGesture>& swipe) {
    // Sent before the checks below, so listeners get swipes that are then dropped.
    Signal<>::Fire(InputOnSwipeEvent{swipe->Direction});
    if (!Camera::Main() || IsPinchZooming()) {
        return;
    }
    _NextInputValue.ScreenPoint = swipe->Position;
    const std::optional<Vector3> start = GetFloorPointFromScreenPoint(swipe->StartPosition);
    const std::optional<Vector3> end = GetFloorPointFromScreenPoint(swipe->Position);
    if (swipe->State != EGestureState::Ended || !start || !end) {
        return;
    }
    // Measured on the floor, not on the screen: from (0, 0, 0) to (3, 0, 4) gives (0.6, 0, 0.8).
    _NextInputValue.InputDirection = (*end - *start).Normalized();
    _NextInputValue.InputPoint = *end;
    // During action, a swipe that begins away from the hero becomes a tap at the swipe's end
    // point.
    Flag(StartsAwayFromHero(*start) ? EInputGestures::Tap : EInputGestures::Swipe);
}

bool InputController::StartsAwayFromHero(Vector3 swipeStart) const {
    const Ref<Hero> hero = Hero::Player();
    if (!GameMain::IsActive<GS_Action>() || !hero || !hero->Config()) {
        return false;
    }
    // With a detection radius of 2 and a hero radius of 0.5 the reach is 2.5. A start 3 away
    // compares 9 with 6.25 and is away; one exactly at the reach is not.
    const float reach = _Config->InputSwipeDetectionRadius + hero->Config()->Radius;
    return (swipeStart - hero->GetTransform().Position()).SqrMagnitude() > Math::Square(reach);
}

} // namespace Vantreel
