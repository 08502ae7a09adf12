#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class IslandConfig;

/// One island on the map.
class IslandVisual final : public SceneBehaviour {
    REFLECTED(IslandVisual, SceneBehaviour);

public:
    /// The island that the map shows, if any.
    static Ref<IslandVisual> Current();

    Ref<Vantreel::IslandConfig> IslandConfig() const;
};

} // namespace Vantreel
