#pragma once

#include "game/actors/Actor.h"

namespace Vantreel {

/// A buildable that attacks zombies with its skill.
class Trap : public Actor {
    REFLECTED(Trap, Actor);
};

} // namespace Vantreel
