#pragma once

#include "game/actors/hero/Hero.h"
#include "support/ProfileTest.h"
#include "ui/hud/ActionHud.h"

namespace Vantreel {

/// The fixture for the HUD: a signed-in player with 20 gems, three firebombs, three health packs and a companion, and
/// the real input, UI and hero in a small arena. No game state runs.
class HudTest : public ProfileTest {
protected:
    /// Where the hero stands, with a wall two cells to the east.
    static constexpr Vector3 Centre{16.5f, 0.0f, 16.5f};
    static constexpr Vector3 Wall{22.5f, 0.0f, 16.5f};

    HudTest();

    /// The amounts are of gems and of each consumable.
    static void SetInventory(int gems, int consumables);
    /// Loads the scene "ActionUI" and shows the HUD.
    static Ref<ActionHud> ShowHud();
    static void HurtHeroTo(float shareOfHealth);

    /// The pixel on which a finger points at that place of the ground.
    static Vector2 FingerAt(Vector3 ground);
    /// Leaves the finger on the screen.
    static void DragOut(const Component& button, Vector3 ground);
};

} // namespace Vantreel
