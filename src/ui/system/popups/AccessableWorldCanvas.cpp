/*
 * Ties the global canvas to its prefab, hands out the shared instance through Globals, and looks
 * up the Canvas component once, at creation.
 */
#include "ui/system/popups/AccessableWorldCanvas.h"

#include "engine/ui/Canvas.h"
#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(AccessableWorldCanvas, type) {}

GLOBAL(AccessableWorldCanvas, "Assets/GUI/System/AccessableWorldCanvas.prefab",
       GlobalAttribute::EFallback::ThrowException);

Ref<AccessableWorldCanvas> AccessableWorldCanvas::Instance() {
    return Globals<AccessableWorldCanvas>::Instance();
}

void AccessableWorldCanvas::WhenCreated() {
    Super::WhenCreated();
    Canvas = GetComponent<Engine::Canvas>();
}

} // namespace Vantreel
