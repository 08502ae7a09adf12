#pragma once

#include "engine/ui/Canvas.h"
#include "ui/menus/UIBase.h"

namespace Vantreel {

class WeakAssetReference;
class WorldWidget;

/// The one canvas of all widgets that stand over a point of the world. Its children are exactly its widgets, back to
/// front: ordered by distance from the camera when they were registered, within their depth layer.
class WorldWidgetCanvas final : public UIBase {
    REFLECTED(WorldWidgetCanvas, UIBase);

public:
    /// Made on first use; it dies with each level's scene.
    static Ref<WorldWidgetCanvas> Instance();

    static void AddWidget(Ref<WorldWidget> widget, Vector3 worldPos);
    /// The widget follows the transform from its current position.
    static void AddWidget(Ref<WorldWidget> widget, Ref<Transform> attachedTo);
    /// Unregisters the object's widget. Never creates the canvas.
    static void RemoveWidget(Component& widget);

    /// A registered copy of the template, or empty when the template cannot be copied or has no `T`.
    template <class T>
    static Ref<T> CreateWidget(const WeakAssetReference& prefab, Vector3 worldPos = {}) {
        return CreateWidget(prefab, T::StaticType(), worldPos).template As<T>();
    }
    static Ref<Component> CreateWidget(const WeakAssetReference& prefab, const TypeInfo& type, Vector3 worldPos = {});
    /// The same for a widget that follows an object.
    template <class T>
    static Ref<T> CreateWidget(const WeakAssetReference& prefab, Ref<Transform> attachedTo) {
        return CreateWidget(prefab, T::StaticType(), attachedTo).template As<T>();
    }
    static Ref<Component> CreateWidget(const WeakAssetReference& prefab, const TypeInfo& type,
                                       Ref<Transform> attachedTo);
    /// The same from a loaded template.
    static Ref<Component> CreateWidget(Ref<WorldWidget> prefab, const TypeInfo& type, Vector3 worldPos);
    static Ref<Component> CreateWidget(Ref<WorldWidget> prefab, const TypeInfo& type, Ref<Transform> attachedTo);

    /// The `type` on the widget's object. Without one the object is destroyed, with an error.
    static Ref<Component> GetComponentOrDeleteWidget(WorldWidget& widget, const TypeInfo& type);

    Ref<Canvas> GetCanvas() const { return _Canvas; }
    /// The registered widgets, back to front.
    const std::vector<Ref<WorldWidget>>& Widgets() const { return _Widgets; }

    /// Shows or hides all widgets at once.
    void Toggle(bool visible);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLateUpdated() override;

    void AddWidgetInt(WorldWidget& widget, Vector3 worldPos, Ref<Transform> attachedTo);
    void RemoveWidgetInt(const WorldWidget& widget);
    void RemoveWidgetAt(int index);
    void InsertSort(WorldWidget& widget, Vector3 cameraPosition, Vector3 cameraForward);
    int FindIndexForDepth(float depth) const;
    Routine WaitForMainCamera();
    void OnMainCameraExists();

    Ref<Canvas> _Canvas;
    std::vector<Ref<WorldWidget>> _Widgets;
    /// Ascending, at the same index as `_Widgets`.
    std::vector<float> _WidgetDepths;
};

} // namespace Vantreel
