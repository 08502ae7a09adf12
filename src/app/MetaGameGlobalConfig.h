#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The tuning of the meta-game.
class MetaGameGlobalConfig {
public:
    /// How much faster than designed the server lets time pass.
    static inline float ServerGameSpeed = 1;
};

} // namespace Vantreel
