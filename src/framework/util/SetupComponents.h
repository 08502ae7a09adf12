#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Switches its object off as soon as that is created.
class DisableOnAwake final : public SceneBehaviour {
    REFLECTED(DisableOnAwake, SceneBehaviour);

    void WhenCreated() override;
};

/// A component that can set itself up while its object is still inactive.
class IAwakeInactive {
public:
    virtual ~IAwakeInactive() = default;
    virtual void AwakeInactive() = 0;
};

/// Wakes the `IAwakeInactive` components of its hierarchy on request.
class AwakeInactive final : public SceneBehaviour {
    REFLECTED(AwakeInactive, SceneBehaviour);

public:
    /// Parents before children, active or not.
    void BroadcastAwake();
};

/// A place that takes one widget, once.
class UIWidgetSlotPivot final : public SceneBehaviour {
    REFLECTED(UIWidgetSlotPivot, SceneBehaviour);

public:
    /// Puts the widget at the slot's origin; false if the slot was taken.
    bool TryAdd(Transform& widget);

private:
    bool _IsFree = true;
};

/// A marker for authoring tools; nothing in the game reads it.
class RendererLayer final : public SceneBehaviour {
    REFLECTED(RendererLayer, SceneBehaviour);
};

} // namespace Vantreel
