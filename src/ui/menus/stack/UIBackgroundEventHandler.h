#pragma once

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEvents.h"
#include "ui/menus/stack/MenuBackgrounds.h"

namespace Vantreel {

class UIMenuBase;

/// Catches the touches beside a menu: it reports them to the menu manager, and swallows them or passes them on.
class UIBackgroundEventHandler final : public MenuBackground,
                                       public IPointerEnterHandler,
                                       public IPointerExitHandler,
                                       public IPointerDownHandler,
                                       public IPointerUpHandler,
                                       public IPointerClickHandler,
                                       public IBeginDragHandler,
                                       public IDragHandler,
                                       public IEndDragHandler,
                                       public IScrollHandler {
    REFLECTED(UIBackgroundEventHandler, MenuBackground);

public:
    static inline Ref<UIBackgroundEventHandler> Instance;

    /// While events pass through, a press counts as the click, so that a tooltip goes as soon as the finger touches.
    static void Set(bool active, int canvasOrder, bool eventsPassThrough, bool closeOnClick);

    /// Until the manager's next `Set`.
    void DisableEventsPassThrough();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override { Resubmit(EPointerEvent::Enter, event); }
    void OnPointerExit(PointerEventData& event) override { Resubmit(EPointerEvent::Exit, event); }
    void OnBeginDrag(PointerEventData& event) override { Resubmit(EPointerEvent::BeginDrag, event); }
    void OnDrag(PointerEventData& event) override { Resubmit(EPointerEvent::Drag, event); }
    void OnEndDrag(PointerEventData& event) override { Resubmit(EPointerEvent::EndDrag, event); }
    void OnScroll(PointerEventData& event) override { Resubmit(EPointerEvent::Scroll, event); }

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    void ClickedBackground() const;
    Ref<SceneObject> ObjectBeneath(Vector2 position);
    void Resubmit(EPointerEvent kind, PointerEventData& event);

    bool _EventsPassThrough = false;
    bool _CloseOnClick = false;
    /// A press that was passed on outlasts the tooltip that it closed. The catcher stays as it is until the finger
    /// lifts, since the release and the click can reach the button beneath only through it.
    bool _IsPassingPress = false;
    /// The uppermost menu when the finger came down; a click closes only that one.
    Ref<UIMenuBase> _PressedBeside;
    std::vector<UIRaycastHit> _Hits;
};

} // namespace Vantreel
