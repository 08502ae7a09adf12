#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// What the map shows for one island object.
class IslandObjectView : public SceneBehaviour {
    REFLECTED(IslandObjectView, SceneBehaviour);
};

} // namespace Vantreel
