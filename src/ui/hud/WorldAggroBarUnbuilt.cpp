/*
 * Supplies weak definitions that call NotBuiltYet and yield to strong ones at link time; Create
 * returns an empty reference.
 */
#include "ui/hud/WorldAggroBar.h"

namespace Vantreel {

REFLECT(WorldAggroBar, type) {}

[[gnu::weak]] auto WorldAggroBar::Create(Actor&) -> Ref<WorldAggroBar> {
    NotBuiltYet("WorldAggroBar::Create");
    return {};
}

[[gnu::weak]] void WorldAggroBar::UpdateAggroUI(float, bool) {
    NotBuiltYet("WorldAggroBar::UpdateAggroUI");
}

} // namespace Vantreel
