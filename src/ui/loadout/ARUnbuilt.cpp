/*
 * Reports CreateARCamera to NotBuiltYet and returns an empty reference.
 */
#include "ui/loadout/AR.h"

namespace Vantreel {

REFLECT(ARCameraManager, type) {}

Ref<ARCameraManager> AR::CreateARCamera() {
    NotBuiltYet("AR::CreateARCamera");
    return {};
}

} // namespace Vantreel
