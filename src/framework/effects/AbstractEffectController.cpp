/*
 * Counts the calls a controller has asked for and gives it access to its root's parameters.
 */
#include "framework/effects/AbstractEffectController.h"

#include "framework/effects/EffectRoot.h"

namespace Vantreel {

REFLECT(AbstractEffectController, type) {}

// With only PlayOrder and StopOrder set, three of the five are None, which gives 2.
int InitializeEffectArgs::MethodCallCount() const {
    const std::array orders{ResetOrder, PlayOrder, StopOrder, UpdateOrder, LateUpdateOrder};
    return static_cast<int>(std::ssize(orders) - std::ranges::count(orders, EffectCallOrder::None));
}

EffectParameterCollection& AbstractEffectController::Parameters() const {
    return Root->Parameters;
}

} // namespace Vantreel
