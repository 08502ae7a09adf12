#pragma once

#include "support/IslandTest.h"

namespace Vantreel {

/// The fixture for the island screens: the island model's fixture with the event system and the menus of
/// "PersistentUI", "CommonUI" and "MetaUI".
class IslandScreensTest : public IslandTest {
protected:
    IslandScreensTest();

    /// The first object of that name on or below `root`, active or not. Throws when there is none.
    static SceneObject& Part(const Component& root, std::string_view name);
    /// Merges those members into the player's state as the server's next version.
    static void MergeProfile(Json members);
    /// Long enough for one menu to hide and another to show.
    static void SettleMenus() { StepSeconds(1.0f); }
};

} // namespace Vantreel
