/*
 * Tells whether the pointer is over the UI and remembers the object that was hit. HasGuiFocus
 * raycasts at most once per frame through IsPointerOverUIObject and hands out the stored answer
 * until the frame changes. Hits and FocusedGUI are shared by all callers.
 */
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/ResetStatics.h"
#include "game/EngineLayers.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel::UIGameUtils {
namespace {

constexpr LayerMask FocusLayers = LayerMask::Of(EngineLayers::UI, EngineLayers::UIWorldOverlay);

int FocusTestFrame = -1;
bool FocusTestResult = false;
Ref<SceneObject> FocusedGUI;
std::vector<UIRaycastHit> Hits;

} // namespace

RESET_STATIC(SceneUnload, FocusedGUI);
RESET_STATIC(SceneUnload, Hits);

bool HasGuiFocus() {
    // The exchange stores the current frame and yields the previous one: two calls in frame 41
    // raycast once.
    if (std::exchange(FocusTestFrame, Time::FrameCount()) != Time::FrameCount()) {
        ReleaseGUIReference();
        FocusTestResult = IsPointerOverUIObject(Input::PointerPosition(), FocusLayers);
    }
    return FocusTestResult;
}

bool IsPointerOverUIObject(Vector2 posOnScreen, LayerMask layerMask, Ref<SceneObject> testAgainst) {
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    if (!eventSystem) {
        return false;
    }
    eventSystem->RaycastAll(posOnScreen, Hits);
    for (const UIRaycastHit& hit : Hits) {
        if (layerMask.Contains(hit.HitObject->Layer())) {
            // Stored before the testAgainst comparison, so a hit on another object is remembered
            // too.
            FocusedGUI = hit.HitObject;
            if (!testAgainst || testAgainst == hit.HitObject) {
                return true;
            }
        }
    }
    return false;
}

Ref<SceneObject> GetFocusedGUI() {
    return FocusedGUI;
}

void ReleaseGUIReference() {
    FocusedGUI = nullptr;
}

} // namespace Vantreel::UIGameUtils
