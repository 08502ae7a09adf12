/*
 * Keeps one fall-back camera for the whole run and switches it against the main camera. The
 * application start hook calls Instance, which finds or builds the object and caches it; from then
 * on WhenLateUpdated enables the camera exactly while Camera::Main() is empty.
 */
#include "game/session/ClearScreen.h"

#include "engine/rendering/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/Hooks.h"

namespace Vantreel {

REFLECT(ClearScreen, type) {}

HOOK(ApplicationStartMethod, ClearScreen::ApplicationStartMethod);

namespace {

constexpr float BelowEveryCamera = -95.0f;
constexpr float FieldOfView = 30.0f;

Ref<Camera> AddClearingCamera(SceneObject& object) {
    const Ref<Camera> camera = object.AddComponent<Camera>();
    camera->Depth = BelowEveryCamera;
    camera->ClearMode = EClearMode::Sky;
    camera->BackgroundColor = Color::Black;
    camera->CullingMask = LayerMask();
    camera->FieldOfView = FieldOfView;
    // Starts disabled, so that nothing is cleared until WhenLateUpdated has found no main camera.
    camera->SetEnabled(false);
    return camera;
}

} // namespace

void ClearScreen::ApplicationStartMethod() {
    Instance();
}

Ref<ClearScreen> ClearScreen::Instance() {
    if (!_Instance) {
        _Instance = FindObjectOfType<ClearScreen>();
    }
    // Only an object built here gets a _Camera; one found in a scene keeps it empty, hence the
    // check in WhenLateUpdated.
    if (!_Instance) {
        const Ref<SceneObject> object = SceneObject::Create("zzz_ClearCamera");
        Utils::SafeDontDestroyOnLoad(object, /*destroyOnApplicationRestart=*/false);
        _Instance = object->AddComponent<ClearScreen>();
        _Instance->_Camera = AddClearingCamera(*object);
    }
    return _Instance;
}

void ClearScreen::WhenLateUpdated() {
    if (_Camera) {
        _Camera->SetEnabled(!Camera::Main());
    }
}

} // namespace Vantreel
