#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;

/// The bar over a trap that shows the progress of its upgrade.
class TrapUpgradingItemBar final : public SceneBehaviour {
    REFLECTED(TrapUpgradingItemBar, SceneBehaviour);

public:
    static Ref<TrapUpgradingItemBar> Create(Actor& actor);
};

} // namespace Vantreel
