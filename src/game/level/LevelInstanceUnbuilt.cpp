/*
 * Gives the members of LevelInstance weak bodies that do no level work: each passes its own
 * qualified name to NotBuiltYet and, where a value is due, returns a value-initialised one, except
 * for CurrentLevelGUID, which throws. Weak linkage lets an ordinary definition in another source
 * replace a body here, one function at a time, without a duplicate-symbol error. No body reads or
 * writes a field, so a setter does not change what its getter gives. That is also why the
 * unused-private-field warning is switched off before the class is included.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/level/LevelInstance.h"
#include "game/level/LevelInstanceNavigation.h"
#include "game/level/LevelInstancePlacement.h"

namespace Vantreel {

// The empty body lists no fields, and unlike the functions below this registration does not carry
// the weak attribute.
REFLECT(LevelInstance, type) {}

[[gnu::weak]] LevelInstance::LevelInstance() {
    NotBuiltYet("LevelInstance::LevelInstance");
}

[[gnu::weak]] LevelInstance::~LevelInstance() {
    NotBuiltYet("LevelInstance::~LevelInstance");
}

// An empty Ref is a result callers have to expect: LevelLogicBrush::RefreshCells and
// PlayerSpawnPosition::WhenCreated both test for it and then leave the level data alone.
[[gnu::weak]] auto LevelInstance::Instance() -> Ref<LevelInstance> {
    NotBuiltYet("LevelInstance::Instance");
    return {};
}

// The result is a reference, so returning {} would bind it to a temporary that dies with the call.
// Throwing leaves the caller without a dangling reference.
[[gnu::weak]] auto LevelInstance::CurrentLevelGUID() -> const std::string& {
    NotBuiltYet("LevelInstance::CurrentLevelGUID");
    throw InvalidOperationError("LevelInstance::CurrentLevelGUID has nothing to give yet");
}

// Returns by value, so an empty string can be given here where CurrentLevelGUID has to throw.
[[gnu::weak]] auto LevelInstance::GetCurrentLevelGUID() -> std::string {
    NotBuiltYet("LevelInstance::GetCurrentLevelGUID");
    return {};
}

// The name is not looked at; the result is an empty string whatever is asked for.
[[gnu::weak]] auto LevelInstance::GetLevelGUIDByName(std::string_view) -> std::string {
    NotBuiltYet("LevelInstance::GetLevelGUIDByName");
    return {};
}

[[gnu::weak]] auto LevelInstance::UseEditorVariation() const -> bool {
    NotBuiltYet("LevelInstance::UseEditorVariation");
    return {};
}

// The argument is dropped, so UseEditorVariation still gives false after a call with true.
[[gnu::weak]] void LevelInstance::SetUseEditorVariation(bool) {
    NotBuiltYet("LevelInstance::SetUseEditorVariation");
}

[[gnu::weak]] auto LevelInstance::UseEditorWeather() const -> bool {
    NotBuiltYet("LevelInstance::UseEditorWeather");
    return {};
}

[[gnu::weak]] void LevelInstance::SetUseEditorWeather(bool) {
    NotBuiltYet("LevelInstance::SetUseEditorWeather");
}

[[gnu::weak]] void LevelInstance::Init(std::string_view) {
    NotBuiltYet("LevelInstance::Init");
}

[[gnu::weak]] void LevelInstance::ActivateVariation(std::string_view, bool) {
    NotBuiltYet("LevelInstance::ActivateVariation");
}

[[gnu::weak]] void LevelInstance::ActivateAddons(bool) {
    NotBuiltYet("LevelInstance::ActivateAddons");
}

// Adds nothing to the shared ZombieLanes list, and IsNavigationInited gives false before and after
// it.
[[gnu::weak]] void LevelInstance::InitZombieLanes() {
    NotBuiltYet("LevelInstance::InitZombieLanes");
}

[[gnu::weak]] auto LevelInstance::IsNavigationInited() const -> bool {
    NotBuiltYet("LevelInstance::IsNavigationInited");
    return {};
}

[[gnu::weak]] void LevelInstance::Verify() const {
    NotBuiltYet("LevelInstance::Verify");
}

// The result is a null Shared, not LevelVariation::Empty(), so it must be tested before it is
// dereferenced.
[[gnu::weak]] auto LevelInstance::SelectVariation(std::int64_t, std::string_view, int, bool) -> Shared<LevelVariation> {
    NotBuiltYet("LevelInstance::SelectVariation");
    return {};
}

// The vector is passed by non-const reference but is neither filled nor cleared; the caller gets
// it back as it was, along with false.
[[gnu::weak]] auto LevelInstance::PickVariationWithId(std::string_view, std::vector<Shared<LevelVariation>>&) const
    -> bool {
    NotBuiltYet("LevelInstance::PickVariationWithId");
    return {};
}

// The return type is qualified because a trailing return type is looked up in class scope, where
// plain Ground names this method and not the type.
[[gnu::weak]] auto LevelInstance::Ground() const -> Ref<Vantreel::Ground> {
    NotBuiltYet("LevelInstance::Ground");
    return {};
}

[[gnu::weak]] auto LevelInstance::Level() const -> Ref<Transform> {
    NotBuiltYet("LevelInstance::Level");
    return {};
}

[[gnu::weak]] auto LevelInstance::Addons() const -> Ref<Transform> {
    NotBuiltYet("LevelInstance::Addons");
    return {};
}

// Qualified for the same reason as in Ground: inside the class, Weather is the method.
[[gnu::weak]] auto LevelInstance::Weather() const -> Ref<Vantreel::Weather> {
    NotBuiltYet("LevelInstance::Weather");
    return {};
}

[[gnu::weak]] auto LevelInstance::NPCMarkers() const -> Ref<Transform> {
    NotBuiltYet("LevelInstance::NPCMarkers");
    return {};
}

[[gnu::weak]] auto LevelInstance::CameraBounds() const -> Bounds {
    NotBuiltYet("LevelInstance::CameraBounds");
    return {};
}

[[gnu::weak]] void LevelInstance::SetCameraBoundsIndex(int) {
    NotBuiltYet("LevelInstance::SetCameraBoundsIndex");
}

[[gnu::weak]] void LevelInstance::SetShowGrid(bool) {
    NotBuiltYet("LevelInstance::SetShowGrid");
}

[[gnu::weak]] auto LevelInstance::GetLane(int) const -> Ref<ZombieLane> {
    NotBuiltYet("LevelInstance::GetLane");
    return {};
}

// The int value-initialises to 0, which is also the id of the first lane, since a lane's index is
// its id. The result therefore does not tell "no lane" from "lane 0".
[[gnu::weak]] auto LevelInstance::GetLaneId(Ref<ZombieLane>) const -> int {
    NotBuiltYet("LevelInstance::GetLaneId");
    return {};
}

[[gnu::weak]] auto LevelInstance::ConvertLaneId(std::string_view) const -> int {
    NotBuiltYet("LevelInstance::ConvertLaneId");
    return {};
}

[[gnu::weak]] auto LevelInstance::FindNearestZombieLane(Vector3, Layer, float, Ref<ZombieLane>) const -> NearestLane {
    NotBuiltYet("LevelInstance::FindNearestZombieLane");
    return {};
}

// Besides returning false it leaves the NearestLane argument as the caller set it, so that
// argument should be initialised before the call.
[[gnu::weak]] auto LevelInstance::CheckMaxZombieLaneDistance(Vector3, float, NearestLane&, Layer) const -> bool {
    NotBuiltYet("LevelInstance::CheckMaxZombieLaneDistance");
    return {};
}

// False goes with an unchanged list: the blocker is not put into PlacedBlockers.
[[gnu::weak]] auto LevelInstance::AddBlocker(Ref<Blocker>) -> bool {
    NotBuiltYet("LevelInstance::AddBlocker");
    return {};
}

[[gnu::weak]] auto LevelInstance::RemoveBlocker(Ref<Blocker>) -> bool {
    NotBuiltYet("LevelInstance::RemoveBlocker");
    return {};
}

// An enum value-initialises to zero, and in EPlacementFailReason the first name, None, has that
// value. Read that way, the result reports no obstacle to placing.
[[gnu::weak]] auto LevelInstance::CanPlaceBlocker(const Blocker&, Layer) -> PlacementFailReason {
    NotBuiltYet("LevelInstance::CanPlaceBlocker");
    return {};
}

// The grid comes in by reference and keeps its contents; the span of blockers is not walked.
[[gnu::weak]] void LevelInstance::SetBlockers(std::span<const Ref<Blocker>>, Layer, NavigationGrid&, int) {
    NotBuiltYet("LevelInstance::SetBlockers");
}

// The mask is not stored, so no mark is left behind for the two IfRequired methods below to find.
[[gnu::weak]] void LevelInstance::SetDirty(LayerMask) {
    NotBuiltYet("LevelInstance::SetDirty");
}

[[gnu::weak]] void LevelInstance::RefreshPlacementGridsIfRequired() {
    NotBuiltYet("LevelInstance::RefreshPlacementGridsIfRequired");
}

[[gnu::weak]] void LevelInstance::RefreshNavigationGridsIfRequired() {
    NotBuiltYet("LevelInstance::RefreshNavigationGridsIfRequired");
}

// The spelling is that of the declared member, so the definition and the reported name have to
// keep it.
[[gnu::weak]] void LevelInstance::ResfreshPlacementGrids(LayerMask) {
    NotBuiltYet("LevelInstance::ResfreshPlacementGrids");
}

[[gnu::weak]] void LevelInstance::ResfreshNavigationGrids(LayerMask) {
    NotBuiltYet("LevelInstance::ResfreshNavigationGrids");
}

[[gnu::weak]] void LevelInstance::RefreshPlacementGrid(Layer) {
    NotBuiltYet("LevelInstance::RefreshPlacementGrid");
}

[[gnu::weak]] void LevelInstance::RefreshGrids() {
    NotBuiltYet("LevelInstance::RefreshGrids");
}

[[gnu::weak]] void LevelInstance::RefreshInformationGrid() {
    NotBuiltYet("LevelInstance::RefreshInformationGrid");
}

// The three overloads of IsBlocked report the same name, so the report alone does not say which
// was called. They differ in taking a world position or a cell, and in the arguments after it.
// False reads as a free position.
[[gnu::weak]] auto LevelInstance::IsBlocked(Vector3, Layer) const -> bool {
    NotBuiltYet("LevelInstance::IsBlocked");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsBlocked(Vector3, bool) const -> bool {
    NotBuiltYet("LevelInstance::IsBlocked");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsBlocked(CellPos, Layer, bool) const -> bool {
    NotBuiltYet("LevelInstance::IsBlocked");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsGoal(Vector3, Layer) const -> bool {
    NotBuiltYet("LevelInstance::IsGoal");
    return {};
}

[[gnu::weak]] auto LevelInstance::CheckInfoCell(Vector3, InfoFlags) const -> bool {
    NotBuiltYet("LevelInstance::CheckInfoCell");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsPointInActor(Vector3, Ref<Actor>) const -> bool {
    NotBuiltYet("LevelInstance::IsPointInActor");
    return {};
}

// For an optional, {} means no value, not a Vector3 of zeros. The caller must test the result
// before using the point.
[[gnu::weak]] auto LevelInstance::IsPathBlocked(Vector3, Vector3, Layer) const -> std::optional<Vector3> {
    NotBuiltYet("LevelInstance::IsPathBlocked");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsInfoPathBlocked(Vector3, Vector3, InfoFlags) const -> std::optional<Vector3> {
    NotBuiltYet("LevelInstance::IsInfoPathBlocked");
    return {};
}

// An empty optional here has to be handled as "no position found"; the int argument plays no part.
[[gnu::weak]] auto LevelInstance::GetClosestUnblockedPosition(Vector3, int) const -> std::optional<Vector3> {
    NotBuiltYet("LevelInstance::GetClosestUnblockedPosition");
    return {};
}

// No PathQuery is constructed, since the empty optional holds none.
[[gnu::weak]] auto LevelInstance::CreatePathQuery(PathQuery::ConfigFlags, Ref<ZombieLane>, Layer) const
    -> std::optional<PathQuery> {
    NotBuiltYet("LevelInstance::CreatePathQuery");
    return {};
}

// The position is ignored, so two different positions give equal cells.
[[gnu::weak]] auto LevelInstance::GetPlacementCell(Vector3) const -> CellPos {
    NotBuiltYet("LevelInstance::GetPlacementCell");
    return {};
}

[[gnu::weak]] auto LevelInstance::GetPlacementCellId(int) const -> int {
    NotBuiltYet("LevelInstance::GetPlacementCellId");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsNoPlace(Vector3) const -> bool {
    NotBuiltYet("LevelInstance::IsNoPlace");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsPlacementBlocked(CellPos, Layer) const -> bool {
    NotBuiltYet("LevelInstance::IsPlacementBlocked");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsLaneCell(Vector3, Layer) const -> bool {
    NotBuiltYet("LevelInstance::IsLaneCell");
    return {};
}

[[gnu::weak]] auto LevelInstance::IsPointInValidTrapPlacingArea(Vector3) const -> bool {
    NotBuiltYet("LevelInstance::IsPointInValidTrapPlacingArea");
    return {};
}

// Gives a value-initialised vector, not the position passed in, so a caller that assigns the
// result back loses its original position.
[[gnu::weak]] auto LevelInstance::SnapToPlacementGrid(Vector3, bool) const -> Vector3 {
    NotBuiltYet("LevelInstance::SnapToPlacementGrid");
    return {};
}

[[gnu::weak]] auto LevelInstance::SnapToValidTrapPlacementGrid(Vector3, bool) const -> Vector3 {
    NotBuiltYet("LevelInstance::SnapToValidTrapPlacementGrid");
    return {};
}

// Unlike the two snapping methods above, this can say that it has no position, and does so with an
// empty optional.
[[gnu::weak]] auto LevelInstance::GetNonBlockedPlacementNeighbourPos(Vector3, Vector3, Layer) const
    -> std::optional<Vector3> {
    NotBuiltYet("LevelInstance::GetNonBlockedPlacementNeighbourPos");
    return {};
}

[[gnu::weak]] void LevelInstance::DbgPaintCell(Vector3, Color, float) const {
    NotBuiltYet("LevelInstance::DbgPaintCell");
}

[[gnu::weak]] void LevelInstance::PaintDebugPlacement() const {
    NotBuiltYet("LevelInstance::PaintDebugPlacement");
}

[[gnu::weak]] void LevelInstance::PaintDebugLane(const NavigationGrid&, const NavigationGrid&) {
    NotBuiltYet("LevelInstance::PaintDebugLane");
}

// Creation, update and destruction each only report their name, so none of them starts another
// method of this class, such as Init or RegisterSceneBlockers.
[[gnu::weak]] void LevelInstance::WhenCreated() {
    NotBuiltYet("LevelInstance::WhenCreated");
}

[[gnu::weak]] void LevelInstance::WhenUpdated() {
    NotBuiltYet("LevelInstance::WhenUpdated");
}

[[gnu::weak]] void LevelInstance::WhenDestroyed() {
    NotBuiltYet("LevelInstance::WhenDestroyed");
}

[[gnu::weak]] void LevelInstance::RegisterSceneBlockers() {
    NotBuiltYet("LevelInstance::RegisterSceneBlockers");
}

[[gnu::weak]] void LevelInstance::RegisterSceneBlocker(Blocker&) {
    NotBuiltYet("LevelInstance::RegisterSceneBlocker");
}

// The vector is empty for any lane count, so a loop over it does not run, but taking its front or
// an index is undefined.
[[gnu::weak]] auto LevelInstance::VariationsForLaneCount(int) const -> std::vector<Shared<LevelVariation>> {
    NotBuiltYet("LevelInstance::VariationsForLaneCount");
    return {};
}

} // namespace Vantreel
