/*
 * Switches and places UI objects and tells tablets from other devices by screen size. The two
 * switching helpers compare before they write, so a repeated call costs no second change.
 */
#include "ui/menus/UIUtils.h"

#include "engine/rendering/Screen.h"
#include "framework/core/DontDestroyOnLoad.h"

namespace Vantreel::UIUtils {
namespace {

constexpr float SmallestTabletInches = 7.0f;

} // namespace

void SetActive(Ref<SceneObject> object, bool active) {
    if (object && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

void SetEnabled(Ref<Component> component, bool enabled) {
    if (component && component->Enabled() != enabled) {
        component->SetEnabled(enabled);
    }
}

void PlaceInContainer(Transform& instance, int siblingIndex) {
    if (const Vector3 position = instance.LocalPosition(); position.z != 0.0f) {
        instance.SetLocalPosition({position.x, position.y, 0.0f});
    }
    if (siblingIndex >= 0) {
        instance.SetSiblingIndex(siblingIndex);
    }
}

void MoveToRoot(Ref<SceneObject> object, bool active) {
    if (!object) {
        return;
    }
    SetActive(object, active);
    if (object->GetComponentInParent<DontDestroyOnLoad>(EInactive::Include)) {
        return;
    }

    // The parent is read before the object is detached, because afterwards it could not be found.
    // Detaching also has to precede the destruction below, which would otherwise take the object
    // along with its wrapper: "Shop" under "Shop Wrapper" survives as a root.
    Transform& transform = object->GetTransform();
    const Ref<Transform> parent = transform.Parent();
    transform.SetParent(nullptr);
    transform.SetLocalPosition(Vector3::Zero);
    if (parent && parent->Name().find(object->Name()) != std::string::npos) {
        Destroy(parent->GetSceneObject());
    }
}

float GetScreenDiagonalInches() {
    const Vector2 pixels = Screen::Size();
    // 1920 by 1080 pixels at 320 dots per inch give about 6.9 inches, which is below the tablet
    // limit.
    return Screen::Dpi() > 0.0f ? std::hypot(pixels.x, pixels.y) / Screen::Dpi() : 1.0f;
}

bool IsTabletDevice() {
    // An unknown density yields 1 inch, so such a device counts as mobile.
    return GetScreenDiagonalInches() >= SmallestTabletInches;
}

bool IsMobileDevice() {
    return !IsTabletDevice();
}

} // namespace Vantreel::UIUtils
