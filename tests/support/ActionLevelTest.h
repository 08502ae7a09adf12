#pragma once

#include "game/session/GS_Action.h"
#include "metagame/island/IslandMissionConfig.h"
#include "support/MenuParts.h"
#include "support/ProfileTest.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The fixture for a whole action level: a signed-in player, the beach with "Level_Common" and "ActionUI", and a horde
/// of two walkers. A test adjusts `Level` and its mission, and then takes the level as far as it needs.
class ActionLevelTest : public ProfileTest {
protected:
    ActionLevelTest();

    /// Loads the level and steps into its build phase. The game loads the level's own scene a frame or more before
    /// "Level_Common" and "ActionUI"; `framesBetweenScenes` plays such frames, and 0 loads all three at once.
    void OpenLevel(int framesBetweenScenes = 0);
    /// Opens the level if need be, skips the loadout, and steps into the fight's countdown.
    void EnterFight();
    /// The same, on until the countdown is over.
    void StartFight();
    /// Kills each zombie as it appears, until the fight is finished.
    static void KillHorde();
    /// Steps into the result phase, and closes its splash, which makes it book the outcome.
    static void CloseSplash();

    static GameMain& Game() { return *GameMain::Instance(); }
    static GS_Action& Fight() { return *GS_Action::Instance(); }
    GameModeConfig& Mode() const { return *Level.Mission->GameModeCfg; }

    /// What a menu was last shown with.
    template <class Menu, class Model>
    static const Model& ModelOf(const UIMenu<Menu, Model>& menu) {
        return MenuParts::ModelOf(menu);
    }

    /// How often the meta-game has been loaded straight into the island map.
    int IslandMapLoads() const { return _IslandMapLoads; }

    /// A camp mission without a horde id, so nothing is booked.
    GameMainParameters Level;

private:
    int _IslandMapLoads = 0;
};

} // namespace Vantreel
