/*
 * Registers the rig and its camera component for reflection, defines the two animation names, and
 * gives the rig's four lifecycle methods bodies that only call NotBuiltYet with the method's name.
 */
#include "ui/loadout/UIModelPreviewRig.h"

namespace Vantreel {

REFLECT(UIModelPreviewRig, type) {}
REFLECT(UIModelPreviewRigCamera, type) {}

const HashString UIModelPreviewRig::NoAnimation = "NoAnimation";
const HashString UIModelPreviewRig::DefaultAnimation = "Default";

void UIModelPreviewRig::WhenEnabled() {
    NotBuiltYet("UIModelPreviewRig::WhenEnabled");
}

void UIModelPreviewRig::WhenDisabled() {
    NotBuiltYet("UIModelPreviewRig::WhenDisabled");
}

void UIModelPreviewRig::WhenDestroyed() {
    NotBuiltYet("UIModelPreviewRig::WhenDestroyed");
}

void UIModelPreviewRig::WhenUpdated() {
    NotBuiltYet("UIModelPreviewRig::WhenUpdated");
}

} // namespace Vantreel
