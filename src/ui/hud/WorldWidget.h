#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A piece of UI that stands over a point of the world.
class WorldWidget : public SceneBehaviour {
    REFLECTED(WorldWidget, SceneBehaviour);

public:
    Vector3 WorldPos;
};

} // namespace Vantreel
