#pragma once

#include "game/skills/SkillTypes.h"

namespace Vantreel {

class Actor;

/// The bar above an actor that shows its health, or the recharge of one of its skills.
class WorldHealthBar final : public SceneBehaviour {
    REFLECTED(WorldHealthBar, SceneBehaviour);

public:
    ENUM(Mode, Health, SkillRecharge);

    /// From the object pool; empty when there is none to be had.
    static Ref<WorldHealthBar> Create(Actor& actor, Mode mode, SkillTag skillTag);
};

} // namespace Vantreel
