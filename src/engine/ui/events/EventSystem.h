#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/events/PointerEvents.h"

namespace Engine {

class Canvas;
struct Touch;

/// A graphic under a screen point.
struct UIRaycastHit {
    Ref<SceneObject> HitObject;
    Ref<Canvas> HitCanvas;
};

/// A component that takes typed text while it has the focus.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    /// Comes before the pointer-down of the press that took the focus away.
    virtual void OnFocusLost() = 0;
};

/// Turns touches into pointer events, before the frame's updates. Without one the UI takes no input.
class EventSystem final : public Component {
    REFLECTED(EventSystem, Component);

public:
    /// The one that has been enabled longest; it alone sends events.
    static Ref<EventSystem> Current();

    /// How many pixels a finger moves before a drag begins.
    int DragThreshold() const { return _DragThreshold; }
    void SetDragThreshold(int pixels) { _DragThreshold = pixels; }

    /// Replaces `hits` with the graphics at a screen point, topmost first.
    void RaycastAll(Vector2 position, std::vector<UIRaycastHit>& hits) const;

    /// Tells the component that had the focus.
    void SetFocus(Ref<Component> component);

    /// Sends the events of this frame's touches. The engine calls it.
    void ProcessTouches();

private:
    /// What is remembered of a finger while it is down.
    struct Finger {
        PointerEventData Event;
        Ref<SceneObject> ClickTarget;
        /// The object that was hit and its ancestors.
        std::vector<Ref<SceneObject>> Entered;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    void Process(const Touch& touch);
    void Press(Finger& finger);
    void Drag(Finger& finger) const;
    static void Release(Finger& finger);
    static void Hover(Finger& finger, const Ref<SceneObject>& hit);
    void ReleaseLostFingers();

    int _DragThreshold = 10;
    std::map<int, Finger> _Fingers;
    std::vector<UIRaycastHit> _Hits;
    Ref<Component> _Focus;
};

} // namespace Engine
