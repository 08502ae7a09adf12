#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class GS_Action;

/// The state machine of an action level.
class GameMain {
public:
    /// The machine exists, and its active state is a `State`.
    template <class State>
    static bool IsActive() {
        NotBuiltYet("GameMain::IsActive");
        return false;
    }
};

} // namespace Vantreel
