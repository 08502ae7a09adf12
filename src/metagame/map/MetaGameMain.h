#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The state machine of the meta-game.
class MetaGameMain {
public:
    ENUM(EState, Invalid, MainMenu, IslandView);

    /// The phase that is entered when the meta-game's scene has loaded.
    static inline EState SkipToState = EState::MainMenu;
};

} // namespace Vantreel
