/*
 * Keeps outermost screen-space canvases fitted to the screen or to their camera, and works out how
 * canvas units map to pixels. Enabled canvases enter themselves in a shared registry, which
 * `UpdateAll` walks before layouts are rebuilt. Setters that affect the fit also refit at once,
 * without waiting for that step. Camera, scale and placement come from the outermost canvas, found
 * through `Root`, whose `CanvasScaler` turns a pixel size into a scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameOrder.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

// A layer is stored as its index in this array, so reordering the names changes what stored
// numbers mean.
constexpr std::array<std::string_view, 3> SortingLayerNames = {"Default", "HUD", "Overlay"};

// The pointers do not own their canvases; `WhenEnabled` adds them and `WhenDisabled` must take
// them out again.
struct CanvasRegistry {
    std::vector<Canvas*> Canvases;
    Delegate<void()> BeforeDrawing;
};

// Handlers of `BeforeDrawing` find sizes and layouts up to date. The second rebuild takes in
// whatever they made dirty, so that it is laid out in the same frame.
void PrepareForDrawing() {
    Canvas::UpdateAll();
    Guarded("Canvas::BeforeDrawing", nullptr, Canvas::BeforeDrawing());
    Layout::RebuildDirty();
}

const FrameService canvasStep("Canvases", EFramePhase::Layout, FrameOrder::Canvases, &PrepareForDrawing);

/// The height of what a camera sees at a distance, in world units.
float ViewHeight(const Camera& camera, float distance) {
    // The perspective case doubles the half height: 60 degrees at distance 100 gives 2 * 100 *
    // tan(30°), about 115.5. An orthographic view ignores the distance.
    return 2 * (camera.Orthographic ? camera.OrthographicSize
                                    : distance * std::tan(camera.FieldOfView * Math::Deg2Rad / 2));
}

/// From -1..1 to pixels.
Matrix4x4 ViewportMatrix(Vector2 pixelSize) {
    const Vector2 half = pixelSize / 2;
    // Scaling applies first, then the shift: for a width of 800, -1 becomes -400 + 400 = 0 and 1
    // becomes 800.
    return Matrix4x4::Translate(Vector3(half)) * Matrix4x4::Scale({half.x, half.y, 1});
}

/// Leaves a transform that is already there alone, so that nothing below it counts as moved.
void MoveTo(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
    if (transform.Position() != position || transform.Rotation() != rotation) {
        transform.SetPositionAndRotation(position, rotation);
    }
    if (!transform.LocalScale().Equals(Vector3::One * scale)) {
        transform.SetLocalScale(Vector3::One * scale);
    }
}

} // namespace

REFLECT(Canvas, type) {
    type.Requires<RectTransform>()
        .FIELD(_RenderMode)
        .FIELD(_WorldCamera)
        .FIELD(_PlaneDistance)
        .FIELD(_SortingLayer)
        .Shorthand("SortingLayerName", &Self::SetSortingLayerName)
        .FIELD(_SortingOrder)
        .FIELD(OverrideSorting)
        .FIELD(WinsTies);
}

REFLECT(CanvasScaler, type) {
    type.Requires<Canvas>().FIELD(_Settings);
}

REFLECT(CanvasScaler::Settings, type) {
    type.FIELD(ScaleMode).FIELD(ReferenceResolution).FIELD(MatchMode).FIELD(Match).FIELD(ReferencePixelsPerUnit);
}

REFLECT(GraphicRaycaster, type) {
    type.Requires<Canvas>().FIELD(IgnoreReversedGraphics);
}

std::span<Canvas* const> Canvas::All() {
    return Immortal<CanvasRegistry>().Canvases;
}

Delegate<void()>& Canvas::BeforeDrawing() {
    return Immortal<CanvasRegistry>().BeforeDrawing;
}

void Canvas::UpdateAll() {
    // Canvases are fitted before the rebuild, so that layouts work with the new canvas sizes.
    for (const Canvas* canvas : All()) {
        canvas->FitToScreen();
    }
    Layout::RebuildDirty();
}

void Canvas::SetRenderMode(ERenderMode mode) {
    _RenderMode = mode;
    FitToScreen();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _WorldCamera = camera;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    _PlaneDistance = distance;
    FitToScreen();
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = Root();
    // Only a world canvas falls back to the main camera. In camera mode a missing camera yields
    // null, which the rest of the class treats as an overlay.
    if (root._RenderMode == ERenderMode::WorldSpace && !root._WorldCamera) {
        return Camera::Main();
    }
    return root._RenderMode == ERenderMode::ScreenSpaceOverlay ? nullptr : root._WorldCamera;
}

std::string_view Canvas::SortingLayerName() const {
    // `at` throws for an index outside the array.
    return SortingLayerNames.at(_SortingLayer);
}

void Canvas::SetSortingLayerName(const std::string& name) {
    const auto* const layer = std::ranges::find(SortingLayerNames, name);
    if (layer == SortingLayerNames.end()) {
        throw ArgumentError("There is no sorting layer \"" + name + "\"");
    }
    _SortingLayer = static_cast<int>(layer - SortingLayerNames.begin());
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    const auto* scaler = FindEnabled<CanvasScaler>(root);
    // A world canvas has no fixed relation to screen pixels, so its scaler is ignored.
    return scaler && root._RenderMode != ERenderMode::WorldSpace ? scaler->ScaleFor(root.PixelSize()) : 1;
}

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    // The walk does not stop at the first canvas found, because the outermost one has to win.
    for (const Transform* node = GetTransform().Parent().Get(); node; node = node->Parent().Get()) {
        if (const auto outer = node->GetComponent<Canvas>()) {
            root = outer.Get();
        }
    }
    return *root;
}

Matrix4x4 Canvas::LocalToScreen(const Camera* viewer) const {
    const Canvas& root = Root();
    if (root._RenderMode == ERenderMode::WorldSpace) {
        // Without a viewer there is no projection, and the zero matrix stands for "not on any
        // screen".
        return viewer ? ViewportMatrix(viewer->PixelSize()) * viewer->ViewProjectionMatrix() *
                            GetTransform().LocalToWorldMatrix()
                      : Matrix4x4::Zero;
    }
    // Going by local values keeps pixel positions exact, wherever the camera is.
    Matrix4x4 toRoot = Matrix4x4::Identity;
    // Parents multiply from the left up to, but not including, the root. The root's own transform
    // is replaced by the scale factor and a shift of half the screen, so on 1920x1080 its origin
    // lands on pixel (960, 540). For the root itself the loop does not run.
    for (const Transform* node = &GetTransform(); node != &root.GetTransform(); node = node->Parent().Get()) {
        toRoot = Matrix4x4::TRS(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * toRoot;
    }
    return Matrix4x4::Translate(Vector3(root.PixelSize() / 2)) * Matrix4x4::Scale(Vector3::One * ScaleFactor()) *
           toRoot;
}

void Canvas::WhenEnabled() {
    Immortal<CanvasRegistry>().Canvases.push_back(this);
    FitToScreen();
}

void Canvas::WhenDisabled() {
    std::erase(Immortal<CanvasRegistry>().Canvases, this);
}

Vector2 Canvas::PixelSize() const {
    const Ref<Camera> camera = EventCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

void Canvas::FitToScreen() const {
    // World canvases keep the placement they were given, and inner canvases follow the outermost
    // one.
    if (_RenderMode == ERenderMode::WorldSpace || !IsRoot()) {
        return;
    }
    const Vector2 pixelSize = PixelSize();
    const float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    // The size must be set before the camera branch reads `rect.Height()`. At 3840x2160 pixels and
    // scale 2 the rectangle becomes 1920x1080 units.
    rect.SetPlacement({.AnchoredPosition = rect.AnchoredPosition(), .SizeDelta = pixelSize / scale});
    if (const Ref<Camera> camera = EventCamera()) {
        const Transform& eye = camera->GetTransform();
        // Dividing the visible height by the rectangle's height makes the canvas exactly fill the
        // view at the plane distance, e.g. 115.5 / 1080, about 0.107 world units per canvas unit.
        MoveTo(rect, eye.Position() + eye.Forward() * _PlaneDistance, eye.Rotation(),
               ViewHeight(*camera, _PlaneDistance) / rect.Height());
    } else {
        MoveTo(rect, Vector3(pixelSize / 2), Quaternion::Identity, scale);
    }
}

void CanvasScaler::SetSettings(const Settings& settings) {
    _Settings = settings;
    GetComponent<Canvas>()->FitToScreen();
}

float CanvasScaler::ScaleFactor() const {
    return GetComponent<Canvas>()->ScaleFactor();
}

float CanvasScaler::ScaleFor(Vector2 pixelSize) const {
    const Vector2 reference = _Settings.ReferenceResolution;
    // A reference without a positive width and height would make the ratios below meaningless, so
    // it counts as unscaled.
    if (_Settings.ScaleMode == EScaleMode::ConstantPixelSize || reference.x <= 0 || reference.y <= 0) {
        return 1;
    }
    const float byWidth = pixelSize.x / reference.x;
    const float byHeight = pixelSize.y / reference.y;
    // For 2560x1080 against 1920x1080 the ratios are 1.333 and 1: `Expand` gives 1, `Shrink`
    // 1.333, and a match of 0.5 their geometric mean, about 1.155.
    switch (_Settings.MatchMode) {
    case EScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case EScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    default:
        return std::pow(byWidth, 1 - _Settings.Match) * std::pow(byHeight, _Settings.Match);
    }
}

} // namespace Engine
