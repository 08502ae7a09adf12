#pragma once

#include "engine/math/Bounds.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class Image;
class TextLabel;
struct PinchGesture;
struct TwistGesture;
} // namespace Engine

namespace Vantreel {

class ARCameraManager;
class SceneCamera;
class UIButton;

/// Would show a menu model on the camera picture, scaled by pinching and turned by twisting. Switched off, it reports
/// its start and closes again at once.
class ARMenu final : public UIMenu<ARMenu> {
    REFLECTED(ARMenu, UIMenu<ARMenu>);

public:
    Ref<TextLabel> Label;
    Ref<UIButton> BackButton;
    Ref<SceneObject> ToggleParent;
    Ref<UIButton> TakeScreenshotButton;
    Ref<Image> Flash;
    Ref<ARCameraManager> arCamera;
    bool wasWorldWidgetCanvasActive = false;
    Shared<MenuCharacter::LoadArgs> loadArgs;
    Vector3 anchorPosition{0, -1, 4};
    Vector3 anchorScale{1, 1, 1};
    /// Between -1 and 1.
    float scaleModifier = 0;
    Bounds modelBounds;
    /// Game time of the last flash, in seconds.
    float flashTimer = -1;
    /// Animator state hashes of the tap reactions.
    int zombieAnimationHash = HashString("Hit_Pushed_Short_Knockdown").GetHashCode();
    int trapAnimationHash = HashString("Channel").GetHashCode();
    int heroAnimationHash = HashString("Hit_Light").GetHashCode();
    int ARAnimation = HashString("ARAnimation").GetHashCode();
    Ref<SceneCamera> currentSceneCamera;
    bool sceneCameraState = false;
    /// Taps count again from this game time on, in seconds.
    float gesturingTimer = -1;

    /// Shows the menu with a copy of `model`'s request.
    static void ShowModelWithCamera(const Shared<MenuCharacter::LoadArgs>& model, Ref<ARCameraManager> camera);
    void SetModelAndCamera(Shared<MenuCharacter::LoadArgs> model, Ref<ARCameraManager> camera);

    void Close() override;
    void TakeScreenshot();
    void OnPinch(const PinchGesture& gesture);
    void OnTwist(const TwistGesture& gesture);

private:
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnShown() override;

    Routine LoadMenuCharacterRoutine();
    Routine ScreenshotRoutine();
    void ApplyScale();
    void HandleTap();
    void UpdateFlash();
    void CheckARCameraManager();
};

} // namespace Vantreel
