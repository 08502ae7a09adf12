#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;
class SceneObject;

/// One finger as the UI sees it. Positions are screen pixels from the bottom left corner.
struct PointerEventData {
    int FingerId = 0;
    Vector2 Position;
    /// Since the previous frame.
    Vector2 Delta;
    Vector2 PressPosition;
    /// The topmost object under the finger.
    Ref<SceneObject> HitObject;
    /// The objects that get this finger's up and drag events.
    Ref<SceneObject> PressedObject;
    Ref<SceneObject> DraggedObject;
    /// Of the canvas that was pressed; none for an overlay.
    Ref<Camera> PressCamera;
    bool IsDragging = false;
    /// A mark that handlers leave for each other; it is cleared before each frame's events.
    bool Used = false;

    void Use() { Used = true; }
};

// A component gets pointer events by deriving from these. A finger causes enter and down; exit and enter as it moves;
// up, click, end-drag and exit when it lifts. Enter and exit go to every ancestor of the graphic that was hit, the
// others to the nearest one with a handler, and there to all active and enabled handlers.

/// Hears a finger come over its object.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

/// Hears a finger leave its object, or lift from it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

/// Hears a press.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Hears the end of a press on its object: the finger lifted, wherever that was, or began to drag another object.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Hears a press and release on its object, unless another object was dragged in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
    /// Whether a click now would be acted on: a switched-off button still hears it and lets it go.
    virtual bool TakesClicks() const { return true; }
};

/// Hears each move of a drag. Only an object with one of these can be dragged.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

/// Hears that the finger has passed the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// Hears the end of a drag.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// Hears a press that would drag its object if the finger moved, whoever got the pointer-down.
class IPossibleDragHandler {
public:
    virtual ~IPossibleDragHandler() = default;
    virtual void OnPossibleDrag(PointerEventData& event) = 0;
};

/// Hears a scroll wheel. Touch screens have none, so only `PointerEvents::Send` causes this event.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

ENUM(EPointerEvent, Enter, Exit, Down, Up, Click, PossibleDrag, BeginDrag, Drag, EndDrag, Scroll);

/// Delivers pointer events, for the event system and for whoever passes one on.
namespace PointerEvents {

/// The object itself or its nearest ancestor with an active and enabled handler of that kind.
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start, EPointerEvent kind);
/// Calls every such handler on `target`, which may be missing. A handler's failure is logged.
void Send(const Ref<SceneObject>& target, EPointerEvent kind, PointerEventData& event);
/// False when the nearest click handler of `start` has active and enabled handlers and none of them takes clicks now;
/// true where no object hears clicks.
bool TakesClicks(const Ref<SceneObject>& start);

} // namespace PointerEvents
} // namespace Engine
