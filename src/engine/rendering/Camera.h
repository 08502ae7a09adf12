#pragma once

#include "engine/core/Delegate.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/rendering/Material.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// What a camera wipes before it draws. `Sky` is the material of its `Skybox`, or else the background colour.
ENUM(EClearMode, Sky, Color, Depth, Nothing);

/// A view along its object's forward axis, drawn every frame while it is enabled.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left corner. Their z is the
/// distance in front of the camera in metres, and negative behind it.
class Camera final : public Component {
    REFLECTED(Camera, Component);

public:
    /// From the bottom edge to the top, in degrees.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float OrthographicSize = 5;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    /// Cameras draw in ascending order of depth.
    float Depth = 0;
    LayerMask CullingMask = LayerMask::Everything;
    EClearMode ClearMode = EClearMode::Sky;
    /// A camera that renders a cut-out into a texture needs a clear one.
    Color BackgroundColor{0.19f, 0.3f, 0.47f};
    /// Empty: the screen.
    Ref<RenderTexture> TargetTexture;

    /// Fired in this order each time the camera renders, also when there is no display. A `PostRender` listener may
    /// draw with `Immediate`.
    Delegate<void()> PreCull;
    Delegate<void()> PreRender;
    Delegate<void()> PostRender;

    /// The first enabled camera whose object is tagged "MainCamera"; there may be none.
    static Ref<Camera> Main();
    /// The camera that is rendering at this moment, if any.
    static Ref<Camera> Current();
    /// The enabled cameras, in the order they were enabled.
    static std::span<const Ref<Camera>> All();

    int PixelWidth() const;
    int PixelHeight() const;
    Vector2 PixelSize() const { return {static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())}; }
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// The rays start on the near clip plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// From the world to clip space. The object's scale plays no part.
    Matrix4x4 ViewProjectionMatrix() const;

    /// Renders once, now, whether or not the camera is enabled.
    void Render();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// Half the width and height of what is seen at `distance`, in metres.
    Vector2 HalfViewAt(float distance) const;
};

/// Gives the camera on its object a picture to clear to.
class Skybox final : public Component {
    REFLECTED(Skybox, Component);

public:
    Ref<Engine::Material> Material;
};

} // namespace Engine
