#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/TrapUpgradingItemBar.h"

namespace Vantreel {

REFLECT(TrapUpgradingItemBar, type) {}

[[gnu::weak]] auto TrapUpgradingItemBar::Create(Actor&) -> Ref<TrapUpgradingItemBar> {
    NotBuiltYet("TrapUpgradingItemBar::Create");
    return {};
}

} // namespace Vantreel
