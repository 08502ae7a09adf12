/*
 * Defines the three out-of-line functions of `SkillConfig` as weak ones that call `NotBuiltYet`
 * with their own name; an ordinary definition in the same link takes precedence.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/SkillConfig.h"

namespace Vantreel {

REFLECT(SkillConfig, type) {}

[[gnu::weak]] void SkillConfig::Preload() const {
    NotBuiltYet("SkillConfig::Preload");
}

[[gnu::weak]] auto SkillConfig::GetChildOperations() const -> OperationConfig::List {
    NotBuiltYet("SkillConfig::GetChildOperations");
    return {};
}

[[gnu::weak]] auto SkillConfig::GetAllOperations() const -> OperationConfig::List {
    NotBuiltYet("SkillConfig::GetAllOperations");
    return {};
}

} // namespace Vantreel
