/*
 * Finds the object that should get a pointer event and calls the handlers on it. A table holds,
 * for each kind of event, a test for whether a component handles it and a function that delivers
 * it. Searching and sending use the same test, so an object that was found has a handler to call
 * unless something changes in between.
 */
#include "engine/ui/events/PointerEvents.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Engine::PointerEvents {
namespace {

/// How one kind of event reaches a component.
struct Route {
    // Must be true before `Deliver` is called, whose cast to a reference throws for a component of
    // another type.
    bool (*IsHandledBy)(Component& component);
    void (*Deliver)(Component& component, PointerEventData& event);
};

// Builds the two functions for one handler interface, so that the table needs no code of its own
// for each kind.
template <class Handler, void (Handler::*Method)(PointerEventData&)>
constexpr Route RouteTo{
    [](Component& component) { return component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component); },
    [](Component& component, PointerEventData& event) { (dynamic_cast<Handler&>(component).*Method)(event); }};

/// In the order of `EPointerEvent`.
constexpr std::array Routes = {RouteTo<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>,
                               RouteTo<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>,
                               RouteTo<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>,
                               RouteTo<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>,
                               RouteTo<IPointerClickHandler, &IPointerClickHandler::OnPointerClick>,
                               RouteTo<IPossibleDragHandler, &IPossibleDragHandler::OnPossibleDrag>,
                               RouteTo<IBeginDragHandler, &IBeginDragHandler::OnBeginDrag>,
                               RouteTo<IDragHandler, &IDragHandler::OnDrag>,
                               RouteTo<IEndDragHandler, &IEndDragHandler::OnEndDrag>,
                               RouteTo<IScrollHandler, &IScrollHandler::OnScroll>};

} // namespace

bool TakesClicks(const Ref<SceneObject>& start) {
    const Ref<SceneObject> target = FindHandler(start, EPointerEvent::Click);
    // Disabled handlers have no say: if the only enabled one refuses clicks, the result is false
    // even when a disabled one would take them.
    return !target || std::ranges::any_of(target->Components(), [](Component* component) {
        const auto* handler = dynamic_cast<const IPointerClickHandler*>(component);
        return handler && component->IsActiveAndEnabled() && handler->TakesClicks();
    });
}

// Inactive or disabled components are passed over, so a disabled handler on a child lets the event
// go to an ancestor.
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start, EPointerEvent kind) {
    const Route& route = Routes.at(ToInt(kind));
    for (const Transform* node = start ? &start->GetTransform() : nullptr; node; node = node->Parent().Get()) {
        for (Component* component : node->GetSceneObject().Components()) {
            if (route.IsHandledBy(*component)) {
                return node->GetSceneObject();
            }
        }
    }
    return nullptr;
}

void Send(const Ref<SceneObject>& target, EPointerEvent kind, PointerEventData& event) {
    const Route& route = Routes.at(ToInt(kind));
    // Handlers may destroy the target or change its components, so the target and the count are
    // checked anew each round. A component that an earlier handler disabled is left out, too.
    for (std::size_t index = 0; target && index < target->Components().size(); ++index) {
        if (Component& component = *target->Components()[index]; route.IsHandledBy(component)) {
            Guarded("a pointer event", &component, [&] { route.Deliver(component, event); });
        }
    }
}

} // namespace Engine::PointerEvents
