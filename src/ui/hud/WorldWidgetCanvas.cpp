/*
 * Keeps the registered widgets in drawing order and moves them once per frame. Adding a widget
 * computes one depth from the camera and its layer, finds the slot by binary search and inserts at
 * that same index among the child transforms, in `_Widgets` and in `_WidgetDepths`; the three must
 * stay aligned, because removal works by index alone. The depth is not updated as the camera
 * moves. Widgets added before a main camera exists get a provisional order, which is rebuilt once
 * the camera appears.
 */
#include "ui/hud/WorldWidgetCanvas.h"

#include "engine/rendering/Camera.h"
#include "engine/scene/Instantiate.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "ui/hud/WorldWidget.h"

namespace Vantreel {

namespace {

/// Anchors are sorted by their distance in front of the camera, clamped to this range, in world units.
constexpr float NearestDepth = -499.0f;
constexpr float FarthestDepth = 500.0f;
constexpr float DepthScale = 0.1f;
/// Larger than any scaled distance, so that layers never interleave.
constexpr float LayerDepth = 1000.0f;
constexpr std::size_t ExpectedWidgets = 128;

struct CameraPose {
    Vector3 Position;
    Vector3 Forward = Vector3::Forward;
};

// Without a main camera the pose is the default one, looking along world forward, so that
// registration still works; `OnMainCameraExists` sorts again later.
CameraPose MainCameraPose() {
    const Ref<Camera> main = Camera::Main();
    return main ? CameraPose{main->GetTransform().Position(), main->GetTransform().Forward()} : CameraPose{};
}

Ref<WorldWidget> LoadTemplate(const WeakAssetReference& prefab) {
    const Ref<SceneObject> object = prefab.IsNullOrEmpty() ? nullptr : prefab.Load<SceneObject>();
    return object ? object->GetComponent<WorldWidget>() : nullptr;
}

Ref<WorldWidget> CopyOf(WorldWidget& prefab) {
    const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(prefab.GetSceneObject()));
    return copy ? copy->GetComponent<WorldWidget>() : nullptr;
}

} // namespace

REFLECT(WorldWidgetCanvas, type) {}

GLOBAL(WorldWidgetCanvas, "Assets/GUI/Hud/WorldWidgetCanvas.prefab", GlobalAttribute::EFallback::ThrowException,
       GlobalAttribute::EOption::DestroyOnLoad);

Ref<WorldWidgetCanvas> WorldWidgetCanvas::Instance() {
    return Globals<WorldWidgetCanvas>::Instance();
}

void WorldWidgetCanvas::WhenCreated() {
    Super::WhenCreated();
    _Canvas = GetComponent<Canvas>();
    _Widgets.reserve(ExpectedWidgets);
    _WidgetDepths.reserve(ExpectedWidgets);
}

void WorldWidgetCanvas::WhenStarted() {
    StartRoutine(WaitForMainCamera());
}

void WorldWidgetCanvas::AddWidget(Ref<WorldWidget> widget, Vector3 worldPos) {
    if (widget) {
        Instance()->AddWidgetInt(*widget, worldPos, nullptr);
    }
}

void WorldWidgetCanvas::AddWidget(Ref<WorldWidget> widget, Ref<Transform> attachedTo) {
    if (widget && attachedTo) {
        Instance()->AddWidgetInt(*widget, attachedTo->Position(), attachedTo);
    }
}

void WorldWidgetCanvas::RemoveWidget(Component& widget) {
    // Asked first because `Instance()` would make the canvas, and widgets also call this while
    // they are being destroyed, when the canvas may already be gone.
    if (!Globals<WorldWidgetCanvas>::IsInstantiated()) {
        return;
    }
    if (const Ref<WorldWidget> worldWidget = widget.GetComponent<WorldWidget>()) {
        Instance()->RemoveWidgetInt(*worldWidget);
    }
}

// The overloads that take an asset reference only load the template and pass it on. A reference
// that yields no `WorldWidget` ends here, before anything is copied.
Ref<Component> WorldWidgetCanvas::CreateWidget(const WeakAssetReference& prefab, const TypeInfo& type,
                                               Vector3 worldPos) {
    const Ref<WorldWidget> loaded = LoadTemplate(prefab);
    return loaded ? CreateWidget(loaded, type, worldPos) : nullptr;
}

Ref<Component> WorldWidgetCanvas::CreateWidget(const WeakAssetReference& prefab, const TypeInfo& type,
                                               Ref<Transform> attachedTo) {
    const Ref<WorldWidget> loaded = LoadTemplate(prefab);
    return loaded ? CreateWidget(loaded, type, attachedTo) : nullptr;
}

Ref<Component> WorldWidgetCanvas::CreateWidget(Ref<WorldWidget> prefab, const TypeInfo& type, Vector3 worldPos) {
    const Ref<WorldWidget> copy = prefab ? CopyOf(*prefab) : nullptr;
    // The component is checked before registration, so a copy without it is destroyed without ever
    // having been on the canvas.
    const Ref<Component> component = copy ? GetComponentOrDeleteWidget(*copy, type) : nullptr;
    if (component) {
        AddWidget(copy, worldPos);
    }
    return component;
}

Ref<Component> WorldWidgetCanvas::CreateWidget(Ref<WorldWidget> prefab, const TypeInfo& type,
                                               Ref<Transform> attachedTo) {
    if (!prefab) {
        return nullptr;
    }
    // A copy that could follow nothing would stay alive on no canvas.
    if (!attachedTo) {
        return nullptr;
    }
    const Ref<WorldWidget> copy = CopyOf(*prefab);
    const Ref<Component> component = copy ? GetComponentOrDeleteWidget(*copy, type) : nullptr;
    if (component) {
        AddWidget(copy, attachedTo);
    }
    return component;
}

