#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/BuildableManager.h"

namespace Vantreel {

// The body is empty, so no fields are listed for the type here.
REFLECT(BuildableManager, type) {}

// Initialises no member explicitly and leaves the passed blocker unused.
[[gnu::weak]] BuildableManager::SelectedTrap::SelectedTrap(Ref<Vantreel::Blocker>) {
    NotBuiltYet("BuildableManager::SelectedTrap::SelectedTrap");
}

// The empty braces give false, which RotateCW reads as permission to go on. The return is there
// for the case that NotBuiltYet comes back.
[[gnu::weak]] auto BuildableManager::IsLocked() -> bool {
    NotBuiltYet("BuildableManager::IsLocked");
    return {};
}

[[gnu::weak]] auto BuildableManager::TrapIsSelected() const -> bool {
    NotBuiltYet("BuildableManager::TrapIsSelected");
    return {};
}

[[gnu::weak]] auto BuildableManager::IsTrapSelected(Ref<GameItemConfig>) const -> bool {
    NotBuiltYet("BuildableManager::IsTrapSelected");
    return {};
}

[[gnu::weak]] auto BuildableManager::InvalidPlaced() const -> bool {
    NotBuiltYet("BuildableManager::InvalidPlaced");
    return {};
}

[[gnu::weak]] auto BuildableManager::RequiresDecision() const -> bool {
    NotBuiltYet("BuildableManager::RequiresDecision");
    return {};
}

// Being weak, this body may be replaced at link time, so the compiler does not treat it as final
// even for calls within this file.
[[gnu::weak]] void BuildableManager::Init() {
    NotBuiltYet("BuildableManager::Init");
}

[[gnu::weak]] void BuildableManager::OnActive() {
    NotBuiltYet("BuildableManager::OnActive");
}

[[gnu::weak]] void BuildableManager::OnInactive() {
    NotBuiltYet("BuildableManager::OnInactive");
}

// With the usual ELF linkers, a strong definition in a static archive is not pulled in merely to
// replace a weak one already linked. Its object file has to be part of the link for another
// reason.
[[gnu::weak]] void BuildableManager::EditObject(Ref<Blocker>) {
    NotBuiltYet("BuildableManager::EditObject");
}

// False means that the selection was not released, so UpdateTapSelection would stop there and pick
// nothing new.
[[gnu::weak]] auto BuildableManager::DeselectTrap() -> bool {
    NotBuiltYet("BuildableManager::DeselectTrap");
    return {};
}

[[gnu::weak]] void BuildableManager::ShowTrapThatNeedsResolve() {
    NotBuiltYet("BuildableManager::ShowTrapThatNeedsResolve");
}

// The braces give the enumerator whose value is zero, so the order of EEditResult decides how
// ConfirmBuild reads this result.
[[gnu::weak]] auto BuildableManager::StopEditCurrentObject() -> EEditResult {
    NotBuiltYet("BuildableManager::StopEditCurrentObject");
    return {};
}

[[gnu::weak]] auto BuildableManager::StopEditAnyObject(bool) -> EEditResult {
    NotBuiltYet("BuildableManager::StopEditAnyObject");
    return {};
}

[[gnu::weak]] auto BuildableManager::ExitCurrentEditMode() -> EEditResult {
    NotBuiltYet("BuildableManager::ExitCurrentEditMode");
    return {};
}

[[gnu::weak]] void BuildableManager::ImmediateExitTrapPlacing() {
    NotBuiltYet("BuildableManager::ImmediateExitTrapPlacing");
}

[[gnu::weak]] void BuildableManager::ProcessJobs(bool) {
    NotBuiltYet("BuildableManager::ProcessJobs");
}

[[gnu::weak]] void BuildableManager::RotateCW() {
    NotBuiltYet("BuildableManager::RotateCW");
}

[[gnu::weak]] void BuildableManager::DragStart() {
    NotBuiltYet("BuildableManager::DragStart");
}

[[gnu::weak]] void BuildableManager::Move(Vector3) {
    NotBuiltYet("BuildableManager::Move");
}

[[gnu::weak]] void BuildableManager::MoveEnd() {
    NotBuiltYet("BuildableManager::MoveEnd");
}

[[gnu::weak]] void BuildableManager::DragEnd() {
    NotBuiltYet("BuildableManager::DragEnd");
}

// A null object is the answer that callers of Build already handle as a failed build.
[[gnu::weak]] auto BuildableManager::Build(Ref<SceneObject>, const Shared<CampItem>&, const BuildSite&)
    -> Ref<SceneObject> {
    NotBuiltYet("BuildableManager::Build");
    return {};
}

[[gnu::weak]] auto BuildableManager::Build(const Shared<CampItem>&, const BuildSite&) -> Ref<SceneObject> {
    NotBuiltYet("BuildableManager::Build");
    return {};
}

// The three Build overloads report the same name, so the message alone does not tell which one was
// called.
[[gnu::weak]] auto BuildableManager::Build(const GameItemConfigIdentifier&, const BuildSite&, int) -> Ref<SceneObject> {
    NotBuiltYet("BuildableManager::Build");
    return {};
}

[[gnu::weak]] auto BuildableManager::DraggedFromMenu(Ref<SceneObject>, const Shared<CampItem>&, Vector3)
    -> Ref<SceneObject> {
    NotBuiltYet("BuildableManager::DraggedFromMenu");
    return {};
}

// The result carries no object, so a caller has to test Object before using it.
[[gnu::weak]] auto BuildableManager::Rebuild(Ref<BuildableObject>) -> RebuildResult {
    NotBuiltYet("BuildableManager::Rebuild");
    return {};
}

// The callback is dropped without being called, so a caller that waits for onError hears nothing
// from this body.
[[gnu::weak]] void BuildableManager::ConfirmBuild(int, Callback<void()>) {
    NotBuiltYet("BuildableManager::ConfirmBuild");
}

[[gnu::weak]] void BuildableManager::DeleteSelectedTrap() {
    NotBuiltYet("BuildableManager::DeleteSelectedTrap");
}

[[gnu::weak]] void BuildableManager::CompleteDeleteTrap(Ref<Blocker>) {
    NotBuiltYet("BuildableManager::CompleteDeleteTrap");
}

// Neither the level nor the object is touched, so the object keeps standing and its cell stays
// taken.
[[gnu::weak]] void BuildableManager::DeleteBuidlable(Ref<SceneObject>) {
    NotBuiltYet("BuildableManager::DeleteBuidlable");
}

[[gnu::weak]] void BuildableManager::UpdateUIAndFeedbackMaterials() {
    NotBuiltYet("BuildableManager::UpdateUIAndFeedbackMaterials");
}

[[gnu::weak]] void BuildableManager::UpdateFeedbackMaterials(Ref<Blocker>) {
    NotBuiltYet("BuildableManager::UpdateFeedbackMaterials");
}

[[gnu::weak]] void BuildableManager::WhenUpdated() {
    NotBuiltYet("BuildableManager::WhenUpdated");
}

[[gnu::weak]] void BuildableManager::WhenDisabled() {
    NotBuiltYet("BuildableManager::WhenDisabled");
}

[[gnu::weak]] void BuildableManager::WhenQuitting() {
    NotBuiltYet("BuildableManager::WhenQuitting");
}

[[gnu::weak]] void BuildableManager::SetCurrentBlocker(Ref<Blocker>) {
    NotBuiltYet("BuildableManager::SetCurrentBlocker");
}

[[gnu::weak]] void BuildableManager::AttachJobs(Blocker&) {
    NotBuiltYet("BuildableManager::AttachJobs");
}

[[gnu::weak]] void BuildableManager::FinishEditBlocker(Blocker&) {
    NotBuiltYet("BuildableManager::FinishEditBlocker");
}

// DeleteBuidlable calls this for each object it removes; here the unresolved list stays as it was.
[[gnu::weak]] void BuildableManager::MarkResolved(Ref<Blocker>) {
    NotBuiltYet("BuildableManager::MarkResolved");
}

[[gnu::weak]] void BuildableManager::HideOverhead() {
    NotBuiltYet("BuildableManager::HideOverhead");
}

[[gnu::weak]] void BuildableManager::HoverOver(Vector3) {
    NotBuiltYet("BuildableManager::HoverOver");
}

[[gnu::weak]] void BuildableManager::PointCameraAtSelection(CameraMove::E_MoveMode) {
    NotBuiltYet("BuildableManager::PointCameraAtSelection");
}

[[gnu::weak]] void BuildableManager::UpdateTapSelection() {
    NotBuiltYet("BuildableManager::UpdateTapSelection");
}

[[gnu::weak]] void BuildableManager::KeepSelectionInView() {
    NotBuiltYet("BuildableManager::KeepSelectionInView");
}

[[gnu::weak]] void BuildableManager::UpdateDrag() {
    NotBuiltYet("BuildableManager::UpdateDrag");
}

[[gnu::weak]] void BuildableManager::WatchForDragStart() {
    NotBuiltYet("BuildableManager::WatchForDragStart");
}

[[gnu::weak]] void BuildableManager::OnMoveJobDone(Ref<Blocker>) {
    NotBuiltYet("BuildableManager::OnMoveJobDone");
}

[[gnu::weak]] void BuildableManager::OnRotateJobDone(Ref<Blocker>) {
    NotBuiltYet("BuildableManager::OnRotateJobDone");
}

[[gnu::weak]] void BuildableManager::OnTrapHaveBeenSold(Ref<Blocker>) {
    NotBuiltYet("BuildableManager::OnTrapHaveBeenSold");
}

// Leaves _SkipNextUpdate alone, whereas the strong definition sets it to 4 after a change.
[[gnu::weak]] void BuildableManager::FinishChange() {
    NotBuiltYet("BuildableManager::FinishChange");
}

} // namespace Vantreel
