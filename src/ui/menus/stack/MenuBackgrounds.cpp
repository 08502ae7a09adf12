/*
 * Runs the layers behind menus: a blurred still that takes the place of the 3D view, and dark
 * images that fade in and out. Callers use the static setters, which reach a layer through its
 * `Instance` and do nothing until one has been created. Each layer records its new visibility
 * before acting on it, so repeated calls are harmless and a fade that ends late can tell that it
 * is outdated.
 */
#include "ui/menus/stack/MenuBackgrounds.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/ResetStatics.h"
#include "game/session/ClearScreen.h"
#include "game/session/GameMain.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/StandardCanvasSettings.h"

namespace Vantreel {
namespace {

constexpr float DarkenSeconds = 0.2f;

/// The fall-back camera draws while no main camera does, so its sky ends up behind the whole UI.
void ShowScreenshotAsSky() {
    const Ref<ClearScreen> clearScreen = ClearScreen::Instance();
    if (!clearScreen) {
        return;
    }
    const Ref<Skybox> sky = clearScreen->GetCamera()->GetSceneObject().GetOrAddComponent<Skybox>();
    // The material is created once and kept on the skybox; later calls only assign the texture
    // again.
    if (!sky->Material) {
        sky->Material = Material::Create(Shader::Find("Vantreel/Skybox/Fullscreen Texture"));
        sky->Material->SetName("SkyBoxInstance");
    }
    sky->Material->SetMainTexture(GameMain::ScreenShotRenderTexture());
}

} // namespace

REFLECT(MenuBackground, type) {}

REFLECT(UIBlurredBackground, type) {
    type.FIELD(Image);
}

REFLECT(DarkenedBackground, type) {
    type.FIELD(Image);
}

REFLECT(UIPopupDarkenedBackground, type) {}
REFLECT(UISubMenuDarkenedBackground, type) {}

RESET_STATIC(ApplicationRestart, UIPopupDarkenedBackground::Instance);
RESET_STATIC(ApplicationRestart, UISubMenuDarkenedBackground::Instance);

void MenuBackground::WhenCreated() {
    Super::WhenCreated();
    _Canvas = GetComponent<Canvas>();
    UIUtils::MoveToRoot(GetSceneObject(), false);
}

int MenuBackground::CanvasOrder() const {
    return _Canvas ? _Canvas->SortingOrder() : -1;
}

void MenuBackground::SetCanvasOrder(int order) {
    if (_Canvas) {
        _Canvas->SetSortingOrder(order);
    }
}

void UIBlurredBackground::WhenCreated() {
    Super::WhenCreated();
    Instance = this;
}

void UIBlurredBackground::Set(bool visible, int canvasOrder) {
    if (Instance) {
        Instance->SetVisible(visible);
        Instance->SetCanvasOrder(canvasOrder);
    }
}

void UIBlurredBackground::SetVisible(bool visible) {
    // A second showing must not get past here: it would replace the remembered camera, which
    // hiding has to switch on again.
    if (std::exchange(_Visible, visible) == visible) {
        return;
    }
    if (visible) {
        // The screenshot needs the camera still enabled, so it is taken before the camera is
        // switched off below.
        _ScreenshotCamera = Camera::Main();
        GameMain::TakeScreenshot(_ScreenshotCamera, /*applyBlit=*/true);
        ShowScreenshotAsSky();
    }
    if (StandardCanvasSettings::UiCameraInstantiated()) {
        StandardCanvasSettings::UiCamera()->Orthographic = !visible;
    }
    SetEnabled(_ScreenshotCamera, !visible);
    SetActive(visible);
    if (const Ref<WorldWidgetCanvas> widgets = WorldWidgetCanvas::Instance()) {
        widgets->Toggle(!visible);
    }
}

void DarkenedBackground::WhenCreated() {
    Super::WhenCreated();
    // The authored alpha has to be read before it is cleared, or the layer would later fade in to
    // zero.
    _VisibleAlpha = Image->Alpha();
    Image->SetAlpha(0.0f);
}

void DarkenedBackground::Apply(Ref<DarkenedBackground> layer, bool visible, int canvasOrder) {
    if (!layer) {
        return;
    }
    layer->SetVisible(visible);
    if (visible) {
        layer->SetCanvasOrder(canvasOrder);
    }
}

void DarkenedBackground::SetVisible(bool visible) {
    if (std::exchange(_Visible, visible) == visible) {
        return;
    }
    // Killing the old fade runs its `finish`, which finds `_Visible` already changed and leaves
    // the image alone. The new fade thus starts from the current alpha, without a jump.
    Tweens::KillOf(Image);

    // The end is also applied when the fade is killed: a level load kills all tweens, and this layer outlives it.
    const float alpha = visible ? _VisibleAlpha : 0.0f;
    const auto finish = [this, visible, alpha] {
        if (_Visible == visible) {
            Image->SetAlpha(alpha);
            SetActive(visible);
        }
    };
    // Unscaled, so that the fade also runs while game time stands still.
    Tweens::Fade(Image, alpha, DarkenSeconds).SetUnscaled().OnKill({this, finish});
    // Showing activates the layer at once, to make the fade visible. Hiding leaves that to
    // `finish`, so the layer stays active until the fade is over.
    if (visible) {
        SetActive(true);
    }
}

void UIPopupDarkenedBackground::WhenCreated() {
    Super::WhenCreated();
    Instance = this;
}

void UISubMenuDarkenedBackground::WhenCreated() {
    Super::WhenCreated();
    Instance = this;
}

} // namespace Vantreel
