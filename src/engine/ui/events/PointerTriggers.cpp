/*
 * Reflects the triggers' events so that content can bind handlers to them.
 */
#include "engine/ui/events/PointerTriggers.h"

namespace Engine {

REFLECT(PressTrigger, type) {
    type.FIELD(Down).FIELD(Up).FIELD(Click);
}

REFLECT(DragTrigger, type) {
    type.FIELD(BeginDrag).FIELD(Drag).FIELD(EndDrag);
}

} // namespace Engine