Ref<Component> WorldWidgetCanvas::GetComponentOrDeleteWidget(WorldWidget& widget, const TypeInfo& type) {
    // Inactive components count as well, so a template that was saved inactive still passes.
    if (Object* found = FindComponent(widget.GetSceneObject(), type, ESearch::Self, EInactive::Include)) {
        return Ref<Component>(ObjectCast<Component>(found));
    }
    Dbg::Error(widget, "Missing Component {0}. Destroying {1}", type.Name(), widget.GetSceneObject().Name());
    Destroy(widget.GetSceneObject());
    return nullptr;
}

void WorldWidgetCanvas::Toggle(bool visible) {
    if (_Canvas) {
        _Canvas->SetEnabled(visible);
    }
}

void WorldWidgetCanvas::WhenLateUpdated() {
    const std::size_t count = _Widgets.size();
    // The count taken at the start limits the number of steps even if an update adds widgets, and
    // the second bound keeps the index inside a list that has become shorter, as when a widget
    // destroys itself.
    for (std::size_t index = 0; index < count && index < _Widgets.size(); ++index) {
        // The local reference is a copy, so it does not depend on the list element while the
        // update runs. Inactive widgets keep their last position.
        if (const Ref<WorldWidget> widget = _Widgets[index]; widget && widget->IsActiveAndEnabled()) {
            widget->UpdateFromCanvas();
        }
    }
}

// The order matters: initialisation stores the world position from which `InsertSort` takes the
// depth, and the canvas without which `RefreshScreenPos` would do nothing.
void WorldWidgetCanvas::AddWidgetInt(WorldWidget& widget, Vector3 worldPos, Ref<Transform> attachedTo) {
    widget.InitFromWorldCanvas(_Canvas, worldPos, attachedTo);
    const CameraPose pose = MainCameraPose();
    InsertSort(widget, pose.Position, pose.Forward);
    Transform& transform = widget.GetTransform();
    // Parenting keeps the local position, including a depth authored in the template; zero puts
    // the widget into the plane of the canvas.
    transform.SetLocalPosition(transform.LocalPosition().WithZ(0.0f));
    widget.RefreshScreenPos();
}

void WorldWidgetCanvas::RemoveWidgetInt(const WorldWidget& widget) {
    for (std::size_t index = 0; index < _Widgets.size(); ++index) {
        // Compared by identity. A widget that is not registered, such as a copy rejected for its
        // missing component, matches nothing and changes nothing.
        if (_Widgets[index].Get() == &widget) {
            RemoveWidgetAt(static_cast<int>(index));
            return;
        }
    }
}

void WorldWidgetCanvas::RemoveWidgetAt(int index) {
    if (index < 0 || index >= GetTransform().ChildCount()) {
        return;
    }
    // Detaching moves the later children down by one, just as the two erasures below do with the
    // lists, so the indices agree again afterwards.
    GetTransform().GetChild(index).SetParent(nullptr, EKeep::Local);
    if (static_cast<std::size_t>(index) < _Widgets.size()) {
        _Widgets.erase(_Widgets.begin() + index);
        _WidgetDepths.erase(_WidgetDepths.begin() + index);
    }
}

void WorldWidgetCanvas::InsertSort(WorldWidget& widget, Vector3 cameraPosition, Vector3 cameraForward) {
    // Negative for a point in front of the camera, so the farther widget sorts first and is drawn
    // behind. In layer 0, a widget 20 units ahead gets -2 and one 50 units ahead gets -5; in layer
    // 1 the first would get 998.
    const float distance = Vector3::Dot(cameraForward, cameraPosition - widget.WorldPos());
    const float depth = DepthScale * std::clamp(distance, NearestDepth, FarthestDepth) +
                        LayerDepth * static_cast<float>(widget.DepthLayer);
    // Searched before the widget joins the lists, because the index is that of the gap it will
    // fill.
    const int index = FindIndexForDepth(depth);
    widget.GetTransform().SetParent(GetTransform(), EKeep::Local);
    widget.GetTransform().SetSiblingIndex(index);
    _Widgets.insert(_Widgets.begin() + index, widget);
    _WidgetDepths.insert(_WidgetDepths.begin() + index, depth);
}

// Binary search for the place that keeps the depths ascending. With -5, -2 and 998 present, a
// depth of -3 first meets -2 and goes left, then meets -5 and goes right, and ends at index 1. An
// empty list gives 0. On an equal depth the match's own index is returned, which puts the new
// widget directly behind that one.
int WorldWidgetCanvas::FindIndexForDepth(float depth) const {
    int low = 0;
    int high = static_cast<int>(_WidgetDepths.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const float value = _WidgetDepths[static_cast<std::size_t>(middle)];
        if (value == depth) {
            return middle;
        }
        if (value < depth) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

Routine WorldWidgetCanvas::WaitForMainCamera() {
    // Checks once per frame. With a camera already present it goes straight on to the sorting.
    while (!Camera::Main()) {
        co_yield NextFrame;
    }
    OnMainCameraExists();
}

void WorldWidgetCanvas::OnMainCameraExists() {
    // A copy, because the removals below empty the member list and the insertions fill it again.
    const std::vector<Ref<WorldWidget>> widgets = _Widgets;
    // From the back, so that no removal shifts an index still to be visited.
    for (int index = static_cast<int>(_Widgets.size()) - 1; index >= 0; --index) {
        RemoveWidgetAt(index);
    }
    const CameraPose pose = MainCameraPose();
    for (const Ref<WorldWidget>& widget : widgets) {
        // Widgets that no longer exist are dropped here instead of being inserted again.
        if (widget) {
            InsertSort(*widget, pose.Position, pose.Forward);
        }
    }
}

} // namespace Vantreel
