/*
 * Stores the two functions that receive the trigger events; setting them again replaces both.
 */
#include "framework/util/TriggerChildToParent.h"

namespace Vantreel {

REFLECT(TriggerChildToParent, type) {}

void TriggerChildToParent::SetOnTriggerFunctions(TriggerFunction onEnter, TriggerFunction onExit) {
    _OnEnter = std::move(onEnter);
    _OnExit = std::move(onExit);
}

} // namespace Vantreel
