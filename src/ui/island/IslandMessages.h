#pragma once

#include "ui/hud/WorldWidget.h"

namespace Vantreel {

/// The panel of message pings that opens over an island object.
class IslandMessages final : public WorldWidget {
    REFLECTED(IslandMessages, WorldWidget);

public:
    /// Hides the panel when it exists and is showing.
    static void Hide();
};

} // namespace Vantreel
