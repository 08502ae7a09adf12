#pragma once

#include "metagame/map/MetaGameMain.h"

namespace Vantreel {

struct IslandStatusChangedSignal;

/// The phase of the meta-game that shows the island map. It prepares the map while the loading screen stays up, shows
/// the island HUD on each entry, greets a returning player and fires the island view's offer triggers.
class GS_IslandMenu final : public GlobalGameState<MetaGameMain::EState, GS_IslandMenu> {
    REFLECTED(GS_IslandMenu, GlobalGameState<MetaGameMain::EState, GS_IslandMenu>);

public:
    /// Loads the meta-game straight into this phase, past the title screen.
    static void LoadIslandMenu();

    MetaGameMain::EState StateId() const override { return MetaGameMain::EState::IslandView; }

    /// The start-up has come far enough for the loading screen to end.
    bool IsInitDone() const { return _IsInitDone; }
    /// An entry found the HUD or the map missing, and the start-up owes the activation.
    bool ShouldActivate() const { return _ShouldActivate; }

    void DoActivate();
    void IslandChanged(const IslandStatusChangedSignal& signal);
    void CheckTargetedOfferTriggers();
    /// Does nothing: a tutorial horde starts its own fight.
    void AutoLoadMission() {}

private:
    void OnInit() override;
    void OnActivate() override;
    void WhenDestroyed() override;

    Routine Handler();
    Routine StartUp();
    void Greet();

    bool _DoNotShowHud = false;
    bool _IsInitDone = false;
    bool _ShouldActivate = false;
    bool _AutoStartsLevel = false;
};

} // namespace Vantreel
