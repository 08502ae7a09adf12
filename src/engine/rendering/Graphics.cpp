/*
 * Runs the rendering part of a frame. `StepRendering` has `RenderFrame` render the enabled cameras
 * in order and then the overlay, and afterwards ages the debug lines. `RenderCamera` fires the
 * camera's events around culling and drawing, records what a target texture shows, and passes
 * sorted items to the device. One `RenderLoop` holds the shared state; without a device the
 * events, records and immediate views still take place, and only the device calls are left out.
 */
#include "engine/rendering/Graphics.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DebugLines.h"
#include "engine/rendering/Frustum.h"
#include "engine/rendering/Immediate.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"

namespace Engine::Graphics {
namespace {

/// How far outside the view, in metres, an object may still throw its shadow into it.
constexpr float ShadowMargin = 6;

struct RenderLoop {
    RenderDevice* Device = nullptr;
    Ref<Camera> Rendering;
    Delegate<void()> OverlayDrawing;
    /// Kept for their memory.
    std::vector<Ref<Camera>> Cameras;
    std::vector<DrawItem> Items;
};

RenderLoop& Loop() {
    return Immortal<RenderLoop>();
}

/// Opaque things front to back, which spares pixels; then the rest back to front.
bool IsDrawnBefore(const DrawItem& first, const DrawItem& second) {
    const auto place = [](const DrawItem& item) {
        const Shader& shader = *item.Surface->GetShader();
        const bool blends = shader.Blend != EBlend::Opaque;
        return std::tuple(blends, blends ? item.Sorting : SortingKey(), !shader.TestsDepth,
                          blends ? -item.Distance : item.Distance, item.Owner, item.SubMesh);
    };
    return place(first) < place(second);
}

void CollectFrom(Renderer& renderer, const Camera& camera, const Frustum& view, std::vector<DrawItem>& items) {
    const Bounds bounds = renderer.GetBounds();
    const float outside = view.DistanceTo(bounds);
    // A shadow caster 4 m outside is still collected, but marked as out of view below; at 7 m it
    // is dropped. Without shadows, anything outside is dropped.
    if (outside > (renderer.CastsShadows ? ShadowMargin : 0)) {
        return;
    }
    const Transform& eye = camera.GetTransform();
    const std::size_t first = items.size();
    renderer.Collect(camera, items);
    // Only the items this renderer has just added are stamped. They share one distance, measured
    // along the view direction from the centre of the bounds.
    for (DrawItem& item : std::span(items).subspan(first)) {
        item.IsInView = outside <= 0;
        item.Distance = Vector3::Dot(bounds.Center - eye.Position(), eye.Forward());
    }
}

/// `view` is what the camera culls by, which may see more than it draws.
void Draw(const Camera& camera, const Frustum& view, RenderDevice& device) {
    std::vector<DrawItem>& items = Loop().Items;
    items.clear();
    for (Renderer* const renderer : Renderer::AllShown()) {
        if (camera.CullingMask.Contains(renderer->GetSceneObject().Layer())) {
            Guarded("Renderer::Collect", renderer, [&] { CollectFrom(*renderer, camera, view, items); });
        }
    }
    std::ranges::sort(items, IsDrawnBefore);
    device.DrawCamera(camera, items, Light::Shining(camera.CullingMask).Get());
}

/// By index, since a listener may switch renderers on and off.
void NotifyRenderers(const Camera& camera) {
    for (std::size_t index = 0; index < Renderer::AllShown().size(); ++index) {
        Renderer& renderer = *Renderer::AllShown()[index];
        if (renderer.AboutToRender && camera.CullingMask.Contains(renderer.GetSceneObject().Layer())) {
            Guarded("Renderer::AboutToRender", &renderer, renderer.AboutToRender);
        }
    }
}

/// Headless runs keep it too, so that tests see what each texture shows.
void RecordInto(RenderTexture& target, Camera& camera) {
    RenderRecord& record = target.LastRender();
    record.RenderedBy = camera;
    record.Frame = Time::FrameCount();
    record.Renderers.clear();
    // Computed anew after `PreRender`, and without the shadow margin, so the record names what is
    // in the drawn view and no mere shadow casters.
    const Frustum view(camera.ViewProjectionMatrix());
    for (Renderer* const renderer : Renderer::AllShown()) {
        if (camera.CullingMask.Contains(renderer->GetSceneObject().Layer()) &&
            view.DistanceTo(renderer->GetBounds()) <= 0) {
            record.Renderers.emplace_back(renderer);
        }
    }
}

void DrawOverlay() {
    if (Loop().Device) {
        Loop().Device->DrawOverlayCanvases();
    }
    // Replaces the last camera's matrix, so that overlay listeners draw straight in clip space.
    Immediate::BeginView(Matrix4x4::Identity);
    Guarded("Graphics::OverlayDrawing", nullptr, OverlayDrawing());
}

void StepRendering() {
    RenderFrame();
    // Comes after all cameras, so that a line of duration 0 has had its one frame.
    DebugLines::Age(Time::DeltaTime());
}

const FrameService rendering("Rendering", EFramePhase::Cameras, 0, &StepRendering);

} // namespace

void SetDevice(RenderDevice* device) {
    Loop().Device = device;
}

void Blit(Ref<Texture> source, Ref<RenderTexture> target, Ref<Material> material) {
    // Marked without a device too, so the texture's state is the same in headless runs.
    if (target) {
        target->MarkCreated();
    }
    if (Loop().Device) {
        Loop().Device->Blit(source.Get(), target.Get(), material.Get());
    }
}

Delegate<void()>& OverlayDrawing() {
    return Loop().OverlayDrawing;
}

void RenderFrame() {
    Immediate::BeginFrame();
    std::vector<Ref<Camera>>& cameras = Loop().Cameras;
    // Works on a copy, because listeners may enable or disable cameras while the loop runs.
    cameras.assign(Camera::All().begin(), Camera::All().end());
    std::ranges::sort(cameras, {},
                      [](const Ref<Camera>& camera) { return std::pair(camera->Depth, camera->InstanceId()); });
    for (const Ref<Camera>& camera : cameras) {
        // Checked at its turn, since an earlier camera's listener may have switched this one off
        // after the copy was made.
        if (camera && camera->IsActiveAndEnabled()) {
            RenderCamera(*camera);
        }
    }
    DrawOverlay();
}

void RenderCamera(Camera& camera) {
    // The previous camera is put back at the end, so a listener may render another camera in the
    // middle of this one.
    const Ref<Camera> interrupted = std::exchange(Loop().Rendering, camera);
    Guarded("Camera::PreCull", &camera, camera.PreCull);
    // A camera that draws a bent world culls with a wider view than it draws.
    const Frustum culling(camera.ViewProjectionMatrix());
    NotifyRenderers(camera);
    // Changes to the view made from here on no longer affect culling, but the record and the
    // immediate view below follow them.
    Guarded("Camera::PreRender", &camera, camera.PreRender);

    if (camera.TargetTexture) {
        camera.TargetTexture->MarkCreated();
        RecordInto(*camera.TargetTexture, camera);
    }
    if (RenderDevice* const device = Loop().Device) {
        Guarded("Camera::Render", &camera, [&] { Draw(camera, culling, *device); });
    }

    Immediate::BeginView(camera.ViewProjectionMatrix());
    if (Camera::Main() == &camera) {
        DebugLines::Render();
    }
    Guarded("Camera::PostRender", &camera, camera.PostRender);
    // Reset only after `PostRender`, because `Submit` finds the target texture through this
    // camera.
    Loop().Rendering = interrupted;
}

Ref<Camera> RenderingCamera() {
    return Loop().Rendering;
}

// Goes to the texture of the camera that is rendering. With no such camera, as during the overlay,
// the target is null.
void Submit(const ImmediateBatch& batch) {
    if (Loop().Device) {
        Loop().Device->DrawBatch(batch, Loop().Rendering ? Loop().Rendering->TargetTexture.Get() : nullptr);
    }
}

} // namespace Engine::Graphics
