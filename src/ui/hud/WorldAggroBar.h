#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;

/// The bar above a zombie that shows how near it is to noticing the hero.
class WorldAggroBar final : public SceneBehaviour {
    REFLECTED(WorldAggroBar, SceneBehaviour);

public:
    /// Empty when the template cannot be copied.
    static Ref<WorldAggroBar> Create(Actor& actor);

    void UpdateAggroUI(float distance, bool lineOfSight);
};

} // namespace Vantreel
