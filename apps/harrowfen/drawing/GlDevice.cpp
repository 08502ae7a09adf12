/*
 * Draws for the engine's Graphics with OpenGL: cameras with their items and canvases, overlays,
 * immediate batches and blits. On the screen a frame runs from BeginScreen, which clears a
 * multisampled target, through the draw calls to EndFrame, which resolves it into a single-sampled
 * picture for Present and ReadScreen. A draw binds its target, takes a program with default values
 * from Prepare, overrides some of them, applies a RasterState and leaves the geometry to _Meshes.
 * _Bound ties these steps together: Prepare binds it again after touching a texture, and canvases
 * are measured by it.
 */
#include "harrowfen/drawing/GlDevice.h"

#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Screen.h"

namespace Host {
namespace {

constexpr int ScreenSamples = 4;
/// By quality level.
constexpr std::array<int, QualitySettings::HighestLevel + 1> ShadowMapSides{0, 1024, 1536, 2048};
/// A surface looks itself up in the shadow map this many texels above itself, so that it does not shadow itself.
constexpr float ShadowBiasInTexels = 1.5f;
constexpr float OutlinePixels = 2;
constexpr Vector4 WholeTexture{1, 1, 0, 0};

void SetEnabled(GLenum capability, bool isEnabled) {
    if (isEnabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// How the next triangles meet what is already there.
struct RasterState {
    EBlend Blend = EBlend::Opaque;
    bool TestsDepth = false;
    GLenum CulledSide = GL_NONE;

    void Apply() const {
        SetEnabled(GL_BLEND, Blend != EBlend::Opaque);
        // Colours are taken as already multiplied by their alpha, hence the factor of one. Alpha
        // blending gives source + target * (1 - a), additive blending source + target. The alpha
        // channel is blended the first way in both: 0.25 over 1 gives 0.25 + 0.75 = 1.
        glBlendFuncSeparate(GL_ONE, Blend == EBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
        SetEnabled(GL_DEPTH_TEST, TestsDepth);
        // Blended triangles write no depth, or they would hide what is drawn behind them later.
        // glClear obeys this mask too, so Clear and BeginScreen apply a default state first.
        glDepthMask(Blend == EBlend::Opaque);
        SetEnabled(GL_CULL_FACE, CulledSide != GL_NONE);
        if (CulledSide != GL_NONE) {
            glCullFace(CulledSide);
        }
    }
};

void Place(GlProgram& program, const Matrix4x4& placement) {
    program.Set("placement", placement);
    // A mirroring placement, such as a scale of (-1, 1, 1) with determinant -1, reverses the
    // winding. Without the switch, culling would remove the wrong side.
    glFrontFace(placement.Determinant() < 0 ? GL_CCW : GL_CW);
}

EFeatures CurvedIf(const std::optional<Vector2>& curvature) {
    return curvature ? EFeatures::Curved : EFeatures::None;
}

/// The world bends about the eye of the camera that draws it.
void SetCurvature(GlProgram& program, const Camera& camera, const std::optional<Vector2>& curvature) {
    if (curvature) {
        program.Set("eye", camera.GetTransform().Position());
        program.Set("curvature", *curvature);
    }
}

bool IsOpaque(const DrawItem& item) {
    return item.Surface->GetShader()->Blend == EBlend::Opaque;
}

/// Canvases and immediate batches are never opaque.
EBlend BlendOver(Ref<Material> material) {
    return material && material->GetShader()->Blend == EBlend::Additive ? EBlend::Additive : EBlend::Alpha;
}

/// From pixels to clip space, at the depth of a plane `distance` in front of the camera.
Matrix4x4 CanvasProjection(const GlTarget& target, const Camera* camera, float distance) {
    // The middle of the view at that distance stands for the whole plane, and its projected z
    // becomes the depth of each vertex.
    const Vector3 onPlane = camera ? camera->ViewportToWorldPoint({0.5f, 0.5f, distance}) : Vector3::Zero;
    const float depth = camera ? camera->ViewProjectionMatrix().MultiplyPoint(onPlane).z : 0;
    // On a target 800 wide, x = 0 goes to -1, 400 to 0 and 800 to 1. The zero flattens z, which
    // leaves only the depth in the translation.
    const Vector3 scale{2 / static_cast<float>(target.Width()), 2 / static_cast<float>(target.Height()), 0};
    // Clamping keeps a canvas whose plane lies outside the clip range from being cut away.
    return Matrix4x4::TRS({-1, -1, Math::Clamp(depth, -1, 1)}, Quaternion::Identity, scale);
}

void Scissor(Rect area, const GlTarget& target) {
    const auto pixel = [](float position, int count) {
        return std::clamp(Math::SaturateToInt(Math::Round(position)), 0, count);
    };
    // Both edges are rounded before they are subtracted, so neighbouring areas meet without a gap:
    // 10.4 to 20.6 gives left 10, right 21 and width 11. An inverted area gets size 0, since
    // glScissor rejects a negative one.
    const int left = pixel(area.XMin(), target.Width());
    const int bottom = pixel(area.YMin(), target.Height());
    glScissor(left, bottom, std::max(pixel(area.XMax(), target.Width()) - left, 0),
              std::max(pixel(area.YMax(), target.Height()) - bottom, 0));
}

} // namespace

GlDevice::GlDevice() {
    // The window's context must be current by now. Equal depths pass, so a canvas clamped to depth
    // 1 still shows where the target was only cleared.
    glDepthFunc(GL_LEQUAL);
    Graphics::SetDevice(this);
}

GlDevice::~GlDevice() {
    Graphics::SetDevice(nullptr);
}

void GlDevice::BeginScreen() {
    if (!_Screen || _Screen->Width() != Screen::Width() || _Screen->Height() != Screen::Height()) {
        _Screen.emplace(Screen::Width(), Screen::Height(), ScreenSamples);
        _Finished.emplace(Screen::Width(), Screen::Height(), 1);
    }
    _IsDrawingScreen = true;
    BindTarget(nullptr);
    RasterState().Apply();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlDevice::EndFrame() {
    // Runner also ends frames here that were not begun on the screen. For those nothing is
    // resolved, yet the textures' frame still ends.
    if (std::exchange(_IsDrawingScreen, false)) {
        _Screen->ResolveTo(*_Finished);
        _Meshes.EndFrame();
    }
    _Textures.EndFrame();
}

void GlDevice::Present() const {
    // Target 0 is the window. _Finished keeps its picture, so it can be presented again during a
    // pause; before the first BeginScreen, value() throws.
    _Finished.value().ResolveTo(0);
}

Picture GlDevice::ReadScreen() const {
    // glReadPixels cannot read a multisampled target, which is why this takes _Finished. Rows come
    // from the bottom up.
    const GlTarget& screen = _Finished.value();
    Picture picture{screen.Width(), screen.Height(), std::vector<Color32>(screen.Width() * screen.Height())};
    screen.Bind();
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

void GlDevice::BindTarget(const RenderTexture* target) {
    _Bound = target ? &_Textures.TargetOf(*target) : &*_Screen;
    _Bound->Bind();
}

GlProgram& GlDevice::Prepare(EShading shading, EFeatures features, const Texture* image,
                             const Matrix4x4& viewProjection) {
    if (image) {
        _Textures.Bind(*image, shading == EShading::CellGrid ? ETexels::Data : ETexels::Picture);
        // The first use of a render texture sets it up as a target.
        _Bound->Bind();
        features |= EFeatures::Textured;
    }
    GlProgram& program = _Programs.Use(shading, features);
    // Uniforms keep their values from one draw to the next, so these are reset on each use;
    // callers override them afterwards.
    program.Set("viewProjection", viewProjection);
    program.Set("placement", Matrix4x4::Identity);
    program.Set("uvScaleAndOffset", WholeTexture);
    program.Set("tint", Color::White);
    return program;
}

void GlDevice::DrawCamera(const Camera& camera, std::span<const DrawItem> items, const Light* sun) {
    if (Skips(camera.TargetTexture.Get())) {
        return;
    }
    const View view{camera, camera.ViewProjectionMatrix(), Look::Lighting::Of(camera, sun),
                    DrawShadowMap(camera, items, sun)};
    // Making the view may have drawn the shadow map, so the camera's target is bound only now.
    BindTarget(camera.TargetTexture.Get());
    Clear(camera);
    _Canvases.BuildFor(camera);
    _Meshes.Upload(_Canvases);

    // The first item tells for all, provided that opaque ones come first. Without any there is no
    // depth worth testing the canvases against.
    const bool hasOpaqueItems = !items.empty() && IsOpaque(items.front());
    for (const UIDrawCommand& command : _Canvases.Commands) {
        // Blended items and canvases are merged from back to front. The search stops at the first
        // blended item that belongs in front of this canvas: one with a higher sorting key, or
        // with the same key and a smaller distance. With equal keys and a plane at 10, an item at
        // 12 is drawn first (-12 > -10 is false), and one at 4 waits (-4 > -10). Opaque items do
        // not stop it.
        const auto firstInFront = std::ranges::find_if(items, [&](const DrawItem& item) {
            const SortingKey canvas{command.SortingLayer, command.SortingOrder};
            return !IsOpaque(item) &&
                   std::pair(item.Sorting, -item.Distance) > std::pair(canvas, -command.PlaneDistance);
        });
        DrawItems(view, {items.begin(), firstInFront});
        items = {firstInFront, items.end()};
        DrawCanvasCommand(command, &camera, hasOpaqueItems);
    }
    DrawItems(view, items);
}

void GlDevice::Clear(const Camera& camera) {
    const Color background = camera.BackgroundColor;
    const bool clearsColor = camera.ClearMode == EClearMode::Sky || camera.ClearMode == EClearMode::Color;
    RasterState().Apply();
    if (clearsColor) {
        // What is shown of a texture is blended, so its clear parts must not carry a colour.
        const Color fill = camera.TargetTexture ? background * background.a : background;
        glClearColor(fill.r, fill.g, fill.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.CullingMask != LayerMask::Nothing) {
        // Depths of another projection mean nothing to this camera, even if it asks to keep them.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // The sky tests and writes no depth, so whatever is drawn after it covers it.
    const Ref<Skybox> sky = camera.GetComponent<Skybox>();
    if (camera.ClearMode == EClearMode::Sky && sky && sky->Enabled() && sky->Material && sky->Material->MainTexture()) {
        DrawFullTarget(*sky->Material->MainTexture(), sky->Material.Get());
    }
}

bool GlDevice::DrawShadowMap(const Camera& camera, std::span<const DrawItem> items, const Light* sun) {
    const int side = ShadowMapSides[std::clamp(QualitySettings::Level, 0, QualitySettings::HighestLevel)];
    // Quality level 0 has a side of 0 and thus no shadows. On false, DrawSurface leaves the shadow
    // feature off, so a map from an earlier camera is not read.
    if (!sun || !sun->CastsShadows || side == 0 || std::ranges::none_of(items, &DrawItem::CastsShadows)) {
        return false;
    }
    _Shadows.Begin(camera, sun->GetTransform().Rotation(), QualitySettings::ShadowDistance, side);
    RasterState{.TestsDepth = true, .CulledSide = GL_BACK}.Apply();
    // No image is passed, because Prepare would then bind _Bound again and take the drawing away
    // from the shadow map.
    GlProgram& program = Prepare(EShading::Unlit, EFeatures::DepthOnly, nullptr, _Shadows.ViewProjection());
    for (const DrawItem& item : items) {
        // IsInView is not asked here: a thing outside the view can still cast its shadow into it.
        if (item.CastsShadows) {
            Place(program, item.Placement);
            _Meshes.Draw(item);
        }
    }
    return true;
}

void GlDevice::DrawItems(const View& view, std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        if (!item.IsInView) {
            continue;
        }
        // A clear outline colour is how a material says that no outline shows.
        if (item.Surface->GetShader()->IsOutlined && Look::OutlineColorOf(*item.Surface).a > 0) {
            DrawOutline(view, item);
        }
        DrawSurface(view, item);
    }
}

void GlDevice::DrawSurface(const View& view, const DrawItem& item) {
    const Material& material = *item.Surface;
    const Shader& shader = *material.GetShader();
    const bool isLit = shader.Shading == EShading::Lit;
    const bool isShadowed = isLit && view.HasShadows && item.ReceivesShadows;
    const std::optional<Look::Grading> grading = Look::GradingOf(material);
    const std::optional<Vector2> curvature = Look::CurvatureOf(material);
    // Each feature hangs on the same test that sets its values further down; one turned on alone
    // would read what another draw left there.
    const EFeatures features = (isShadowed ? EFeatures::Shadowed : EFeatures::None) |
                               (grading ? EFeatures::Graded : EFeatures::None) | CurvedIf(curvature);

    GlProgram& program =
        Prepare(shader.Shading, features, item.Image ? item.Image : Look::TextureOf(material), view.ViewProjection);
    Place(program, item.Placement);
    SetCurvature(program, view.Eye, curvature);
    const Vector2 scale = material.MainTextureScale();
    const Vector2 offset = material.MainTextureOffset();
    program.Set("uvScaleAndOffset", Vector4(scale.x, scale.y, offset.x, offset.y));
    program.Set("tint", Look::TintOf(material) * item.Tint);
    Look::SetEffectValues(program, material);
    if (isLit) {
        Look::SetLighting(program, view.Lighting, material);
    }
    if (isShadowed) {
        program.Set("worldToShadowMap", _Shadows.WorldToMap());
        program.Set("shadowTexel", _Shadows.Texel());
        program.Set("shadowBias", _Shadows.TexelInMetres() * ShadowBiasInTexels);
    }
    if (grading) {
        program.Set("gradingTint", grading->Tint);
        program.Set("grading", grading->Parameters);
    }

    // Unlit things that blend are ribbons, sprites and decals, which have no inside to hide.
    const bool isSolid = isLit || shader.Blend == EBlend::Opaque;
    RasterState{shader.Blend, shader.TestsDepth, isSolid ? GLenum{GL_BACK} : GLenum{GL_NONE}}.Apply();
    _Meshes.Draw(item, curvature.has_value());
}

/// The far side of the shape, shifted four ways on the screen, shows only around its near side.
void GlDevice::DrawOutline(const View& view, const DrawItem& item) {
    const std::optional<Vector2> curvature = Look::CurvatureOf(*item.Surface);
    GlProgram& program =
        Prepare(EShading::Unlit, EFeatures::Silhouette | CurvedIf(curvature), nullptr, view.ViewProjection);
    Place(program, item.Placement);
    SetCurvature(program, view.Eye, curvature);
    program.Set("tint", Look::OutlineColorOf(*item.Surface));
    RasterState{.TestsDepth = true, .CulledSide = GL_FRONT}.Apply();
    const Vector2 pixels = view.Eye.PixelSize();
    // Clip space is 2 wide, so on a width of 800 one pixel is 2 / 800 and the shift is 0.005.
    const Vector2 shift = Vector2(2 / pixels.x, 2 / pixels.y) * OutlinePixels;
    for (const Vector2 direction : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        program.Set("screenOffset", Vector2::Scale(shift, direction));
        _Meshes.Draw(item, curvature.has_value());
    }
}

void GlDevice::DrawOverlayCanvases() {
    if (Skips(nullptr)) {
        return;
    }
    BindTarget(nullptr);
    _Canvases.BuildOverlay();
    _Meshes.Upload(_Canvases);
    for (const UIDrawCommand& command : _Canvases.Commands) {
        DrawCanvasCommand(command, nullptr, false);
    }
}

void GlDevice::DrawCanvasCommand(const UIDrawCommand& command, const Camera* camera, bool testsDepth) {
    if (command.UsesGlyphAtlas) {
        _Textures.BindGlyphAtlas();
    }
    const Material* const material = command.CustomMaterial.Get();
    // Of the custom shadings a canvas takes up only Grayscale, and that only with an image;
    // anything else is drawn unlit.
    const bool isGray = material && command.Image && material->GetShader()->Shading == EShading::Grayscale;
    GlProgram& program = Prepare(isGray ? EShading::Grayscale : EShading::Unlit,
                                 command.UsesGlyphAtlas ? EFeatures::Glyphs : EFeatures::None, command.Image.Get(),
                                 CanvasProjection(*_Bound, camera, command.PlaneDistance));
    if (isGray) {
        Look::SetEffectValues(program, *material);
    }
    RasterState{.Blend = BlendOver(command.CustomMaterial), .TestsDepth = testsDepth}.Apply();
    // Switched off again below, since the scissor would also cut later draws and clears.
    glEnable(GL_SCISSOR_TEST);
    Scissor(command.Clip, *_Bound);
    _Meshes.Draw(command);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::DrawBatch(const ImmediateBatch& batch, const RenderTexture* target) {
    if (Skips(target)) {
        return;
    }
    BindTarget(target);
    GlProgram& program = Prepare(EShading::Unlit, EFeatures::None, batch.Image.Get(), batch.ViewProjection);
    program.Set("placement", batch.Placement);
    program.Set("tint", batch.Tint);
    const bool testsDepth = !batch.IsOrthographic && batch.Surface && batch.Surface->GetShader()->TestsDepth;
    RasterState{.Blend = BlendOver(batch.Surface), .TestsDepth = testsDepth}.Apply();
    _Meshes.Draw(batch);
}

void GlDevice::Blit(const Texture* source, const RenderTexture* target, const Material* material) {
    // A texture cannot be read while it is drawn to, so a blit onto itself is dropped. A null
    // source is let through even for the screen, and plain white takes its place.
    if (!Skips(target) && (!source || source != target)) {
        BindTarget(target);
        DrawFullTarget(source ? *source : *Texture2D::PlainWhite(), material);
    }
}

void GlDevice::DrawFullTarget(const Texture& source, const Material* material) {
    // A flat copy has no lighting to set, so Lit falls back to Unlit.
    const EShading shading = material ? material->GetShader()->Shading : EShading::Unlit;
    GlProgram& program =
        Prepare(shading == EShading::Lit ? EShading::Unlit : shading, EFeatures::None, &source, Matrix4x4::Identity);
    if (material) {
        program.Set("tint", Look::TintOf(*material));
        Look::SetEffectValues(program, *material);
    }
    // Opaque, so the copy replaces the target's colours, alpha included, and leaves its depths
    // alone.
    RasterState().Apply();
    _Meshes.DrawFullTarget();
}

} // namespace Host
