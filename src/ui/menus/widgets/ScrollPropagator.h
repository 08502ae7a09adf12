#pragma once

#include "engine/ui/events/PointerEvents.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Passes the drags on its object to another component, such as the scroll view around it.
class ScrollPropagator final : public SceneBehaviour,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IEndDragHandler {
    REFLECTED(ScrollPropagator, SceneBehaviour);

public:
    /// Content has to name the component: "../List:ScrollView".
    Ref<Component> PropagateTo;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
};

} // namespace Vantreel
