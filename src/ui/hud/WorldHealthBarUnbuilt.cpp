/*
 * Weak definition that yields an empty bar; an ordinary definition takes its place at link time.
 */
#include "ui/hud/WorldHealthBar.h"

namespace Vantreel {

REFLECT(WorldHealthBar, type) {}

[[gnu::weak]] auto WorldHealthBar::Create(Actor&, Mode, SkillTag) -> Ref<WorldHealthBar> {
    NotBuiltYet("WorldHealthBar::Create");
    return {};
}

} // namespace Vantreel
