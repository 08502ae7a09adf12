/*
 * Once a frame, the system that has been enabled longest turns touches into pointer events. A
 * touch is first tested against the shown graphics, then hovering is brought up to date, and only
 * then is the finger pressed, dragged or released. What a finger pressed, entered or drags is kept
 * under its id between frames, so that the later events reach the objects chosen at the press. All
 * systems share one list of the enabled ones and one canvas walk.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/drawing/CanvasWalk.h"

namespace Engine {
namespace {

using PointerEvents::FindHandler;
using PointerEvents::Send;

struct EventSystems {
    // In the order of enabling, so the front one is current. If A and then B are enabled and A is
    // disabled, B takes over, and A queues behind it when it returns.
    std::vector<EventSystem*> Enabled;
    CanvasWalk Walk;
};

// Other systems keep their remembered fingers untouched meanwhile; `ReleaseLostFingers` settles
// those once such a system is current.
void SendPointerEvents() {
    if (const Ref<EventSystem> system = EventSystem::Current()) {
        system->ProcessTouches();
    }
}

const FrameService eventStep("UI events", EFramePhase::Input, FrameOrder::UiEvents, &SendPointerEvents);

bool IsHit(const ShownGraphic& shown, Vector2 position) {
    if (!shown.Item->RaycastTarget || !shown.Raycaster || !shown.BlocksRaycasts || !shown.Clip.Contains(position) ||
        (shown.IsReversed && shown.Raycaster->IgnoreReversedGraphics)) {
        return false;
    }
    // Inside a convex shape, a point lies on the same side of all edges.
    const auto corners = shown.ScreenCorners(shown.Item->GetRectTransform().GetRect());
    // For the corners (0,0), (10,0), (10,10), (0,10), the point (5,5) gives 50 at each edge and is
    // inside; (15,5) gives 50 at the first edge but -50 at the second and is outside.
    float lowest = Math::Infinity;
    float highest = -Math::Infinity;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vector2 edge = corners[(index + 1) % corners.size()] - corners[index];
        const Vector2 offset = position - corners[index];
        const float side = edge.x * offset.y - edge.y * offset.x;
        lowest = std::min(lowest, side);
        highest = std::max(highest, side);
    }
    // Either winding counts, so mirrored graphics can be hit, and so does a point on an edge. A
    // shape without area yields only zeros on its line and is never hit.
    return (lowest >= 0 && highest > 0) || (highest <= 0 && lowest < 0);
}

} // namespace

REFLECT(EventSystem, type) {
    type.FIELD(_DragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
    const auto& enabled = Immortal<EventSystems>().Enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::RaycastAll(Vector2 position, std::vector<UIRaycastHit>& hits) const {
    hits.clear();
    for (const ShownGraphic& shown : Immortal<EventSystems>().Walk.CollectAll()) {
        if (IsHit(shown, position)) {
            hits.push_back({shown.Item->GetSceneObject(), shown.SortingCanvas});
        }
    }
    std::ranges::reverse(hits);
}

void EventSystem::SetFocus(Ref<Component> component) {
    // The new focus is stored first, so `OnFocusLost` already runs with it in place. Setting the
    // same component again tells nobody.
    const Ref<Component> previous = std::exchange(_Focus, component);
    if (const auto handler = previous.As<IFocusHandler>(); handler && previous != component) {
        Guarded("OnFocusLost", previous.Get(), [&] { handler->OnFocusLost(); });
    }
}

void EventSystem::ProcessTouches() {
    ReleaseLostFingers();
    for (const Touch& touch : Input::Touches()) {
        // A touch that began under another system is unknown here and stays ignored until it
        // lifts.
        if (touch.Phase == ETouchPhase::Began || _Fingers.contains(touch.FingerId)) {
            Process(touch);
        }
    }
}

void EventSystem::WhenEnabled() {
    Immortal<EventSystems>().Enabled.push_back(this);
}

void EventSystem::WhenDisabled() {
    std::erase(Immortal<EventSystems>().Enabled, this);
}

void EventSystem::Process(const Touch& touch) {
    Finger& finger = _Fingers[touch.FingerId];
    PointerEventData& event = finger.Event;
    RaycastAll(touch.Position, _Hits);
    event.FingerId = touch.FingerId;
    event.Position = touch.Position;
    event.Delta = touch.Delta;
    // A cancelled touch hits nothing, which makes `Hover` send the exits and keeps `Release` from
    // sending a click.
    event.HitObject = _Hits.empty() || touch.Phase == ETouchPhase::Canceled ? nullptr : _Hits.front().HitObject;
    event.Used = false;

    Hover(finger, event.HitObject);
    if (touch.Phase == ETouchPhase::Began) {
        Press(finger);
        return;
    }
    Drag(finger);
    if (!touch.IsDown()) {
        Release(finger);
        _Fingers.erase(touch.FingerId);
    }
}

void EventSystem::Press(Finger& finger) {
    PointerEventData& event = finger.Event;
    event.PressPosition = event.Position;
    event.PressCamera = !_Hits.empty() && _Hits.front().HitCanvas ? _Hits.front().HitCanvas->EventCamera() : nullptr;
    // A press on the focused object or below it keeps the focus; one elsewhere, or on nothing,
    // drops it before the pointer-down is sent.
    if (_Focus && !(event.HitObject && event.HitObject->GetTransform().IsChildOf(_Focus->GetTransform()))) {
        SetFocus(nullptr);
    }

    finger.ClickTarget = FindHandler(event.HitObject, EPointerEvent::Click);
    const Ref<SceneObject> downTarget = FindHandler(event.HitObject, EPointerEvent::Down);
    // Without a down handler, the click target still gets the up event.
    event.PressedObject = downTarget ? downTarget : finger.ClickTarget;
    event.DraggedObject = FindHandler(event.HitObject, EPointerEvent::Drag);
    Send(downTarget, EPointerEvent::Down, event);
    Send(event.DraggedObject, EPointerEvent::PossibleDrag, event);
}

void EventSystem::Drag(Finger& finger) const {
    PointerEventData& event = finger.Event;
    if (!event.DraggedObject || event.Delta == Vector2::Zero) {
        return;
    }
    if (!event.IsDragging) {
        // With a threshold of 10, a finger that is 6 right and 8 up from its press is exactly 10
        // away and starts the drag. Begin-drag and the first drag then come in the same frame.
        if (Vector2::Distance(event.Position, event.PressPosition) < static_cast<float>(_DragThreshold)) {
            return;
        }
        Send(event.DraggedObject, EPointerEvent::BeginDrag, event);
        event.IsDragging = true;
        // The press ends here for an object that is not the dragged one; clearing it keeps
        // `Release` from sending a second up event.
        if (event.PressedObject != event.DraggedObject) {
            Send(event.PressedObject, EPointerEvent::Up, event);
            event.PressedObject = nullptr;
        }
        if (finger.ClickTarget != event.DraggedObject) {
            finger.ClickTarget = nullptr;
        }
    }
    Send(event.DraggedObject, EPointerEvent::Drag, event);
}

void EventSystem::Release(Finger& finger) {
    PointerEventData& event = finger.Event;
    Send(event.PressedObject, EPointerEvent::Up, event);
    // A click needs the finger to lift over the same click handler, though perhaps over another
    // child of it. If both are null, `Send` does nothing.
    if (FindHandler(event.HitObject, EPointerEvent::Click) == finger.ClickTarget) {
        Send(finger.ClickTarget, EPointerEvent::Click, event);
    }
    if (event.IsDragging) {
        Send(event.DraggedObject, EPointerEvent::EndDrag, event);
    }
    Hover(finger, nullptr);
}

// Moving from button A to button B in one panel sends exit to A and enter to B, while the panel,
// an ancestor of both, hears neither.
void EventSystem::Hover(Finger& finger, const Ref<SceneObject>& hit) {
    std::erase_if(finger.Entered, [&](const Ref<SceneObject>& object) {
        const bool isLeft = !object || !hit || !hit->GetTransform().IsChildOf(object->GetTransform());
        if (isLeft) {
            Send(object, EPointerEvent::Exit, finger.Event);
        }
        return isLeft;
    });
    auto place = finger.Entered.begin();
    for (Ref<Transform> node = hit ? &hit->GetTransform() : nullptr; node; node = node->Parent()) {
        const Ref<SceneObject> object = node->GetSceneObject();
        if (std::ranges::find(finger.Entered, object) == finger.Entered.end()) {
            // Inserting each new object behind the previous new one puts children before their
            // parents and ahead of the ancestors that were already entered.
            place = finger.Entered.insert(place, object) + 1;
            Send(object, EPointerEvent::Enter, finger.Event);
        }
    }
}

/// Fingers that lifted while this system was not the current one.
void EventSystem::ReleaseLostFingers() {
    for (auto entry = _Fingers.begin(); entry != _Fingers.end();) {
        const auto touch = Input::FindTouch(entry->first);
        // A touch that has just begun under a remembered id is a new press, so the old one must
        // have ended unseen. It is released before `Process` would reuse its record.
        if (touch && touch->Phase != ETouchPhase::Began) {
            ++entry;
            continue;
        }
        // Without a hit, the release sends up, end-drag and exit but no click.
        entry->second.Event.HitObject = nullptr;
        Release(entry->second);
        entry = _Fingers.erase(entry);
    }
}

} // namespace Engine
