#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class UIWidgetSlotPivot;

/// Places instances of one widget template into the first free of a set of slot anchors.
class UIWidgetsSlots final : public SceneBehaviour {
    REFLECTED(UIWidgetsSlots, SceneBehaviour);

public:
    WeakAssetReference Widget;
    std::vector<Ref<UIWidgetSlotPivot>> Pivots;

    /// The new widget, active, in the first free anchor or, when none is free, where it was made; none without a
    /// template.
    Ref<SceneObject> AddItemToFreeSlot();
    /// None when the template reference is empty.
    Ref<SceneObject> CreateNewInstance() const;

private:
    void WhenStarted() override;
};

} // namespace Vantreel
