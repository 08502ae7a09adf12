/*
 * Weak definitions of the close-up camera's methods, each passing its own name to NotBuiltYet. An
 * ordinary definition of the same method wins at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/CameraCenterAndZoom.h"

namespace Vantreel {

REFLECT(CameraCenterAndZoom, type) {}

[[gnu::weak]] void CameraCenterAndZoom::Activate(bool, float) {
    NotBuiltYet("CameraCenterAndZoom::Activate");
}

[[gnu::weak]] void CameraCenterAndZoom::ActivateWithDistance(bool, float) {
    NotBuiltYet("CameraCenterAndZoom::ActivateWithDistance");
}

[[gnu::weak]] void CameraCenterAndZoom::Deactivate() {
    NotBuiltYet("CameraCenterAndZoom::Deactivate");
}

[[gnu::weak]] auto CameraCenterAndZoom::GetBlendToPos() const -> Vector3 {
    NotBuiltYet("CameraCenterAndZoom::GetBlendToPos");
    // A value-initialised vector, which does not depend on the player or the stored offset.
    return {};
}

[[gnu::weak]] void CameraCenterAndZoom::WhenCreated() {
    // Leaves Instance as it was, along with the camera references.
    NotBuiltYet("CameraCenterAndZoom::WhenCreated");
}

[[gnu::weak]] void CameraCenterAndZoom::WhenLateUpdated() {
    // Neither moves the camera nor enables CameraMove.
    NotBuiltYet("CameraCenterAndZoom::WhenLateUpdated");
}

[[gnu::weak]] void CameraCenterAndZoom::WhenDestroyed() {
    NotBuiltYet("CameraCenterAndZoom::WhenDestroyed");
}

[[gnu::weak]] void CameraCenterAndZoom::StartBlend(Vector3, float) {
    NotBuiltYet("CameraCenterAndZoom::StartBlend");
}

} // namespace Vantreel
