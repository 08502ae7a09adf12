#pragma once

#include "ui/loadout/MenuCharacter.h"

namespace Engine {
class Camera;
class Light;
class RenderTexture;
class Texture;
} // namespace Engine

namespace Vantreel {

class RimLight;

/// A pooled little studio that renders one menu model, every frame, into a square texture shown in a menu's image.
class UIModelPreviewRig final : public SceneBehaviour {
    REFLECTED(UIModelPreviewRig, SceneBehaviour);

public:
    /// Put into `LoadArgs::Animation` for a still picture, which is rendered once.
    static const HashString NoAnimation;
    static const HashString DefaultAnimation;

    Ref<Camera> _Camera;
    Ref<Light> _Light;
    Ref<RimLight> _RimLight;
    /// Degrees around the model.
    float CameraAngle = 0;
    float CameraLookAtYOffset = 0.75f;
    float CameraLookAtXOffset = 0;
    /// x: orbit distance, y: camera height, in metres.
    Vector2 CameraPosition{4, 3};
    Ref<MenuCharacter> _Model;
    /// The model's depth behind the canvas plane when it stands in front of the canvas camera.
    float zOffset = 150;
    float yOffset = 40;
    float scaleOffset = 30;
    Shared<MenuCharacter::LoadArgs> _Load;
    Ref<RenderTexture> RT;

    /// Renders the model once into `target`.
    void Render(Ref<RenderTexture> target);
    /// Starts showing `args` on this rig.
    void Load(Shared<MenuCharacter::LoadArgs> args);
    /// Has a preview whose image is enabled and shown.
    bool IsVisible() const;

private:
    friend class UIModelPreviewRigManager;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;

    Routine ShowPreview(Shared<MenuCharacter::LoadArgs> args);
    /// One frame of the render loop; false once a still picture has been rendered.
    bool RenderFrameInto(MenuCharacter::LoadArgs& args, Ref<Texture>& imageOwnTexture);
    void PlaceInFrontOfCanvasCamera(MenuCharacter::LoadArgs& args);
    void ReleaseTexture();
    void UpdateCamera();
    void OnUnload(const Shared<MenuCharacter::LoadArgs>& args);

    RoutineHandle _Preview;
};

/// Names the texture that a rig's camera renders into in the editor.
class UIModelPreviewRigCamera final : public SceneBehaviour {
    REFLECTED(UIModelPreviewRigCamera, SceneBehaviour);

public:
    WeakAssetReference TargetTexture;
};

} // namespace Vantreel
