#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class GameItemIdentifier;

/// Opens the screen that belongs to one of the player's items: its information screen, or the ship menu of a part
/// of the camp's ship.
class GameItemMenuFasade {
public:
    GameItemMenuFasade() = delete;

    /// Opens nothing for an item that the player does not have.
    static void Show(const GameItemIdentifier& itemId, bool showItemMenu);
    /// Releases what the ship menus' lists have loaded; a menu that is not there is skipped.
    static void UnloadAssets();
    /// One of those screens is open.
    static bool IsShown();
};

} // namespace Vantreel
