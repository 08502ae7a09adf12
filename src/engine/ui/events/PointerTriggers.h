/*
 * Two components forward the pointer events of their object to `UIEvent` fields. They pass
 * themselves as the sender, so a binding without a target is searched for from their object
 * upwards.
 */
#pragma once

#include "engine/ui/events/PointerEvents.h"
#include "engine/ui/events/UIEvent.h"

namespace Engine {

/// Lets content wire handlers to presses on its object.
class PressTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
    // An enabled trigger makes its object the nearest handler for all three events, so ancestors
    // no longer get them, even if nothing is bound here.
    REFLECTED(PressTrigger, Component);

public:
    UIEvent<PointerEventData&> Down;
    // Also comes without a click, as when the finger lifts elsewhere.
    UIEvent<PointerEventData&> Up;
    UIEvent<PointerEventData&> Click;

    void OnPointerDown(PointerEventData& event) override { Down.Invoke(*this, event); }
    void OnPointerUp(PointerEventData& event) override { Up.Invoke(*this, event); }
    void OnPointerClick(PointerEventData& event) override { Click.Invoke(*this, event); }
};

/// Lets content wire handlers to drags on its object.
class DragTrigger final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    // The drag handler makes the object draggable; begin and end are sent to that same object.
    REFLECTED(DragTrigger, Component);

public:
    UIEvent<PointerEventData&> BeginDrag;
    UIEvent<PointerEventData&> Drag;
    UIEvent<PointerEventData&> EndDrag;

    void OnBeginDrag(PointerEventData& event) override { BeginDrag.Invoke(*this, event); }
    void OnDrag(PointerEventData& event) override { Drag.Invoke(*this, event); }
    void OnEndDrag(PointerEventData& event) override { EndDrag.Invoke(*this, event); }
};

} // namespace Engine
