#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Tells an action level what to play.
struct GameMainParameters {
    REFLECTED_VALUE(GameMainParameters);

    /// The asset GUID of the mission's scene, which is also the id of its camp.
    std::string GetSceneGUID() const;
};

} // namespace Vantreel
