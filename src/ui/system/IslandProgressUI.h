#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The island HUD's bar of rescued survivors against the island's goal.
class IslandProgressUI final : public SceneBehaviour {
    REFLECTED(IslandProgressUI, SceneBehaviour);

public:
    /// While its fill animation plays.
    bool OngoingProgressUpdate() const;
    /// May throw when its data is missing.
    void UpdateProgressUI();
};

} // namespace Vantreel
