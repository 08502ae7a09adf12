/*
 * Turns touches that land on the catcher into background clicks and, while events pass through,
 * sends each one on to whatever lies beneath. The menu manager calls `Set` every frame, and the
 * stored flags decide whether the press or the click is reported to it. A press that is passed on
 * holds those settings still until the release, so a menu that closes in between does not cut the
 * gesture short.
 */
#include "ui/menus/stack/UIBackgroundEventHandler.h"

#include "framework/core/ResetStatics.h"
#include "ui/menus/stack/UIManagerInternal.h"

namespace Vantreel {

REFLECT(UIBackgroundEventHandler, type) {}

RESET_STATIC(ApplicationRestart, UIBackgroundEventHandler::Instance);

void UIBackgroundEventHandler::WhenCreated() {
    Super::WhenCreated();
    Instance = this;
}

void UIBackgroundEventHandler::WhenDisabled() {
    Super::WhenDisabled();
    // The release may never arrive once the object is disabled, and a flag left true would make
    // `Set` return early from then on.
    _IsPassingPress = false;
}

void UIBackgroundEventHandler::Set(bool active, int canvasOrder, bool eventsPassThrough, bool closeOnClick) {
    if (!Instance || Instance->_IsPassingPress) {
        return;
    }
    Instance->_EventsPassThrough = eventsPassThrough;
    Instance->_CloseOnClick = closeOnClick;
    Instance->SetCanvasOrder(canvasOrder);
    Instance->SetActive(active);
}

void UIBackgroundEventHandler::DisableEventsPassThrough() {
    _EventsPassThrough = false;
    _IsPassingPress = false;
}

void UIBackgroundEventHandler::OnPointerDown(PointerEventData& event) {
    _PressedBeside =
        UIManagerInternal::IsInstantiated() ? UIManagerInternal::Instance()->TopmostMenuWithoutAsync() : nullptr;
    if (_EventsPassThrough) {
        _IsPassingPress = true;
        ClickedBackground();
    }
    Resubmit(EPointerEvent::Down, event);
}

void UIBackgroundEventHandler::OnPointerUp(PointerEventData& event) {
    _IsPassingPress = false;
    Resubmit(EPointerEvent::Up, event);
}

void UIBackgroundEventHandler::OnPointerClick(PointerEventData& event) {
    // A menu that took the top while the finger was down was not beside the press.
    if (!_EventsPassThrough && UIManagerInternal::IsInstantiated() &&
        UIManagerInternal::Instance()->TopmostMenuWithoutAsync() == _PressedBeside) {
        ClickedBackground();
    }
    Resubmit(EPointerEvent::Click, event);
}

void UIBackgroundEventHandler::ClickedBackground() const {
    if (_CloseOnClick && UIManagerInternal::IsInstantiated()) {
        UIManagerInternal::Instance()->OnClickedBackground();
    }
}

Ref<SceneObject> UIBackgroundEventHandler::ObjectBeneath(Vector2 position) {
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    if (!eventSystem) {
        return nullptr;
    }
    // The raycast can hit the catcher itself, which must be skipped: `Resubmit` would otherwise
    // send the event straight back here and recurse.
    eventSystem->RaycastAll(position, _Hits);
    const auto hit = std::ranges::find_if(
        _Hits, [this](const UIRaycastHit& each) { return each.HitObject && each.HitObject != &GetSceneObject(); });
    return hit == _Hits.end() ? nullptr : hit->HitObject;
}

void UIBackgroundEventHandler::Resubmit(EPointerEvent kind, PointerEventData& event) {
    if (_EventsPassThrough) {
        PointerEvents::Send(PointerEvents::FindHandler(ObjectBeneath(event.Position), kind), kind, event);
    }
}

} // namespace Vantreel
