/*
 * A weak `Apply` that reports its name and yields to a strong definition.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/PinConfig.h"

namespace Vantreel {

REFLECT(PinConfig, type) {}

[[gnu::weak]] void PinConfig::Apply(const OperationContext&) {
    NotBuiltYet("PinConfig::Apply");
}

} // namespace Vantreel
