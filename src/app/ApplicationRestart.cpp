/*
 * Tears the running game down to an empty scene and starts it again, from an object of its own
 * that outlives the scenes. RestartApplication creates that object, WhenStarted covers the screen
 * with a picture of the last frame, and StartImplementation stops the load, unloads everything and
 * resets the statics. Finish runs after success and failure alike, so the game starts again either
 * way.
 */
#include "app/ApplicationRestart.h"

#include "app/ApplicationMain.h"
#include "engine/content/Resources.h"
#include "engine/device/PhoneServices.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioListenerVolume.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/signals/Signal.h"
#include "framework/util/Utils.h"
#include "ui/menus/StandardCanvasSettings.h"
#include "ui/menus/UIMenuBase.h"
#include "ui/menus/stack/UIManagerInternal.h"

namespace Vantreel {
namespace {

constexpr int DepthBits = 24;
constexpr float AudioFadeOutSeconds = 0.5f;

/// A menu of the kept scenes would go on updating while the design data it shows is unloaded, until its scene goes with
/// the restart. The frozen screen hides that they vanish.
void DeactivateShownMenus() {
    if (!UIManagerInternal::IsInstantiated()) {
        return;
    }
    for (const Ref<UIMenuBase>& menu : UIManagerInternal::Instance()->GetMenuStack()) {
        // The stack can hold empty entries.
        if (menu) {
            menu->GetSceneObject().SetActive(false);
        }
    }
}

} // namespace

REFLECT(ApplicationRestart, type) {}

void ApplicationRestart::RestartApplication() {
    // The object itself is the mark that a restart is running, so no separate flag has to be
    // reset.
    if (FindObjectOfType<ApplicationRestart>()) {
        return;
    }
    const Ref<SceneObject> object = SceneObject::Create("zzz_ApplicationRestart");
    KeepAcrossScenes(*object);
    object->AddComponent<ApplicationRestart>();
}

bool ApplicationRestart::IsUnderway() {
    const Ref<ApplicationRestart> restart = FindObjectOfType<ApplicationRestart>();
    // A destroyed object can still be found for a while. Counting a doomed one as finished lets
    // LoadLevel accept the first load of the new run.
    return restart && !restart->GetSceneObject().IsDoomed();
}

void ApplicationRestart::WhenStarted() {
    FreezeScreen();
    StartSafeCoroutine(this, StartImplementation(), {this, &ApplicationRestart::OnError});
}

void ApplicationRestart::FreezeScreen() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera there is no picture, and the restart goes on uncovered.
    if (!camera) {
        return;
    }
    _Screenshot = RenderTexture::Create(camera->PixelWidth(), camera->PixelHeight(), DepthBits);
    // Both cameras draw into one texture, the UI second so that it lies on top.
    Utils::TakeScreenshot(_Screenshot, camera);
    if (StandardCanvasSettings::UiCameraInstantiated()) {
        Utils::TakeScreenshot(_Screenshot, StandardCanvasSettings::UiCamera());
    }
    // As a child of this object the overlay survives the scene change and disappears together with
    // it.
    const auto overlay = Instantiate(Resources::Load<SceneObject>("Prefabs/FrozenScreen"), GetTransform());
    overlay->GetComponentInChildren<RawImage>()->SetTexture(_Screenshot);
}

Routine ApplicationRestart::StartImplementation() {
    if (ApplicationMain::IsInstantiated()) {
        // Comes before the scene is replaced, since a running load would go on loading into it.
        ApplicationMain::ForceLoadingLevelStop();
        ApplicationMain::Instance()->StopAllRoutines();
    }
    Signal<>::Fire(LevelWillUnloadSignal{});
    Signal<>::LevelWillUnload();
    DeactivateShownMenus();
    AudioListenerVolume::SetVolume(0.0f, AudioFadeOutSeconds);
    CrashReporter::Instance().Log("LoadScene in AppRestart: " + std::string(ApplicationMain::EmptySceneName));
    ContentManager::LoadScene(ApplicationMain::EmptySceneName);
    co_yield NextFrame;

    SceneUnloadingAttribute::Invoke();
    // No bundles are kept here, unlike at a level change.
    ContentManager::UnloadAll();
    co_yield Resources::UnloadUnusedAssets();

    Utils::GCForceCollect();
    SceneUnloadedAttribute::Invoke();
    ApplicationRestartAttribute::Invoke();
    ResetStaticsAttribute::ResetOnApplicationRestart();
    co_yield NextFrame;
    co_yield NextFrame;
    co_yield Resources::UnloadUnusedAssets();
    Finish();
}

void ApplicationRestart::OnError(const std::exception& exception) {
    Dbg::Error("Restart Failed: {0}", exception);
    Finish();
}

void ApplicationRestart::Finish() {
    // If StartApplication throws, OnError calls Finish once more; the doomed object then prevents
    // a second start.
    if (!GetSceneObject().IsDoomed()) {
        Destroy(GetSceneObject());
        ApplicationMain::StartApplication();
        Utils::GCForceCollect();
    }
}

void ApplicationRestart::WhenDestroyed() {
    // The texture was created here, not by the overlay that shows it, so it is released here.
    Destroy(_Screenshot);
}

} // namespace Vantreel
