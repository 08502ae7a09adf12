#pragma once

#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"

namespace Vantreel {

/// The design of one kind of barricade.
class BarricadeConfig final : public ActorConfig {
    REFLECTED(BarricadeConfig, ActorConfig);

public:
    /// The authored footprint is used as it is and turned with the object, instead of the cells of the sections.
    bool FixedBlockers = false;
};

/// A wall piece on one placement cell, which joins up with its neighbours.
class Barricade final : public Actor {
    REFLECTED(Barricade, Actor);
};

} // namespace Vantreel
