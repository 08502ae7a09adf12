/*
 * Opens a menu for viewing a character model through a device camera, and closes it again from
 * within OnShown. OnShown hides the world widgets and the scene camera, sends a telemetry event
 * and calls Close, which puts both back and destroys the menu's object. The model methods share
 * loadArgs, whose Internal.Obj is the loaded character, and modelBounds, which
 * LoadMenuCharacterRoutine measures and ApplyScale divides by. Pinches and twists push
 * gesturingTimer forward, so that HandleTap does not take the end of a gesture for a tap.
 */
#include "ui/loadout/ARMenu.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/InitialLocaConfig.h"
#include "engine/animation/Animator.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/EngineLayers.h"
#include "game/level/LevelSceneComponents.h"
#include "platform/telemetry/SplunkConnector.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/loadout/AR.h"
#include "ui/menus/UIButton.h"
#include "ui/system/GeneralPopup.h"

namespace Vantreel {

REFLECT(ARMenu, type) {
    type.FIELD(Label)
        .FIELD(BackButton)
        .FIELD(ToggleParent)
        .FIELD(TakeScreenshotButton)
        .FIELD(Flash)
        .FIELD(anchorPosition)
        .FIELD(anchorScale)
        .HANDLER(TakeScreenshot);
}

namespace {

/// Seconds after a pinch or twist during which taps are ignored.
constexpr float GestureTapPause = 0.5f;
/// Seconds that the screenshot's flash takes to fade.
constexpr float FlashSeconds = 1;
constexpr float SmallestScale = 0.1f;
constexpr float LargestScale = 2;
constexpr float CentimetresPerScaleStep = 10;

} // namespace

void ARMenu::ShowModelWithCamera(const Shared<MenuCharacter::LoadArgs>& model, Ref<ARCameraManager> camera) {
    // The request is copied field by field so that the layer override below stays out of the
    // caller's object. A null model still opens the menu, with a request that holds only the
    // layer.
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    if (model) {
        args->CharacterPath = model->CharacterPath;
        args->WeaponPath = model->WeaponPath;
        args->Animation = model->Animation;
        args->AnimationNormalizedTime = model->AnimationNormalizedTime;
        args->ModelIdx = model->ModelIdx;
    }
    args->OverrideLayer = EngineLayers::AugmentedReality;
    Show();
    // The instance is checked after Show because OnShown closes and destroys the menu. Without
    // one, the copied request is simply let go.
    if (const Ref<ARMenu> menu = Instance()) {
        menu->arCamera = camera;
        if (menu->loadArgs) {
            menu->loadArgs->Destroy();
        }
        menu->loadArgs = args;
    }
}

// Takes over the request itself, not a copy: WhenDestroyed, or the next call, will call Destroy on
// the object that was passed in.
void ARMenu::SetModelAndCamera(Shared<MenuCharacter::LoadArgs> model, Ref<ARCameraManager> camera) {
    arCamera = camera;
    if (loadArgs) {
        loadArgs->Destroy();
    }
    loadArgs = std::move(model);
}

void ARMenu::OnShown() {
    Super::OnShown();
    if (TakeScreenshotButton) {
        TakeScreenshotButton->GetSceneObject().SetActive(false);
    }
    if (Label) {
        Label->GetSceneObject().SetActive(true);
    }
    // The active states are read before anything is switched off, as Close restores from them. The
    // search includes inactive objects, so one that was already hidden is recorded as hidden and
    // stays so.
    if (const Ref<WorldWidgetCanvas> widgets = FindObjectOfType<WorldWidgetCanvas>(EInactive::Include)) {
        wasWorldWidgetCanvasActive = widgets->GetSceneObject().ActiveInHierarchy();
        widgets->GetSceneObject().SetActive(false);
    }
    currentSceneCamera = FindObjectOfType<SceneCamera>(EInactive::Include);
    if (currentSceneCamera) {
        sceneCameraState = currentSceneCamera->GetSceneObject().ActiveSelf();
        currentSceneCamera->GetSceneObject().SetActive(false);
    }
    if (loadArgs) {
        Json data = Json::Object();
        data.Set("Type", "ARKitStarted")
            .Set("Character", ContentManager::ToPath(loadArgs->CharacterPath))
            .Set("WeaponPath", ContentManager::ToPath(loadArgs->WeaponPath));
        SplunkConnector::SendData(std::move(data));
    }
    Close();
}

void ARMenu::Close() {
    Super::Close();
    if (const Ref<WorldWidgetCanvas> widgets = FindObjectOfType<WorldWidgetCanvas>(EInactive::Include)) {
        widgets->GetSceneObject().SetActive(wasWorldWidgetCanvasActive);
    }
    if (currentSceneCamera) {
        currentSceneCamera->GetSceneObject().SetActive(sceneCameraState);
    }
    Destroy(GetSceneObject());
}

void ARMenu::WhenDestroyed() {
    Super::WhenDestroyed();
    if (loadArgs) {
        loadArgs->Destroy();
    }
}

// What follows would serve a device with an augmented-reality camera, which this build never has.

Routine ARMenu::LoadMenuCharacterRoutine() {
    if (Label) {
        Label->GetSceneObject().SetActive(false);
    }
    co_yield MenuCharacter::Load(loadArgs);
    if (TakeScreenshotButton) {
        TakeScreenshotButton->GetSceneObject().SetActive(true);
    }
    const Ref<MenuCharacter> model = loadArgs ? loadArgs->Internal.Obj : nullptr;
    if (!model) {
        co_return;
    }
    Transform& placement = model->GetTransform();
    placement.SetPosition(anchorPosition);
    if (arCamera && arCamera->ARCamera) {
        Vector3 target = arCamera->ARCamera->GetTransform().Position();
        // Levelling the target with the model makes it turn about the vertical axis only, so it
        // stays upright.
        target.y = anchorPosition.y;
        placement.LookAt(target);
    }
    modelBounds = Bounds();
    for (const Ref<Renderer>& renderer : placement.GetComponentsInChildren<Renderer>()) {
        modelBounds.Encapsulate(renderer->GetBounds());
    }
    // HandleTap's ray needs this box to hit. Its centre sits at half the height, which suits a
    // model whose origin is at its feet: a height of 2 gives a centre at y = 1.
    const Ref<BoxCollider> collider = model->GetSceneObject().AddComponent<BoxCollider>();
    collider->SetSize(modelBounds.Size());
    collider->SetCenter(Vector3(0, modelBounds.Size().y / 2, 0));
    scaleModifier = 0;
    ApplyScale();
}

// Fits the model by a ratio of squared lengths, then adds the pinch offset. With the default
// anchorScale (squared length 3) and extents of (1, 2, 1) (squared length 6) the base is 0.5, and
// a scaleModifier of 0.25 makes it 0.75. The base is capped at 1, so a small model is not enlarged
// until it is pinched. Zero extents return early, which avoids a division by zero.
void ARMenu::ApplyScale() {
    const Ref<MenuCharacter> model = loadArgs ? loadArgs->Internal.Obj : nullptr;
    const float extents = modelBounds.Extents.SqrMagnitude();
    if (!model || extents <= 0) {
        return;
    }
    const float base = std::clamp(anchorScale.SqrMagnitude() / extents, SmallestScale, 1.0f);
    model->GetTransform().SetLocalScale(Vector3::One * std::clamp(base + scaleModifier, SmallestScale, LargestScale));
}

void ARMenu::OnPinch(const PinchGesture& gesture) {
    if (!gesture.IsUnderWay()) {
        return;
    }
    // A gesture step at 12 s makes HandleTap ignore releases until 12.5 s.
    gesturingTimer = Time::GameTime() + GestureTapPause;
    // A delta of 5 cm adds 0.5; starting from 0.8 that would be 1.3 and is cut to 1.
    scaleModifier = std::clamp(scaleModifier + gesture.DeltaCentimetres() / CentimetresPerScaleStep, -1.0f, 1.0f);
    ApplyScale();
}

void ARMenu::OnTwist(const TwistGesture& gesture) {
    const Ref<MenuCharacter> model = loadArgs ? loadArgs->Internal.Obj : nullptr;
    if (!gesture.IsUnderWay() || !model) {
        return;
    }
    gesturingTimer = Time::GameTime() + GestureTapPause;
    model->GetTransform().Rotate(Vector3::Up, gesture.DeltaRotation);
}

void ARMenu::WhenUpdated() {
    // These checks let HandleTap follow arCamera->ARCamera without testing it again.
    const bool isPlaced = loadArgs && loadArgs->IsCompleted() && loadArgs->Internal.Obj;
    if (!isPlaced || !arCamera || !arCamera->ARCamera) {
        return;
    }
    HandleTap();
    UpdateFlash();
}

void ARMenu::HandleTap() {
    const bool isFlashing = Flash && Flash->GetSceneObject().ActiveInHierarchy();
    if (!Input::WasPointerReleased() || Time::GameTime() < gesturingTimer || isFlashing) {
        return;
    }
    const Ray ray = arCamera->ARCamera->ScreenPointToRay(Input::PointerPosition());
    // Only the layer that ShowModelWithCamera puts in the request is tested, so objects on other
    // layers cannot catch the tap.
    const auto hit = Physics::Raycast(ray, Math::Infinity, LayerMask::Of(EngineLayers::AugmentedReality));
    const Ref<Animator> animator = hit ? hit->Collider->GetTransform().GetComponentInChildren<Animator>() : nullptr;
    if (!animator) {
        return;
    }
    // The first state found on layer 0 plays and the rest are passed over, so a model that has
    // ARAnimation does not show the other reactions.
    for (const int state : {ARAnimation, trapAnimationHash, heroAnimationHash, zombieAnimationHash}) {
        if (animator->HasState(state, 0)) {
            animator->Play(state, 0);
            return;
        }
    }
}

void ARMenu::UpdateFlash() {
    if (!Flash || !Flash->GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    // A flash begun at 10 s has an alpha of 0.75 at 10.25 s and of 0 from 11 s on.
    const float faded = std::clamp((Time::GameTime() - flashTimer) / FlashSeconds, 0.0f, 1.0f);
    Flash->SetColor(Color(1, 1, 1, 1 - faded));
}

void ARMenu::TakeScreenshot() {
    AR::ShowFeatureRestricted();
}

Routine ARMenu::ScreenshotRoutine() {
    const auto showControls = [this](bool shown) {
        for (const Ref<SceneObject>& part :
             {BackButton ? Ref<SceneObject>(BackButton->GetSceneObject()) : Ref<SceneObject>(), ToggleParent,
              TakeScreenshotButton ? Ref<SceneObject>(TakeScreenshotButton->GetSceneObject()) : Ref<SceneObject>()}) {
            if (part) {
                part->SetActive(shown);
            }
        }
    };
    showControls(false);
    co_yield NextFrame;
    co_yield NextFrame;
    // UpdateFlash fades from this moment, so it is set anew for each flash; an old value would
    // make the flash start out transparent.
    flashTimer = Time::GameTime();
    if (Flash) {
        Flash->GetSceneObject().SetActive(true);
    }
    showControls(true);
}

// Does nothing while the camera is active and enabled. Otherwise it opens a pop-up whose action
// invokes the back button's click and then closes the pop-up; the action captures the button, not
// the menu.
void ARMenu::CheckARCameraManager() {
    if (arCamera && arCamera->ARCamera && arCamera->ARCamera->IsActiveAndEnabled()) {
        return;
    }
    const Ref<GlobalLocalizationConfigs> texts = GlobalLocalizationConfigs::Instance();
    const Ref<InitialLocaConfig> initial = InitialLocaConfig::Instance();
    const Ref<UIButton> back = BackButton;
    GeneralPopup::Show(GeneralPopup::Button::None, texts ? Localize(texts->CameraIsNotResponding) : std::string(),
                       texts ? Localize(texts->Wait) : std::string(), initial ? Localize(initial->Ok) : std::string(),
                       [back] {
                           if (back) {
                               back->OnClick.Invoke(*back);
                           }
                           GeneralPopup::CloseMenu();
                       });
}

} // namespace Vantreel
