#pragma once

#include "game/actors/ConfigWithPrefabs.h"

namespace Vantreel {

class SkillConfig;

/// An item that the hero uses up in a fight.
class ConsumableConfig final : public ConfigWithSinglePrefab {
    REFLECTED(ConsumableConfig, ConfigWithSinglePrefab);

public:
    Ref<SkillConfig> Skill;
};

} // namespace Vantreel
