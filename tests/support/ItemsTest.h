#pragma once

#include "metagame/items/CampItem.h"
#include "support/FrameworkTest.h"

namespace Vantreel {

/// The fixture for the economy: the sample design data, and a local player whose inventory the test fills by hand.
class ItemsTest : public FrameworkTest {
protected:
    /// The sample item of that file name, such as "Gems".
    static Ref<BaseGameItemConfig> AnyConfigOf(std::string_view name);
    static Ref<GameItemConfig> ConfigOf(std::string_view name) { return AnyConfigOf(name).Cast<GameItemConfig>(); }
    static GameItemConfigIdentifier IdOf(std::string_view name) { return AnyConfigOf(name)->ConfigId; }

    /// Puts a valid, linked item into the local player's inventory.
    static Shared<InventoryItem> Give(std::string_view name, int amount, int level = 1);

    /// A valid camp item that belongs to no state, as the server would send it with a job that starts now, or none.
    static Shared<CampItem> Trap(std::string_view name, int boostLevel = 0, bool isBoosting = false);
};

} // namespace Vantreel
