#pragma once

#include "engine/ui/Canvas.h"
#include "ui/menus/UIBase.h"

namespace Vantreel {

class WeakAssetReference;

/// The one canvas of all widgets that stand over a point of the world.
class WorldWidgetCanvas final : public UIBase {
    REFLECTED(WorldWidgetCanvas, UIBase);

public:
    static Ref<WorldWidgetCanvas> Instance();

    /// Empty when the template cannot be copied or has no `T`.
    template <class T>
    static Ref<T> CreateWidget(const WeakAssetReference& prefab) {
        return CreateWidget(prefab, T::StaticType()).template As<T>();
    }

    static Ref<Component> CreateWidget(const WeakAssetReference& prefab, const TypeInfo& type);
    /// The same for a widget that follows an object.
    template <class T>
    static Ref<T> CreateWidget(const WeakAssetReference& prefab, Transform& attachedTo) {
        return CreateWidget(prefab, T::StaticType(), attachedTo).template As<T>();
    }
    static Ref<Component> CreateWidget(const WeakAssetReference& prefab, const TypeInfo& type, Transform& attachedTo);
    static void RemoveWidget(Component& widget);

    Ref<Canvas> GetCanvas() const { return GetComponent<Canvas>(); }

    /// Shows or hides all widgets at once.
    void Toggle(bool visible);
};

} // namespace Vantreel
