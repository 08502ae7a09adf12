#pragma once

#include "framework/Vantreel.h"

/// What many screens, and the input of the 3D view, ask of the UI.
namespace Vantreel::UIGameUtils {

/// Whether the pointer is over an element of the UI or of a world widget. It is tested once a frame.
bool HasGuiFocus();

/// Whether a screen point is over a UI element in one of the layers; with `testAgainst`, over that one.
bool IsPointerOverUIObject(Vector2 posOnScreen, LayerMask layerMask, Ref<SceneObject> testAgainst = nullptr);

/// The element at which the last test stopped.
Ref<SceneObject> GetFocusedGUI();
void ReleaseGUIReference();

} // namespace Vantreel::UIGameUtils
