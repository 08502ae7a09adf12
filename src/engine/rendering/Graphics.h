#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;
class Material;
class RenderDevice;
class RenderTexture;
class Texture;
struct ImmediateBatch;

/// The render loop. Each frame it renders the enabled cameras by depth, then the overlay.
namespace Graphics {

/// The host's device, which it takes back (null) before the device ends.
void SetDevice(RenderDevice* device);

/// Stretches `source` over `target`, through `material` if there is one. An empty target is the screen.
void Blit(Ref<Texture> source, Ref<RenderTexture> target, Ref<Material> material = nullptr);

/// Fired every frame after all cameras and canvases; a listener may draw over them with `Immediate`.
Delegate<void()>& OverlayDrawing();

/// What the frame loop calls; a test may call it again to draw the present state.
void RenderFrame();
void RenderCamera(Camera& camera);
Ref<Camera> RenderingCamera();
/// Draws a finished batch into the target of the camera that is rendering, or else onto the screen.
void Submit(const ImmediateBatch& batch);

} // namespace Graphics

} // namespace Engine
