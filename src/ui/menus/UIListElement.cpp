/*
 * Tells whether a list element is still animating by asking the transition handlers gathered once
 * at creation; one added later is not asked.
 */
#include "ui/menus/UIListElement.h"

#include "framework/statemachines/StateTransitionHandler.h"

namespace Vantreel {

REFLECT(UIListElementBase, type) {}

void UIListElementBase::WhenCreated() {
    Super::WhenCreated();
    _TransitionHandlers = GetComponents<ITransitionHandler>();
}

bool UIListElementBase::IsTransitioning() const {
    return std::ranges::any_of(_TransitionHandlers,
                               [](const auto& handler) { return handler && handler->IsTransitioning(); });
}

} // namespace Vantreel
