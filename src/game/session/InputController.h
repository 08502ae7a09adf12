#pragma once

#include "engine/input/Gestures.h"
#include "framework/Vantreel.h"

#include <bitset>

namespace Engine {
class DragRecognizer;
class SwipeRecognizer;
class TapRecognizer;
} // namespace Engine

namespace Vantreel {

class GlobalConfig;

/// Turns the touches on the 3D view into game input. The recognisers on its object fill the next value, which becomes
/// the current one once a frame, so that all readers of a frame see the same gesture.
class InputController final : public SceneBehaviour {
    REFLECTED(InputController, SceneBehaviour);

public:
    /// Of several in one frame, the highest wins.
    ENUM(EInputGestures, None, Tap, DelayedTap, DoubleTap, Drag, Swipe, Circle, Move, UITap, Count);
    /// Which recognisers are on.
    ENUM(InputTypeEnum, None, Gestures, TapAndDrag);

    /// What the finger does in one frame. Points, object and direction stay until another gesture replaces them.
    struct InputValues {
        /// In pixels.
        Vector2 ScreenPoint;
        /// On the floor, or on the object under the finger.
        Vector3 InputPoint;
        Vector3 FloorPoint;
        bool InputIsTouched = false;
        bool InputIsMoving = false;
        bool InputWasMoving = false;
        /// Of the last swipe, on the floor.
        Vector3 InputDirection;
        /// Under the finger; for `UITap`, the UI element.
        Ref<Transform> InputObject;
        EInputGestures InputGesture = EInputGestures::None;

        bool DragJustStarted() const {
            return InputGesture == EInputGestures::Drag && InputIsTouched && !InputIsMoving;
        }
    };

    /// A swipe was recognised, whether or not it counts.
    struct InputOnSwipeEvent {
        ESwipeDirection SwipeDirection = ESwipeDirection::None;
    };

    /// Every touch is a drag from the start, and taps are told from it.
    static inline bool UseNewControls = false;

    /// The least swipe on a phone: centimetres, and centimetres a second.
    float SwipeIPhoneDistance = 1.5f;
    float SwipeIPhoneVelocity = 5.0f;
    /// The game's phases choose one of these as the `DragMinimumDistance`.
    int DragMinimumDistanceNonActionPhase = 50;
    int DragMinimumDistanceActionPhase = 100;

    static Ref<InputController> Instance() { return _Instance; }
    /// All zero in a scene without a controller.
    static InputValues CurrentInput() { return _Instance ? _Instance->_InputValue : InputValues(); }
    InputValues Input() const { return _InputValue; }
    /// Replaces what the finger has done in this frame, for play without one.
    void SetInput(const InputValues& input) { _InputValue = input; }

    /// The pixels that a touch must move to stop being a tap.
    int DragMinimumDistance() const { return _DragMinimumDistance; }
    void SetDragMinimumDistance(int pixels) { _DragMinimumDistance = pixels; }

    /// Listeners hear of a finger on the screen. Each is listed once.
    void AddListener(Callback<void()> callback);
    void RemoveListener(const Callback<void()>& callback);

    void SwitchInputActivation(bool switchOn);
    bool IsInputActive() const { return _InputType != InputTypeEnum::None; }
    void InitControllerType(InputTypeEnum inputType);
    /// Makes the next value the current one.
    void ResetInput();

    /// Nothing without a main camera, or when its ray runs parallel to the floor.
    static std::optional<Vector3> GetFloorPointFromScreenPoint(Vector2 screenPoint);
    static std::optional<Vector3> GetFloorPointFromViewportPoint(Vector2 viewportPoint);

    /// Handles the record as if a recogniser had sent it. `state` is that of a tap's touch under the new controls.
    void SimulateInput(EInputGestures gestureType, const Shared<Gesture>& gesture, EGestureState state);

    // The recognisers' messages.
    void OnTap(const Shared<TapGesture>& tap);
    void OnDoubleTap(const Shared<TapGesture>& tap);
    void OnDrag(const Shared<DragGesture>& drag);
    void OnSwipe(const Shared<SwipeGesture>& swipe);
    void OnTouch(const Shared<DragGesture>& drag);

private:
    enum class EPointing { Touch, Tap };

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override { ResetInput(); }
    void WhenDestroyed() override;

    void Flag(EInputGestures gesture, bool raised = true);
    void NotifyTouchListeners();
    void UpdateFloorPoint(Vector2 screenPoint);
    void OnTouchDrag(const DragGesture& drag);
    void OnTouchReleased(const DragGesture& drag);
    bool StartsAwayFromHero(Vector3 swipeStart) const;
    void GetTargetObject(Vector2 screenPoint, EPointing pointing);
    Ref<Transform> FindEnemy(const Ray& ray) const;

    static inline Ref<InputController> _Instance;

    InputTypeEnum _InputType = InputTypeEnum::Gestures;
    InputValues _InputValue;
    InputValues _NextInputValue;
    std::bitset<static_cast<std::size_t>(EInputGestures::Count)> _GestureTriggered;
    int _DragMinimumDistance = 0;
    Ref<TapRecognizer> _TapGesture;
    Ref<TapRecognizer> _DoubleTapGesture;
    Ref<DragRecognizer> _DragGesture;
    Ref<SwipeRecognizer> _SwipeGesture;
    Ref<GlobalConfig> _Config;
    std::vector<Callback<void()>> _OnTouchListeners;
};

} // namespace Vantreel
