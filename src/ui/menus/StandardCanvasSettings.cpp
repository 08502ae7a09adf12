/*
 * Brings canvases to one of a few common setups: a shared camera, a sorting layer, pointer input
 * on or off, and scaling. Enabling a component runs `SetValues`, which configures the canvas first
 * and then, for a known preset, the raycaster and the scaler. Scaling depends on whether the
 * screen is wider than 16:9, so a frame service watches for that to change and rescales the
 * enabled presets. The camera is a static that is built on demand and dropped at an application
 * restart.
 */
#include "ui/menus/StandardCanvasSettings.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameOrder.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ResetStatics.h"
#include "game/EngineLayers.h"

namespace Vantreel {
namespace {

using ESettings = StandardCanvasSettings::ESettings;

constexpr Vector2 ReferenceResolution{1920, 1080};
constexpr Vector2 ObsoleteResolution{1280, 1024};
constexpr float ReferenceAspect = 1.7777778f;
constexpr float UiCameraDepth = 1000.0f;
constexpr float UiCameraFieldOfView = 30.0f;
constexpr LayerMask UiCameraLayers =
    LayerMask::Of(EngineLayers::UI, EngineLayers::UINonBlockInput, EngineLayers::Render2TextureLayer);

bool IsScreenWide() {
    // Exactly 16:9 counts as not wide; width and height then give the same scale for the 1920 x
    // 1080 reference.
    return Screen::Size().x / Screen::Size().y > ReferenceAspect;
}

CanvasScaler::Settings ScalingOf(ESettings preset) {
    const bool isWide = IsScreenWide();
    // A 2400 x 1080 screen is wide. `Standard` matches the height, at scale 1, and has 2400 x 1080
    // units, so the whole reference fits. `StandardReverse` matches the width, at scale 1.25, and
    // has only 864 units of height, so the reference is cropped.
    const bool matchesHeight = preset == ESettings::StandardReverse ? !isWide : isWide;
    return {
        .ScaleMode = EScaleMode::ScaleWithScreenSize,
        .ReferenceResolution = preset == ESettings::ObsoleteStandard ? ObsoleteResolution : ReferenceResolution,
        .MatchMode =
            preset == ESettings::WorldSpaceUI ? EScreenMatchMode::Shrink : EScreenMatchMode::MatchWidthOrHeight,
        .Match = matchesHeight ? 1.0f : 0.0f,
    };
}

/// The side of 16:9 that the screen was on in the last frame; none before the first.
std::optional<bool> ScreenWasWide;

/// A window that is resized across 16:9 leaves the canvases that are shown matched to the side that it was on, cropped
/// or shrunk against what the preset asks: they match again.
void FollowTheScreenAcross16To9() {
    const bool isWide = IsScreenWide();
    // Stores the new side and compares it with the old one in a single step. In the first frame
    // there is no old side, so `value_or` makes them equal and nothing is rescaled.
    if (std::exchange(ScreenWasWide, isWide).value_or(isWide) == isWide) {
        return;
    }
    for (Canvas* const canvas : Canvas::All()) {
        // Disabled presets can be skipped, since `WhenEnabled` scales them afresh.
        if (const Ref<StandardCanvasSettings> preset = canvas->GetComponent<StandardCanvasSettings>();
            preset && preset->Enabled()) {
            preset->ApplyScaling();
        }
    }
}

const FrameService followTheScreen("CanvasPresets", EFramePhase::Layout, FrameOrder::CanvasPresets,
                                   &FollowTheScreenAcross16To9);

} // namespace

REFLECT(StandardCanvasSettings, type) {
    // `SetValues` and `ApplyScaling` use these three components without a null check.
    type.Requires<Canvas>().Requires<CanvasScaler>().Requires<GraphicRaycaster>();
    type.FIELD(Settings).FIELD(SortingLayer);
}

RESET_STATIC(ApplicationRestart, StandardCanvasSettings::DestroyUiCamera);

Ref<Camera> StandardCanvasSettings::UiCamera() {
    if (!_UiCamera) {
        _UiCamera = SceneObject::Create("UiCamera")->AddComponent<Camera>();
        _UiCamera->ClearMode = EClearMode::Nothing;
        _UiCamera->Orthographic = true;
        _UiCamera->FieldOfView = UiCameraFieldOfView;
        _UiCamera->Depth = UiCameraDepth;
        _UiCamera->CullingMask = UiCameraLayers;
        // Canvases of later scenes share this camera, so it must not go away with the scene in
        // which it was first asked for.
        KeepAcrossScenes(_UiCamera->GetSceneObject());
    }
    return _UiCamera;
}

void StandardCanvasSettings::DestroyUiCamera() {
    // The static is emptied before the object is destroyed, so the next call of `UiCamera` builds
    // a new one.
    if (const Ref<Camera> camera = std::exchange(_UiCamera, nullptr)) {
        Destroy(camera->GetSceneObject());
    }
}

void StandardCanvasSettings::WhenEnabled() {
    Super::WhenEnabled();
    SetValues(false);
}

void StandardCanvasSettings::SetValues(bool validate) {
    ConfigureCanvas(*GetComponent<Canvas>(), !validate);
    // The preset values have gaps, and a number such as 5 names none. The canvas is then
    // configured, but the raycaster and scaler keep their own settings.
    if (!EnumTableOf<ESettings>().IsDefined(ToInt(Settings))) {
        return;
    }
    const Ref<GraphicRaycaster> raycaster = GetComponent<GraphicRaycaster>();
    raycaster->SetEnabled(Settings != ESettings::StandardNonInteractive);
    raycaster->IgnoreReversedGraphics = true;
    ApplyScaling();
}

void StandardCanvasSettings::ApplyScaling() {
    if (EnumTableOf<ESettings>().IsDefined(ToInt(Settings))) {
        GetComponent<CanvasScaler>()->SetSettings(ScalingOf(Settings));
    }
}

void StandardCanvasSettings::ConfigureCanvas(Canvas& canvas, bool canSetCamera) const {
    // The layer is found by the enumerator's name, so renaming an enumerator breaks the link to
    // the engine's layer.
    canvas.SetSortingLayerName(EnumName(SortingLayer));
    canvas.SetRenderMode(ERenderMode::ScreenSpaceCamera);
    // `UiCamera` creates the camera when there is none, so it is called only when one may be set;
    // validating does not leave a new object behind.
    canvas.SetWorldCamera(canSetCamera ? UiCamera() : nullptr);
}

} // namespace Vantreel
