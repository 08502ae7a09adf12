/*
 * Gives weak fallback bodies for the bar, most of them empty. Create for an actor hands its name
 * to NotBuiltYet and returns an empty Ref, so callers have to test the result. A linker prefers an
 * ordinary definition over these.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/campbuilding/TrapUpgradingItemBar.h"

namespace Vantreel {

REFLECT(TrapUpgradingItemBar, type) {}

[[gnu::weak]] TrapUpgradingItemBar::TrapUpgradingItemBar() = default;

[[gnu::weak]] auto TrapUpgradingItemBar::Create(Actor&) -> Ref<TrapUpgradingItemBar> {
    NotBuiltYet("TrapUpgradingItemBar::Create");
    return {};
}

[[gnu::weak]] void TrapUpgradingItemBar::OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo&) {}

[[gnu::weak]] void TrapUpgradingItemBar::OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs&) {}

[[gnu::weak]] void TrapUpgradingItemBar::WhenCreated() {}

[[gnu::weak]] void TrapUpgradingItemBar::WhenUpdated() {}

[[gnu::weak]] void TrapUpgradingItemBar::WhenDestroyed() {
    Super::WhenDestroyed();
}

} // namespace Vantreel
