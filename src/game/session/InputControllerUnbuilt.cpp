/*
 * Weak bodies for InputController's methods, which report their name to NotBuiltYet and return an
 * empty result where one is due. The linker prefers a strong definition of the same method, so
 * each body serves only where there is none. None of them touches the controller's members, so
 * accessors defined in the class keep returning whatever the members already hold.
 */
#include "game/session/InputController.h"

namespace Vantreel {

// The empty body registers no fields, handlers or frame order.
REFLECT(InputController, type) {}

[[gnu::weak]] void InputController::AddListener(Callback<void()>) {
    NotBuiltYet("InputController::AddListener");
}

[[gnu::weak]] void InputController::RemoveListener(const Callback<void()>&) {
    NotBuiltYet("InputController::RemoveListener");
}

// _InputType is not changed, so IsInputActive goes on giving its former answer after a call with
// false.
[[gnu::weak]] void InputController::SwitchInputActivation(bool) {
    NotBuiltYet("InputController::SwitchInputActivation");
}

[[gnu::weak]] void InputController::InitControllerType(InputTypeEnum) {
    NotBuiltYet("InputController::InitControllerType");
}

// The inline WhenUpdated calls this, so the report is made on each update, and _NextInputValue is
// not copied to the current value.
[[gnu::weak]] void InputController::ResetInput() {
    NotBuiltYet("InputController::ResetInput");
}

// An empty optional is also the answer for a ray that misses the floor, so callers take it as no
// point.
[[gnu::weak]] auto InputController::GetFloorPointFromScreenPoint(Vector2) -> std::optional<Vector3> {
    NotBuiltYet("InputController::GetFloorPointFromScreenPoint");
    return {};
}

[[gnu::weak]] auto InputController::GetFloorPointFromViewportPoint(Vector2) -> std::optional<Vector3> {
    NotBuiltYet("InputController::GetFloorPointFromViewportPoint");
    return {};
}

[[gnu::weak]] void InputController::SimulateInput(EInputGestures, const Shared<Gesture>&, EGestureState) {
    NotBuiltYet("InputController::SimulateInput");
}

[[gnu::weak]] void InputController::OnTap(const Shared<TapGesture>&) {
    NotBuiltYet("InputController::OnTap");
}

[[gnu::weak]] void InputController::OnDoubleTap(const Shared<TapGesture>&) {
    NotBuiltYet("InputController::OnDoubleTap");
}

[[gnu::weak]] void InputController::OnDrag(const Shared<DragGesture>&) {
    NotBuiltYet("InputController::OnDrag");
}

[[gnu::weak]] void InputController::OnSwipe(const Shared<SwipeGesture>&) {
    NotBuiltYet("InputController::OnSwipe");
}

[[gnu::weak]] void InputController::OnTouch(const Shared<DragGesture>&) {
    NotBuiltYet("InputController::OnTouch");
}

[[gnu::weak]] void InputController::WhenStarted() {
    NotBuiltYet("InputController::WhenStarted");
}

[[gnu::weak]] void InputController::WhenDestroyed() {
    NotBuiltYet("InputController::WhenDestroyed");
}

[[gnu::weak]] void InputController::Flag(EInputGestures, bool) {
    NotBuiltYet("InputController::Flag");
}

// Registered listeners are not called.
[[gnu::weak]] void InputController::NotifyTouchListeners() {
    NotBuiltYet("InputController::NotifyTouchListeners");
}

[[gnu::weak]] void InputController::UpdateFloorPoint(Vector2) {
    NotBuiltYet("InputController::UpdateFloorPoint");
}

[[gnu::weak]] void InputController::OnTouchDrag(const DragGesture&) {
    NotBuiltYet("InputController::OnTouchDrag");
}

[[gnu::weak]] void InputController::OnTouchReleased(const DragGesture&) {
    NotBuiltYet("InputController::OnTouchReleased");
}

// False is the answer that leaves a swipe a swipe.
[[gnu::weak]] auto InputController::StartsAwayFromHero(Vector3) const -> bool {
    NotBuiltYet("InputController::StartsAwayFromHero");
    return {};
}

[[gnu::weak]] void InputController::GetTargetObject(Vector2, EPointing) {
    NotBuiltYet("InputController::GetTargetObject");
}

// The null result means no enemy, on which GetTargetObject goes on to its layer casts.
[[gnu::weak]] auto InputController::FindEnemy(const Ray&) const -> Ref<Transform> {
    NotBuiltYet("InputController::FindEnemy");
    return {};
}

} // namespace Vantreel
