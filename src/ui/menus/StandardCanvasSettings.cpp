#include "ui/menus/StandardCanvasSettings.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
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

CanvasScaler::Settings ScalingOf(ESettings preset) {
    const bool isWide = Screen::Size().x / Screen::Size().y > ReferenceAspect;
    const bool matchesHeight = preset == ESettings::StandardReverse ? !isWide : isWide;
    return {
        .ScaleMode = EScaleMode::ScaleWithScreenSize,
        .ReferenceResolution = preset == ESettings::ObsoleteStandard ? ObsoleteResolution : ReferenceResolution,
        .MatchMode =
            preset == ESettings::WorldSpaceUI ? EScreenMatchMode::Shrink : EScreenMatchMode::MatchWidthOrHeight,
        .Match = matchesHeight ? 1.0f : 0.0f,
    };
}

} // namespace

REFLECT(StandardCanvasSettings, type) {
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
        KeepAcrossScenes(_UiCamera->GetSceneObject());
    }
    return _UiCamera;
}

void StandardCanvasSettings::DestroyUiCamera() {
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
    if (!EnumTableOf<ESettings>().IsDefined(ToInt(Settings))) {
        return;
    }
    const Ref<GraphicRaycaster> raycaster = GetComponent<GraphicRaycaster>();
    raycaster->SetEnabled(Settings != ESettings::StandardNonInteractive);
    raycaster->IgnoreReversedGraphics = true;
    GetComponent<CanvasScaler>()->SetSettings(ScalingOf(Settings));
}

void StandardCanvasSettings::ConfigureCanvas(Canvas& canvas, bool canSetCamera) const {
    canvas.SetSortingLayerName(EnumName(SortingLayer));
    canvas.SetRenderMode(ERenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(canSetCamera ? UiCamera() : nullptr);
}

} // namespace Vantreel
