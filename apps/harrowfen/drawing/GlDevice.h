#pragma once

#include <optional>

#include "engine/rendering/RenderDevice.h"
#include "engine/ui/UIDrawList.h"
#include "harrowfen/drawing/Look.h"
#include "harrowfen/drawing/MeshCache.h"
#include "harrowfen/drawing/Picture.h"
#include "harrowfen/drawing/Programs.h"
#include "harrowfen/drawing/ShadowMap.h"
#include "harrowfen/drawing/TextureCache.h"

namespace Host {

/// Draws the engine's rendering state with OpenGL 3.3. It is the engine's device for as long as it lives, which must
/// be within the life of the current context.
class GlDevice final : public RenderDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice() override;

    /// Starts a black screen. In a frame without this call only textures are drawn into.
    void BeginScreen();
    /// Ends the frame; the finished screen stays until the next one begins.
    void EndFrame();
    /// Copies the finished screen to the window's framebuffer.
    void Present() const;
    Picture ReadScreen() const;

    void DrawCamera(const Camera& camera, std::span<const DrawItem> items, const Light* sun) override;
    void DrawOverlayCanvases() override;
    void DrawBatch(const ImmediateBatch& batch, const RenderTexture* target) override;
    void Blit(const Texture* source, const RenderTexture* target, const Material* material) override;

private:
    /// What stays the same for everything that one camera draws.
    struct View {
        const Camera& Eye;
        Matrix4x4 ViewProjection;
        Look::Lighting Lighting;
        bool HasShadows;
    };

    bool Skips(const RenderTexture* target) const { return !target && !_IsDrawingScreen; }
    void BindTarget(const RenderTexture* target);
    void Clear(const Camera& camera);
    bool DrawShadowMap(const Camera& camera, std::span<const DrawItem> items, const Light* sun);
    void DrawItems(const View& view, std::span<const DrawItem> items);
    void DrawSurface(const View& view, const DrawItem& item);
    void DrawOutline(const View& view, const DrawItem& item);
    void DrawCanvasCommand(const UIDrawCommand& command, const Camera* camera, bool testsDepth);
    void DrawFullTarget(const Texture& source, const Material* material);
    /// Binds `image`, if any, and a program with neutral uniforms.
    GlProgram& Prepare(EShading shading, EFeatures features, const Texture* image, const Matrix4x4& viewProjection);

    Programs _Programs;
    MeshCache _Meshes;
    TextureCache _Textures;
    ShadowMap _Shadows;
    UIDrawList _Canvases;
    /// The screen while it is drawn, with several samples a pixel, and when it is finished.
    std::optional<GlTarget> _Screen;
    std::optional<GlTarget> _Finished;
    const GlTarget* _Bound = nullptr;
    bool _IsDrawingScreen = false;
};

} // namespace Host
