/*
 * Gives weak definitions of two `SkillMovementConfig` methods, which yield to ordinary definitions
 * at link time; both pass their own name to `NotBuiltYet`.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/SkillMovementConfig.h"

namespace Vantreel {

REFLECT(SkillMovementConfig, type) {}

[[gnu::weak]] void SkillMovementConfig::Preload() const {
    NotBuiltYet("SkillMovementConfig::Preload");
}

[[gnu::weak]] void SkillMovementConfig::GetChildOperations(OperationConfig::List&) const {
    NotBuiltYet("SkillMovementConfig::GetChildOperations");
}

} // namespace Vantreel
