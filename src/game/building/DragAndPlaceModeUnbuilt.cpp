/*
 * Weak definitions of the placing mode's methods, which report their own name through
 * `NotBuiltYet` and yield to ordinary definitions at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/DragAndPlaceMode.h"

namespace Vantreel {

REFLECT(DragAndPlaceMode, type) {}

[[gnu::weak]] auto DragAndPlaceMode::Instance() -> Ref<DragAndPlaceMode> {
    NotBuiltYet("DragAndPlaceMode::Instance");
    return {};
}

[[gnu::weak]] auto DragAndPlaceMode::HasInstance() -> bool {
    NotBuiltYet("DragAndPlaceMode::HasInstance");
    return {};
}

[[gnu::weak]] auto DragAndPlaceMode::EnterPlaceMode(std::string_view) -> bool {
    NotBuiltYet("DragAndPlaceMode::EnterPlaceMode");
    // To a caller this looks the same as a mode that is on already.
    return {};
}

[[gnu::weak]] void DragAndPlaceMode::SetCameraLookAt(Vector3) {
    NotBuiltYet("DragAndPlaceMode::SetCameraLookAt");
}

[[gnu::weak]] void DragAndPlaceMode::ExitPlaceMode() {
    NotBuiltYet("DragAndPlaceMode::ExitPlaceMode");
}

[[gnu::weak]] void DragAndPlaceMode::WhenCreated() {
    // Makes no look-at transform, so `_CameraLookAt` stays null.
    NotBuiltYet("DragAndPlaceMode::WhenCreated");
}

[[gnu::weak]] void DragAndPlaceMode::WhenUpdated() {
    // Neither slows time nor holds back the hero's input.
    NotBuiltYet("DragAndPlaceMode::WhenUpdated");
}

[[gnu::weak]] void DragAndPlaceMode::ShowTitle(std::string_view) {
    NotBuiltYet("DragAndPlaceMode::ShowTitle");
}

} // namespace Vantreel
