/*
 * Weak fallbacks for the buff operations, which give way to ordinary definitions at link time and
 * otherwise only report their names.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/BuffConfig.h"

namespace Vantreel {

REFLECT(BuffedValueConfig, type) {}

[[gnu::weak]] void BuffedValueConfig::Apply(const OperationContext&) {
    NotBuiltYet("BuffedValueConfig::Apply");
}

REFLECT(BuffConfig, type) {}

// Adds nothing, so a caller sees no children of this buff.
[[gnu::weak]] void BuffConfig::GetChildOperations(List&) const {
    NotBuiltYet("BuffConfig::GetChildOperations");
}

[[gnu::weak]] void BuffConfig::Apply(const OperationContext&) {
    NotBuiltYet("BuffConfig::Apply");
}

[[gnu::weak]] void BuffConfig::OnPreload() {
    NotBuiltYet("BuffConfig::OnPreload");
}

} // namespace Vantreel
