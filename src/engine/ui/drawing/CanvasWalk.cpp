/*
 * Walks the canvases on the screen and flattens their object trees into one list of graphics, from
 * back to front. Canvases that sort on their own are ordered first, and then each tree is walked
 * depth first. A state record travels down the tree and gathers transform, clip, transparency and
 * ray cast settings, and a copy of it is listed for each graphic found. The lists are members that
 * each collection clears and fills again, so an earlier result does not outlive the next call.
 */
#include "engine/ui/drawing/CanvasWalk.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"

namespace Engine {
namespace {

auto DrawOrder(const Canvas* canvas) {
    // The tuple is compared from left to right. A canvas without a camera gets infinite depth and
    // so lies in front of those that cameras show. The negated plane distance puts farther
    // canvases first, and the instance ID settles the last ties.
    const Ref<Camera> camera = canvas->EventCamera();
    return std::tuple(camera ? camera->Depth : Math::Infinity, canvas->SortingLayer(), canvas->SortingOrder(),
                      -canvas->PlaneDistance(), canvas->WinsTies, canvas->InstanceId());
}

bool IsShownBy(const Canvas& canvas, const Camera* camera) {
    // A world space canvas can be shown by several cameras, each deciding by its culling mask.
    // Other canvases belong to their event camera alone, and null matches those that have none.
    if (canvas.RenderMode() == ERenderMode::WorldSpace) {
        return camera && camera->CullingMask.Contains(canvas.GetSceneObject().Layer());
    }
    return canvas.EventCamera().Get() == camera;
}

/// Takes on the groups and the ray caster of one object.
void Inherit(ShownGraphic& state, Component& component) {
    if (const auto* raycaster = ObjectCast<GraphicRaycaster>(&component)) {
        // The nearest ray caster replaces the one inherited; a disabled one clears it instead of
        // falling back to the outer one.
        state.Raycaster = raycaster->Enabled() ? raycaster : nullptr;
    } else if (const auto* group = ObjectCast<CanvasGroup>(&component); group && group->Enabled()) {
        // Nested groups multiply, so 0.5 within 0.5 gives 0.25, and a single group that lets rays
        // through is enough to unblock everything below it.
        state.Alpha *= group->Alpha();
        state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts();
    }
}

void InheritFrom(ShownGraphic& state, const Transform& node) {
    for (Component* component : node.GetSceneObject().Components()) {
        Inherit(state, *component);
    }
}

/// False when a disabled canvas above hides everything. Masks do not reach a canvas that is sorted apart.
bool InheritFromAncestors(ShownGraphic& state, const Transform& node) {
    const Transform* parent = node.Parent().Get();
    if (!parent) {
        return true;
    }
    const auto canvas = parent->GetComponent<Canvas>();
    // The recursion comes before this parent's own components, so that the outermost apply first
    // and the nearest ray caster wins.
    if ((canvas && !canvas->Enabled()) || !InheritFromAncestors(state, *parent)) {
        return false;
    }
    InheritFrom(state, *parent);
    return true;
}

bool IsPartOfParentCanvas(const Transform& child) {
    if (!child.GetSceneObject().ActiveSelf()) {
        return false;
    }
    const auto canvas = child.GetComponent<Canvas>();
    // A canvas with its own sorting is left out because SortCanvases lists it separately; walking
    // it here too would list its graphics twice.
    return !canvas || (canvas->Enabled() && !canvas->OverrideSorting);
}

} // namespace

std::array<Vector2, 4> ShownGraphic::ScreenCorners(Rect local) const {
    auto corners = RectUtility::Corners(local);
    for (Vector2& corner : corners) {
        corner = LocalToScreen.MultiplyPoint(Vector3(corner)).XY();
    }
    return corners;
}

std::span<const ShownGraphic> CanvasWalk::CollectFor(const Camera* camera) {
    SortCanvases();
    _Graphics.clear();
    for (Canvas* canvas : _Canvases) {
        if (IsShownBy(*canvas, camera)) {
            VisitCanvas(*canvas, camera);
        }
    }
    return _Graphics;
}

std::span<const ShownGraphic> CanvasWalk::CollectAll() {
    SortCanvases();
    _Graphics.clear();
    for (Canvas* canvas : _Canvases) {
        // A world space canvas without an event camera fails this test and is left out.
        if (const Camera* camera = canvas->EventCamera().Get(); IsShownBy(*canvas, camera)) {
            VisitCanvas(*canvas, camera);
        }
    }
    return _Graphics;
}

void CanvasWalk::SortCanvases() {
    _Canvases.clear();
    std::ranges::copy_if(Canvas::All(), std::back_inserter(_Canvases),
                         [](const Canvas* canvas) { return canvas->OverrideSorting || canvas->IsRoot(); });
    std::ranges::sort(_Canvases, {}, DrawOrder);
}

void CanvasWalk::VisitCanvas(Canvas& canvas, const Camera* camera) {
    ShownGraphic state{.SortingCanvas = &canvas,
                       .LocalToScreen = canvas.LocalToScreen(camera),
                       .Clip = {Vector2::Zero, camera ? camera->PixelSize() : Screen::Size()}};
    // The fourth column is where the canvas's origin lands. With a w of zero or less it is not in
    // front of the camera, and dividing by w would fail or mirror the points.
    const bool isBehindCamera = state.LocalToScreen.Columns[3].w <= 0;
    if (!isBehindCamera && InheritFromAncestors(state, canvas.GetTransform())) {
        Visit(canvas.GetTransform(), state);
    }
}

// The state is taken by value, so what one branch adds does not reach its siblings.
void CanvasWalk::Visit(const Transform& node, ShownGraphic state) {
    InheritFrom(state, node);
    if (const auto* mask = FindEnabled<RectMask>(node)) {
        // The clip is an upright rectangle, so a rotated mask clips to the box around it. It
        // applies to the mask's own graphic as well as to those below.
        const Rect area = RectUtility::Enclose(state.ScreenCorners(mask->GetRectTransform().GetRect()));
        state.Clip = RectUtility::Intersect(state.Clip, area);
    }
    state.Item = FindEnabled<Graphic>(node);
    if (state.Item) {
        state.IsReversed = Vector3::Dot(node.Forward(), state.SortingCanvas->GetTransform().Forward()) < 0;
        // Listed before the children, which puts a parent behind them and earlier siblings behind
        // later ones.
        _Graphics.push_back(state);
    }

    // Kept apart because the loop overwrites the state's matrix for each child.
    const Matrix4x4 nodeToScreen = state.LocalToScreen;
    for (const Transform* child : node.ChildrenInPlace()) {
        if (IsPartOfParentCanvas(*child)) {
            state.LocalToScreen =
                nodeToScreen * Matrix4x4::TRS(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            Visit(*child, state);
        }
    }
}

} // namespace Engine
