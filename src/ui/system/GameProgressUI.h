#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The bar of finished islands against all islands.
class GameProgressUI final : public SceneBehaviour {
    REFLECTED(GameProgressUI, SceneBehaviour);

public:
    /// Overrides the finished count that it shows.
    void SetFinishedIslandCountManually(int finished);
    /// Refreshes and animates it.
    void UpdateProgressUI();
};

} // namespace Vantreel
