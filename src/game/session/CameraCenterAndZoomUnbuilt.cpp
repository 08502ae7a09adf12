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

} // namespace Vantreel
