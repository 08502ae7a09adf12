/*
 * Hands each drag event on unchanged, after asking the target for just the interface that this
 * event needs. A target that implements only some of the three therefore gets those and misses the
 * rest.
 */
#include "ui/menus/widgets/ScrollPropagator.h"

namespace Vantreel {

REFLECT(ScrollPropagator, type) {
    type.FIELD(PropagateTo);
}

void ScrollPropagator::OnBeginDrag(PointerEventData& event) {
    if (const auto handler = PropagateTo.As<IBeginDragHandler>()) {
        handler->OnBeginDrag(event);
    }
}

void ScrollPropagator::OnDrag(PointerEventData& event) {
    if (const auto handler = PropagateTo.As<IDragHandler>()) {
        handler->OnDrag(event);
    }
}

void ScrollPropagator::OnEndDrag(PointerEventData& event) {
    if (const auto handler = PropagateTo.As<IEndDragHandler>()) {
        handler->OnEndDrag(event);
    }
}

} // namespace Vantreel
