#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class IslandEvent;

/// The feed of the island's events.
class GameEventsUI final : public UIMenu<GameEventsUI, std::vector<Shared<IslandEvent>>> {
    REFLECTED(GameEventsUI, UIMenu<GameEventsUI, std::vector<Shared<IslandEvent>>>);

public:
    /// Counts the unseen events and hands the count to the island HUD.
    void UpdateNewEventsNotification();
};

} // namespace Vantreel
