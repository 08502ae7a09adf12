#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/ship/ShipController.h"

namespace Vantreel {

REFLECT(ShipController, type) {}

[[gnu::weak]] void ShipController::Init() {
    NotBuiltYet("ShipController::Init");
}

[[gnu::weak]] void ShipController::CreateShipUI() {
    NotBuiltYet("ShipController::CreateShipUI");
}

[[gnu::weak]] void ShipController::ShowShipPartUI(bool) {
    NotBuiltYet("ShipController::ShowShipPartUI");
}

[[gnu::weak]] void ShipController::HideShipPartUI(bool) {
    NotBuiltYet("ShipController::HideShipPartUI");
}

// The default argument stands only in the header; C++ does not allow it to be given again here.
[[gnu::weak]] void ShipController::DestroyShipPart(const std::vector<Ref<GameItemConfig>>&) {
    NotBuiltYet("ShipController::DestroyShipPart");
}

[[gnu::weak]] void ShipController::SetShipPartsLayer(int) {
    NotBuiltYet("ShipController::SetShipPartsLayer");
}

[[gnu::weak]] void ShipController::OnShipPartSelected(Ref<SceneObject>) {
    NotBuiltYet("ShipController::OnShipPartSelected");
}

[[gnu::weak]] auto ShipController::GetShipPartPivotTransform(const SceneObject&) const -> Ref<Transform> {
    NotBuiltYet("ShipController::GetShipPartPivotTransform");
    return {};
}

[[gnu::weak]] auto ShipController::GetShipPartPivot(const SceneObject&) const -> Vector3 {
    NotBuiltYet("ShipController::GetShipPartPivot");
    return {};
}

[[gnu::weak]] void ShipController::WhenUpdated() {
    NotBuiltYet("ShipController::WhenUpdated");
}

[[gnu::weak]] void ShipController::LinkPart(SceneObject&) {
    NotBuiltYet("ShipController::LinkPart");
}

[[gnu::weak]] void ShipController::SetLocked(bool) {
    NotBuiltYet("ShipController::SetLocked");
}

[[gnu::weak]] void ShipController::UpdateTap() {
    NotBuiltYet("ShipController::UpdateTap");
}

[[gnu::weak]] void ShipController::UpdateVisibility() {
    NotBuiltYet("ShipController::UpdateVisibility");
}

} // namespace Vantreel
