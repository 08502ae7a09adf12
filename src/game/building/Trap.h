#pragma once

#include "game/actors/Actor.h"

namespace Vantreel {

/// A buildable that attacks zombies with its skill.
class Trap : public Actor {
    REFLECTED(Trap, Actor);

public:
    /// A tap would set it off now.
    bool IsTriggerable() const;
};

} // namespace Vantreel
