#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/CameraMove.h"

namespace Vantreel {

// Names no fields or handlers, unlike the block of `CameraPinch`.
REFLECT(CameraMove, type) {}

// The empty reference is a result that callers must expect anyway, as the main camera may have no
// mover.
[[gnu::weak]] auto CameraMove::OfMainCamera() -> Ref<CameraMove> {
    NotBuiltYet("CameraMove::OfMainCamera");
    return {};
}

// Leaves the mode alone. After `SnapBack` has set `None`, the camera would therefore stay at rest.
// The default arguments belong to the header and must not be repeated here.
[[gnu::weak]] void CameraMove::SetCameraMoveMode(E_MoveMode, Ref<Transform>, bool, bool) {
    NotBuiltYet("CameraMove::SetCameraMoveMode");
}

[[gnu::weak]] void CameraMove::SnapBackAfterTrapInfo() {
    NotBuiltYet("CameraMove::SnapBackAfterTrapInfo");
}

[[gnu::weak]] void CameraMove::InitPosition(Ref<CameraMove>, Vector3) {
    NotBuiltYet("CameraMove::InitPosition");
}

// Zero is also the answer without a target. `HasArrived` takes it as arrival, so following with a
// dead zone ends.
[[gnu::weak]] auto CameraMove::GetDistanceVector() const -> Vector3 {
    NotBuiltYet("CameraMove::GetDistanceVector");
    return {};
}

[[gnu::weak]] void CameraMove::OnPinch(const Shared<PinchGesture>&) {
    NotBuiltYet("CameraMove::OnPinch");
}

[[gnu::weak]] void CameraMove::OnDrag(const Shared<DragGesture>&) {
    NotBuiltYet("CameraMove::OnDrag");
}

[[gnu::weak]] void CameraMove::OnTwoFingerDrag(const Shared<DragGesture>&) {
    NotBuiltYet("CameraMove::OnTwoFingerDrag");
}

// This and the next two override virtual functions, so the class's virtual table needs them
// defined even if nothing calls them by name.
[[gnu::weak]] void CameraMove::WhenCreated() {
    NotBuiltYet("CameraMove::WhenCreated");
}

[[gnu::weak]] void CameraMove::WhenStarted() {
    NotBuiltYet("CameraMove::WhenStarted");
}

[[gnu::weak]] void CameraMove::WhenUpdated() {
    NotBuiltYet("CameraMove::WhenUpdated");
}

[[gnu::weak]] auto CameraMove::InitPivotOffset() -> Vector3 {
    NotBuiltYet("CameraMove::InitPivotOffset");
    return {};
}

[[gnu::weak]] void CameraMove::SetPivotPos(Vector3, bool) {
    NotBuiltYet("CameraMove::SetPivotPos");
}

[[gnu::weak]] void CameraMove::SetStartPos(Vector3) {
    NotBuiltYet("CameraMove::SetStartPos");
}

// Yields false, which makes `PinchZoom` use the undivided rise and request slow motion, and sends
// `SnapBack` to `FollowPlayer`.
[[gnu::weak]] auto CameraMove::IsLocked() const -> bool {
    NotBuiltYet("CameraMove::IsLocked");
    return {};
}

[[gnu::weak]] void CameraMove::EnterMode(E_MoveMode) {
    NotBuiltYet("CameraMove::EnterMode");
}

[[gnu::weak]] void CameraMove::FollowPlayer() {
    NotBuiltYet("CameraMove::FollowPlayer");
}

[[gnu::weak]] void CameraMove::SnapToZoomOrigin() {
    NotBuiltYet("CameraMove::SnapToZoomOrigin");
}

[[gnu::weak]] auto CameraMove::HeroAttachmentOffset(Ref<Transform>) const -> Vector3 {
    NotBuiltYet("CameraMove::HeroAttachmentOffset");
    return {};
}

[[gnu::weak]] auto CameraMove::ScreenOffset(int, int, int, int) const -> Vector3 {
    NotBuiltYet("CameraMove::ScreenOffset");
    return {};
}

[[gnu::weak]] auto CameraMove::CloseUpPoint(Vector3) const -> Vector3 {
    NotBuiltYet("CameraMove::CloseUpPoint");
    return {};
}

// An empty result makes `PullRubberband` drop the pull.
[[gnu::weak]] auto CameraMove::GetDistanceFromTarget(Vector3) const -> std::optional<Vector3> {
    NotBuiltYet("CameraMove::GetDistanceFromTarget");
    return {};
}

// Yields the zero vector and not the position passed in, so `StepTowards` would return the step to
// the world's origin.
[[gnu::weak]] auto CameraMove::ConstrainToMoveArea(Vector3) const -> Vector3 {
    NotBuiltYet("CameraMove::ConstrainToMoveArea");
    return {};
}

// `CameraMoveModes.cpp` has an ordinary definition of this one, which wins when both are linked.
[[gnu::weak]] auto CameraMove::Movement(Vector3) -> Vector3 {
    NotBuiltYet("CameraMove::Movement");
    return {};
}

[[gnu::weak]] auto CameraMove::Follow(Vector3) -> Vector3 {
    NotBuiltYet("CameraMove::Follow");
    return {};
}

[[gnu::weak]] auto CameraMove::FollowUnconstrained(Vector3) -> Vector3 {
    NotBuiltYet("CameraMove::FollowUnconstrained");
    return {};
}

[[gnu::weak]] auto CameraMove::DragView() -> Vector3 {
    NotBuiltYet("CameraMove::DragView");
    return {};
}

[[gnu::weak]] auto CameraMove::RubberbandView(Vector3) -> Vector3 {
    NotBuiltYet("CameraMove::RubberbandView");
    return {};
}

[[gnu::weak]] auto CameraMove::CinematicTransition() -> Vector3 {
    NotBuiltYet("CameraMove::CinematicTransition");
    return {};
}

[[gnu::weak]] auto CameraMove::PinchZoom() -> Vector3 {
    NotBuiltYet("CameraMove::PinchZoom");
    return {};
}

[[gnu::weak]] auto CameraMove::SnapBack() -> Vector3 {
    NotBuiltYet("CameraMove::SnapBack");
    return {};
}

[[gnu::weak]] auto CameraMove::CorrectTargetLookAt(Vector3) -> Vector3 {
    NotBuiltYet("CameraMove::CorrectTargetLookAt");
    return {};
}

[[gnu::weak]] auto CameraMove::StepTowards(Vector3, float) const -> Vector3 {
    NotBuiltYet("CameraMove::StepTowards");
    return {};
}

[[gnu::weak]] auto CameraMove::GlideTo(Vector3, float) const -> Vector3 {
    NotBuiltYet("CameraMove::GlideTo");
    return {};
}

[[gnu::weak]] void CameraMove::AdaptSpeedToTouch() {
    NotBuiltYet("CameraMove::AdaptSpeedToTouch");
}

[[gnu::weak]] void CameraMove::PullRubberband(Vector3) {
    NotBuiltYet("CameraMove::PullRubberband");
}

[[gnu::weak]] void CameraMove::StopCatchingUp() {
    NotBuiltYet("CameraMove::StopCatchingUp");
}

// Zero means no progress in this frame; the catch-up is neither started nor ended.
[[gnu::weak]] auto CameraMove::CatchUpFraction(Vector3) -> float {
    NotBuiltYet("CameraMove::CatchUpFraction");
    return {};
}

[[gnu::weak]] auto CameraMove::FollowFraction(Vector3) -> float {
    NotBuiltYet("CameraMove::FollowFraction");
    return {};
}

[[gnu::weak]] auto CameraMove::DragOnFloor(float) const -> Vector3 {
    NotBuiltYet("CameraMove::DragOnFloor");
    return {};
}

} // namespace Vantreel
